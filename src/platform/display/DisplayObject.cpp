/*
 * Keeps the display tree, in which a parent both owns its child objects and shows them. Removal
 * ends the lifetimes of the whole subtree at once and leaves deletion to the event loop. Pictures
 * and bounds use the transform computed here, so it must agree with what the pivot gives Qt.
 */
#include "platform/display/DisplayObject.h"

#include <QMatrix4x4>
#include <QPointer>

#include <cmath>

namespace velmora {

namespace {

QTransform turnAndScale(const QQuickItem& item)
{
    return QTransform().rotate(item.rotation()).scale(item.scale(), item.scale());
}

QRectF boundsOf(const QQuickItem& item)
{
    // A box without width and height is null to `|=` and adds nothing: an empty container with a
    // 10 by 10 child at (50, 50) has just the child's box.
    QRectF box = item.boundingRect();
    if (item.clip())
        return box;
    for (const QQuickItem* child : item.childItems()) {
        if (child->isVisible())
            box |= DisplayObject::transformToParent(*child).mapRect(boundsOf(*child));
    }
    return box;
}

std::vector<QPointer<DisplayObject>> ownedChildren(const QObject& parent)
{
    std::vector<QPointer<DisplayObject>> owned;
    for (QObject* child : parent.children()) {
        if (auto* object = qobject_cast<DisplayObject*>(child))
            owned.emplace_back(object);
    }
    return owned;
}

} // namespace

/// Shifts an item, which Qt turns and scales about its top left corner, so that its pivot stays in place.
class DisplayObject::Pivot : public QQuickTransform
{
public:
    explicit Pivot(DisplayObject& object)
        : QQuickTransform(&object)
        , m_object(object)
    {
        appendToItem(&object);
    }

    void setPoint(QPointF point)
    {
        m_point = point;
        update();
    }

    // At scale 2 without a turn, pivot (10, 5) gives (-20, -10). It is worked out at each call, so
    // it follows later changes of scale and rotation.
    [[nodiscard]] QPointF shift() const { return -turnAndScale(m_object).map(m_point); }

    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(QVector3D(shift())); }

private:
    const DisplayObject& m_object;
    QPointF m_point;
};

DisplayObject::DisplayObject(double width, double height)
{
    // Qt's default origin is the centre, which `turnAndScale` does not allow for.
    setTransformOrigin(TopLeft);
    setSize({width, height});
}

DisplayObject::~DisplayObject()
{
    m_lifetime.end();
}

void DisplayObject::adopt(DisplayObject& child)
{
    child.setParent(this);
    child.setParentItem(this);
}

void DisplayObject::dispose()
{
    // Comes first, so that what the lifetimes own stops while the object is still on the display.
    endLifetimes();
    setParentItem(nullptr);
    deleteLater();
}

void DisplayObject::disposeChildren()
{
    for (const auto& child : ownedChildren(*this))
        child->dispose();
}

void DisplayObject::endLifetimes()
{
    m_lifetime.end();
    for (const auto& child : ownedChildren(*this)) {
        if (child)
            child->endLifetimes();
    }
}

void DisplayObject::centreIn(const QRectF& box)
{
    moveTo(std::round(box.center().x() - width() / 2), std::round(box.center().y() - height() / 2));
}

void DisplayObject::bringToFront()
{
    // Qt refuses to stack an item against itself, so the front item, or one without a parent, is
    // left alone.
    if (QQuickItem* top = parentItem() ? parentItem()->childItems().constLast() : this; top != this)
        stackAfter(top);
}

void DisplayObject::sendToBack()
{
    if (QQuickItem* bottom = parentItem() ? parentItem()->childItems().constFirst() : this; bottom != this)
        stackBefore(bottom);
}

void DisplayObject::setPivot(QPointF pivot)
{
    if (!m_pivot)
        m_pivot = new Pivot(*this);
    m_pivot->setPoint(pivot);
}

QRectF DisplayObject::bounds() const
{
    return boundsOf(*this);
}

void DisplayObject::onTouch(std::function<void(const Touch&)> listener)
{
    m_touched.connect(m_lifetime, std::move(listener));
}

void DisplayObject::onTouch(Lifetime& owner, std::function<void(const Touch&)> listener)
{
    m_touched.connect(owner, std::move(listener));
}

QTransform DisplayObject::transformToParent(const QQuickItem& item)
{
    const auto* object = qobject_cast<const DisplayObject*>(&item);
    const QPointF origin =
        item.position() + (object && object->m_pivot ? object->m_pivot->shift() : QPointF());
    // Turned and scaled first, then moved: at (100, 50) with scale 2 and pivot (10, 5) the origin
    // is (80, 40), and the pivot lands on (100, 50).
    return turnAndScale(item) * QTransform::fromTranslate(origin.x(), origin.y());
}

} // namespace velmora
