#pragma once

#include "parsers/JsonValues.h"
#include "vos/ImageItem.h"

#include <array>
#include <memory>
#include <variant>

namespace velmora {

/// A field of a configuration record. Its type chooses the conversion.
template <typename Record>
using ConfigMember = std::variant<QString Record::*, int Record::*, double Record::*, QRgb Record::*,
                                  bool Record::*, ImageItem Record::*>;

/// A row of a table that says which member of the document fills which field.
template <typename Record>
struct ConfigField {
    const char* path;
    ConfigMember<Record> member;
};

/// Reads one group of the configuration document for the selected brand. A path names a member from that
/// group down, with "/" between the levels. A leaf may be missing. The groups on the way to it may not: the
/// reading goes on, but `foundEveryGroup` turns false for all readers of that document.
class ConfigReader
{
public:
    /// Reads the document's `config` group.
    explicit ConfigReader(const QJsonObject& document);

    [[nodiscard]] bool foundEveryGroup() const { return m_shared->foundEveryGroup; }

    /// The first entry for the selected brand, if the package has one.
    [[nodiscard]] std::optional<ConfigReader> brand() const;
    [[nodiscard]] QString rootFolder() const;

    [[nodiscard]] ConfigReader group(const QString& path) const;
    [[nodiscard]] std::optional<ConfigReader> optionalGroup(const QString& path) const;
    [[nodiscard]] QJsonValue value(const QString& path) const;

    /// An image item whose file lies in the brand's root folder.
    [[nodiscard]] ImageItem image(const QString& path) const;
    [[nodiscard]] ImageItem unbrandedImage(const QString& path) const;

    template <typename Record>
    void read(const QString& path, ConfigMember<Record> member, Record& record) const
    {
        std::visit([&](auto field) { readInto(record.*field, path); }, member);
    }

    template <typename Record, std::size_t size>
    void read(const std::array<ConfigField<Record>, size>& fields, Record& record) const
    {
        for (const ConfigField<Record>& field : fields)
            read(field.path, field.member, record);
    }

private:
    struct Shared {
        std::optional<QJsonObject> brand;
        bool foundEveryGroup = true;
    };

    [[nodiscard]] ConfigReader readerOf(const QJsonValue& group) const;

    void readInto(QString& field, const QString& path) const { field = json::toText(value(path)); }
    void readInto(int& field, const QString& path) const { field = json::toWholeNumber(value(path)); }
    void readInto(double& field, const QString& path) const { field = json::toReal(value(path)); }
    void readInto(QRgb& field, const QString& path) const { field = json::toColour(value(path)); }
    void readInto(bool& field, const QString& path) const { field = json::toFlag(value(path)); }
    void readInto(ImageItem& field, const QString& path) const { field = image(path); }

    QJsonObject m_group;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace velmora
