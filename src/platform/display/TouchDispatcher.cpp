/*
 * Finds the object under a point, and follows each touch by its id from there to its end. begin()
 * records the target, and every phase then goes through carryOn(), which updates the record and
 * bubbles a copy of the touch from the target upwards.
 */
#include "platform/display/TouchDispatcher.h"

namespace velmora {

namespace {

void bubble(DisplayObject* target, const Touch& touch)
{
    // The route is fixed before the first delivery, since a listener may move or delete objects.
    // Deleted ones turn null here, and those without a window are passed over.
    std::vector<QPointer<DisplayObject>> chain;
    for (QQuickItem* item = target; item; item = item->parentItem()) {
        if (auto* object = qobject_cast<DisplayObject*>(item))
            chain.emplace_back(object);
    }
    for (const auto& object : chain) {
        if (object && object->window())
            object->deliver(touch);
    }
}

} // namespace

DisplayObject* hitTest(QQuickItem& root, QPointF position)
{
    auto* object = qobject_cast<DisplayObject*>(&root);
    // An untouchable object hides its whole subtree from touches, while a plain item is merely
    // searched through.
    if (!root.isVisible() || (object && !object->isTouchable()))
        return nullptr;

    const QPointF local = root.mapFromScene(position);
    const bool inside =
        local.x() >= 0 && local.y() >= 0 && local.x() < root.width() && local.y() < root.height();
    // Without a clip the search goes on, because children may reach beyond their parent's
    // rectangle.
    if (root.clip() && !inside)
        return nullptr;

    const QList<QQuickItem*> children = root.childItems();
    for (qsizetype index = children.size() - 1; index >= 0; --index) {
        if (DisplayObject* hit = hitTest(*children[index], position))
            return hit;
    }
    return object && inside && object->takesTouches() ? object : nullptr;
}

void TouchDispatcher::begin(int id, QPointF position, DisplayObject& target)
{
    // Only the id and start are set here; carryOn() fills in the rest.
    m_held[id] = {&target, {.id = id, .start = position}};
    carryOn(id, Touch::Phase::Began, position);
}

void TouchDispatcher::move(int id, QPointF position)
{
    carryOn(id, Touch::Phase::Moved, position);
}

void TouchDispatcher::end(int id, QPointF position)
{
    carryOn(id, Touch::Phase::Ended, position);
}

void TouchDispatcher::cancelWithin(const QQuickItem& ancestor)
{
    // Goes through a copy, because carryOn() erases entries and listeners may change the map. An
    // id that has gone meanwhile is ignored there.
    for (const auto& [id, held] : std::map(m_held)) {
        if (held.target && (held.target == &ancestor || ancestor.isAncestorOf(held.target)))
            carryOn(id, Touch::Phase::Cancelled, held.touch.position);
    }
}

void TouchDispatcher::carryOn(int id, Touch::Phase phase, QPointF position)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return;
    found->second.touch.phase = phase;
    found->second.touch.position = position;
    // Copied, and erased if finished, before any listener runs: one that cancels touches in
    // response to this phase cannot end the same touch twice.
    const Held held = found->second;
    if (phase == Touch::Phase::Ended || phase == Touch::Phase::Cancelled)
        m_held.erase(found);
    bubble(held.target, held.touch);
}

} // namespace velmora
