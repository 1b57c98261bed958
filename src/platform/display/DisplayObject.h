#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Touch.h"

#include <QQuickItem>

class QPainter;

namespace velmora {

/// A node of the display list, and by itself a plain container. It owns its children and draws them in the
/// order added. Place, size, opacity, visibility, scale and rotation are `QQuickItem`'s; a container's size
/// is what it was given, not that of its children.
class DisplayObject : public QQuickItem
{
    // Tell these from other items with `qobject_cast`: the web engine's have no type information.
    Q_OBJECT

public:
    explicit DisplayObject(double width = 0, double height = 0);
    ~DisplayObject() override;

    /// Makes a child on top of the others.
    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// Makes a child on top of the others and places it.
    template <typename T, typename... Args>
    T& addAt(double x, double y, Args&&... args)
    {
        T& child = add<T>(std::forward<Args>(args)...);
        child.moveTo(x, y);
        return child;
    }

    template <typename T>
    T& addChild(std::unique_ptr<T> child)
    {
        adopt(*child);
        return *child.release();
    }

    /// Takes this child off the display and ends its lifetime, and its children's, at once. It is deleted
    /// later, so this is safe inside its own callbacks.
    void dispose();
    void disposeChildren();

    /// Owns what should stop when the object goes.
    [[nodiscard]] Lifetime& lifetime() { return m_lifetime; }

    void moveTo(double x, double y) { setPosition({x, y}); }
    /// Centres the object in `box`, on whole pixels.
    void centreIn(const QRectF& box);
    void bringToFront();
    void sendToBack();
    [[nodiscard]] QRectF geometry() const { return {x(), y(), width(), height()}; }
    [[nodiscard]] double rightEdge() const { return x() + width(); }
    [[nodiscard]] double bottomEdge() const { return y() + height(); }

    /// The point of the object that lies at its position, and about which it scales and turns.
    void setPivot(QPointF pivot);
    void centrePivot() { setPivot({width() / 2, height() / 2}); }

    /// The box around the object and its visible descendants, in its own coordinates.
    [[nodiscard]] QRectF bounds() const;

    /// An untouchable object and its children let touches through to what lies beneath.
    void setTouchable(bool touchable) { m_touchable = touchable; }
    [[nodiscard]] bool isTouchable() const { return m_touchable; }

    /// Whether a touch can begin on the object itself. A container only hears its children's touches.
    [[nodiscard]] virtual bool takesTouches() const { return false; }

    /// Hears every phase of the touches that began on this object or on a descendant.
    void onTouch(std::function<void(const Touch&)> listener);
    /// The same, until `owner` ends.
    void onTouch(Lifetime& owner, std::function<void(const Touch&)> listener);
    void deliver(const Touch& touch) const { m_touched.notify(touch); }

    /// Draws the object without its children, for pictures made without the GPU.
    virtual void paint(QPainter&) const {}

    /// From the coordinates of `item` to those of its parent.
    [[nodiscard]] static QTransform transformToParent(const QQuickItem& item);

private:
    class Pivot;

    void adopt(DisplayObject& child);
    void endLifetimes();

    Lifetime m_lifetime;
    Signal<const Touch&> m_touched;
    Pivot* m_pivot = nullptr;
    bool m_touchable = true;
};

/// An invisible rectangle that takes touches.
class Hotspot : public DisplayObject
{
public:
    using DisplayObject::DisplayObject;

    [[nodiscard]] bool takesTouches() const override { return true; }
};

/// A container whose children are seen and touched only inside its rectangle.
class Mask : public DisplayObject
{
public:
    Mask(double width, double height)
        : DisplayObject(width, height)
    {
        setClip(true);
    }
};

} // namespace velmora
