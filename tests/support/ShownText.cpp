#include "support/ShownText.h"

#include "platform/text/TextField.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

void collect(const QQuickItem& item, const QTransform& toStage, std::vector<ShownText>& found)
{
    if (!item.isVisible())
        return;
    const auto* object = qobject_cast<const DisplayObject*>(&item);
    if (const auto* field = dynamic_cast<const TextField*>(object); field && !field->text().isEmpty())
        found.push_back({field->text(), toStage.mapRect(field->boundingRect())});
    if (const auto* sprite = dynamic_cast<const RenderSprite*>(object))
        collect(sprite->content(), toStage, found);
    for (const QQuickItem* child : item.childItems())
        collect(*child, DisplayObject::transformToParent(*child) * toStage, found);
}

} // namespace

std::vector<ShownText> shownTexts(const QQuickItem& root)
{
    QTransform toStage;
    for (const QQuickItem* item = &root; item; item = item->parentItem())
        toStage *= DisplayObject::transformToParent(*item);
    std::vector<ShownText> found;
    collect(root, toStage, found);
    return found;
}

QStringList textsOf(const QQuickItem& root)
{
    QStringList texts;
    for (const ShownText& shown : shownTexts(root))
        texts << shown.text;
    return texts;
}

std::optional<QRectF> findText(const QQuickItem& root, const QString& text)
{
    std::optional<QRectF> area;
    for (const ShownText& shown : shownTexts(root)) {
        if (shown.text == text)
            area = shown.area;
    }
    return area;
}

} // namespace velmora
