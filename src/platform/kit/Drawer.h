#pragma once

#include "platform/kit/ScreenNavigator.h"

namespace velmora {

/// One sliding panel of `Drawers`, with the shade that covers the content beside it.
class Drawer : public DisplayObject
{
public:
    Drawer(QSizeF stageSize, Qt::Edge edge);

    void setScreen(ScreenControl& screen);
    void setMinimumDragDistance(double distance) { m_minimumDragDistance = distance; }

    /// Does nothing while there is no screen.
    void toggle();
    void close();
    [[nodiscard]] bool isOpen() const { return m_opening || m_openness > 0; }

private:
    [[nodiscard]] double along(QPointF offset) const;
    [[nodiscard]] double depth() const;
    void setOpenness(double openness);
    void closeOnSwipe(const Touch& touch);

    Qt::Edge m_edge;
    DisplayObject* m_shade;
    DisplayObject* m_panel = &add<DisplayObject>();
    ScreenControl* m_screen = nullptr;
    double m_minimumDragDistance = 0;
    double m_openness = 0;
    bool m_opening = false;
    Lifetime m_slide;
};

} // namespace velmora
