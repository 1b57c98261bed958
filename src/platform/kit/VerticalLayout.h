#pragma once

#include "platform/display/DisplayObject.h"

namespace velmora {

/// A column that places each child under the one before, and is as high as they are together.
class VerticalLayout : public DisplayObject
{
public:
    explicit VerticalLayout(double width, double gap = 0)
        : DisplayObject(width, 0)
        , m_gap(gap)
    {}

    template <typename T, typename... Args>
    T& append(Args&&... args)
    {
        return appendChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// For a child whose height is settled after it was made.
    template <typename T>
    T& appendChild(std::unique_ptr<T> child)
    {
        child->setY(height() > 0 ? height() + m_gap : 0);
        setHeight(child->bottomEdge());
        return addChild(std::move(child));
    }

    void appendSpace(double length) { setHeight(height() + length); }

private:
    double m_gap;
};

} // namespace velmora
