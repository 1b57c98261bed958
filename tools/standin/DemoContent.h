#pragma once

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace velmora::standin {

/// The texts and pictures that the server hands out, read from the assets folder.
struct DemoContent {
    /// Throws std::runtime_error when one of the JSON files is missing or broken.
    explicit DemoContent(const QString& assetsFolder);

    /// The file `name` below `folder` of the assets; none when it is missing or lies elsewhere.
    [[nodiscard]] std::optional<QByteArray> file(const QString& folder, const QString& name) const;

    const QDir assets;
    const QJsonObject alerts;
    const QJsonObject news;
    const QJsonObject course;
    const QJsonObject campaigns;
    const QJsonObject laneSwitch;
    const QJsonObject slotMachine;
};

/// The entries of a JSON list of objects.
[[nodiscard]] QList<QJsonObject> objectsOf(const QJsonValue& list);

/// The entry of a JSON list with this `id`.
[[nodiscard]] std::optional<QJsonObject> findById(const QJsonValue& list, int id);

/// The content counts its days from today, so that it never goes stale. Negative days are past.
[[nodiscard]] QString dateText(int daysFromToday, const QString& format = "dd/MM/yyyy");

/// Makes `day` the today of the content from now on, so that pictures of it are the same on any day.
/// Safe while the server runs.
void pinToday(const QDate& day);

} // namespace velmora::standin
