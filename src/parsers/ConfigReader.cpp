/*
 * Looks up members of the configuration by path and carries on past missing groups, noting them in
 * a flag. Each reader is a copy with its own group but a pointer to one shared state, which holds
 * the selected brand's entry and that flag.
 */
#include "parsers/ConfigReader.h"

#include "state/AppController.h"

namespace velmora {

namespace {

std::optional<QJsonObject> findBrand(const QJsonArray& entries, int brandID)
{
    for (const QJsonValue entry : entries) {
        if (json::toReal(entry["id"]) == brandID)
            return entry.toObject();
    }
    return std::nullopt;
}

} // namespace

ConfigReader::ConfigReader(const QJsonObject& document)
    : m_group(document["config"].toObject())
{
    // Checked separately because toObject() has already turned a missing "config" into an empty
    // group.
    m_shared->foundEveryGroup = document["config"].isObject();
    m_shared->brand = findBrand(value("brand").toArray(), AppController::getInstance().getSelectedBrandID());
}

std::optional<ConfigReader> ConfigReader::brand() const
{
    return m_shared->brand ? std::optional(readerOf(*m_shared->brand)) : std::nullopt;
}

QString ConfigReader::rootFolder() const
{
    return m_shared->brand ? json::toText(m_shared->brand->value("rootFolder")) : "default";
}

ConfigReader ConfigReader::group(const QString& path) const
{
    return readerOf(value(path));
}

std::optional<ConfigReader> ConfigReader::optionalGroup(const QString& path) const
{
    const QJsonValue member = value(path);
    return member.isUndefined() || member.isNull() ? std::nullopt : std::optional(readerOf(member));
}

QJsonValue ConfigReader::value(const QString& path) const
{
    const qsizetype slash = path.lastIndexOf('/');
    // Resolves the path from the left by recursion: "a/b/c" becomes member "c" of group "a/b",
    // which is member "b" of group "a".
    return slash < 0 ? m_group[path] : group(path.first(slash)).value(path.sliced(slash + 1));
}

ImageItem ConfigReader::image(const QString& path) const
{
    ImageItem item = unbrandedImage(path);
    // An empty path stays empty, so a missing picture does not turn into a bare folder name.
    if (!item.img.isEmpty())
        item.img.prepend(rootFolder() + '/');
    return item;
}

ImageItem ConfigReader::unbrandedImage(const QString& path) const
{
    const ConfigReader item = group(path);
    return {.img = json::toText(item.value("path")), .filename = json::toText(item.value("filename"))};
}

ConfigReader ConfigReader::readerOf(const QJsonValue& group) const
{
    if (!group.isObject())
        m_shared->foundEveryGroup = false;
    ConfigReader reader = *this;
    reader.m_group = group.toObject();
    return reader;
}

} // namespace velmora
