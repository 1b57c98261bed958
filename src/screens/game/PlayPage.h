#pragma once

#include "platform/kit/ScrollContainer.h"
#include "ui/Design.h"

namespace velmora {

/// The scrolling body of a screen of the PLAY section: the watermark, a title and an info text, and below
/// them a column that grows downwards. Gaps and heights are in design units.
class PlayPage : public ScrollContainer
{
public:
    static constexpr int MARGIN = Config::DEFAULT_PADDING;
    static constexpr int GAP = 50;

    struct Heading {
        QString title;
        QString info;
        int infoHeight = 125;
        Qt::Alignment titleAlign = ALIGN_TOP_LEFT;
    };

    PlayPage(const QRectF& area, const Heading& heading);

    /// The width between the margins, in pixels.
    [[nodiscard]] double columnWidth() const { return width() - 2 * px(MARGIN); }

    /// Makes an object and centres it, `gap` below the one before.
    template <typename T, typename... Args>
    T& append(int gap, Args&&... args)
    {
        return append(gap, std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <typename T>
    T& append(int gap, std::unique_ptr<T> object)
    {
        place(*object, gap);
        return content().addChild(std::move(object));
    }

    void appendText(int gap, int height, const QString& text, const TextFormat& format);

    /// Leaves room to scroll past the last object.
    void appendEndSpacer(int gap = 0);

private:
    void place(DisplayObject& object, int gap);

    double m_bottom = 0;
};

} // namespace velmora
