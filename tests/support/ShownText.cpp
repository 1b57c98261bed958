/*
 * Walks a tree of Qt Quick items and gathers the visible, non-empty text fields with their boxes
 * in stage coordinates. collect() carries a transform and a clip window down the tree, and the
 * other lookups build on that one walk, so they agree on what counts as shown.
 */
#include "support/ShownText.h"

#include "platform/text/TextField.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

void collect(const QQuickItem& item, const QTransform& toStage, QRectF window, std::vector<ShownText>& found)
{
    if (!item.isVisible())
        return;
    const QRectF box = toStage.mapRect(item.boundingRect());
    // `window` is this call's own copy, so the narrowing reaches the item's subtree but not its
    // siblings.
    if (item.clip())
        window &= box;
    const auto* object = qobject_cast<const DisplayObject*>(&item);
    if (const auto* field = dynamic_cast<const TextField*>(object); field && !field->text().isEmpty())
        found.push_back({field->text(), box, box & window});
    if (const auto* sprite = dynamic_cast<const RenderSprite*>(object))
        collect(sprite->content(), toStage, window, found);
    // Qt applies the left factor first: a point goes from the child into this item, then to the
    // stage.
    for (const QQuickItem* child : item.childItems())
        collect(*child, DisplayObject::transformToParent(*child) * toStage, window, found);
}

} // namespace

std::vector<ShownText> shownTexts(const QQuickItem& root)
{
    QTransform toStage;
    for (const QQuickItem* item = &root; item; item = item->parentItem())
        toStage *= DisplayObject::transformToParent(*item);
    std::vector<ShownText> found;
    constexpr double EVERYWHERE = 1e9;
    collect(root, toStage, QRectF(-EVERYWHERE, -EVERYWHERE, 2 * EVERYWHERE, 2 * EVERYWHERE), found);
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
    // There is no early exit: a later match lies further in front and replaces an earlier one.
    for (const ShownText& shown : shownTexts(root)) {
        if (shown.text == text)
            area = shown.area;
    }
    return area;
}

} // namespace velmora
