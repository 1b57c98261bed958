/*
 * Lays out one row of text items across the stage, either tabs or a back label followed by a
 * title, from text widths measured beforehand. Both kinds of strip take their font and colours
 * from `itemFormat`, which reads the brand's configuration at each call, so the configuration
 * should be there before a strip is constructed. Positions are whole pixels, and the leftovers of
 * rounding are handled where the widths are worked out.
 */
#include "ui/HeaderMenu.h"

#include "platform/core/Numbers.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

#include <numeric>

namespace velmora {

namespace {

constexpr int SIDE_MARGIN = Config::DEFAULT_HEADER_MENU_TOP_LINE_LEFT_RIGHT_PADDING;
constexpr int TITLE_GAP = 50;
constexpr int BACK_ALLOWANCE = 4;

int widthOf(const QString& text, const TextFormat& format)
{
    return toInt(TextField::measure(text, format));
}

} // namespace

HeaderMenu::HeaderMenu()
    : Quad(stageWidth(), px(HEIGHT), appConfig().generalHeaderBkgColour)
{}

TextFormat HeaderMenu::itemFormat(bool lit, Qt::Alignment align)
{
    const AppConfigVO& config = appConfig();
    return textFormat(lit ? Font::Bold : Font::Regular, Config::DEFAULT_FONT_SMALL,
                      lit ? config.generalHeaderSelectedFontColour : config.generalHeaderDeselectedFontColour,
                      align);
}

// Needs at least one tab, since both ways of sharing out the width divide by the number of tabs.
TabStrip::TabStrip(const std::vector<Tab>& tabs, int buttonSelected, Widths widths)
{
    const int count = int(tabs.size());
    const std::vector<int> tabWidths =
        widths == Widths::Equal ? std::vector(tabs.size(), stageWidth() / count) : measuredWidths(tabs);
    int left = 0;
    for (int index = 0; index < count; ++index) {
        auto& tab = addAt<TextField>(left, 0, tabWidths[index], height(), tabs[index].label,
                                     itemFormat(index == buttonSelected));
        onTouchBegin(tab, tabs[index].callback);
        left += tabWidths[index];
    }
}

std::vector<int> TabStrip::measuredWidths(const std::vector<Tab>& tabs)
{
    std::vector<int> widths;
    widths.reserve(tabs.size());
    // Every label is measured in the bold face, lit or not, so the tabs keep their places
    // whichever one is selected.
    for (const Tab& tab : tabs)
        widths.push_back(widthOf(tab.label, itemFormat(true)));
    // Recomputed at each call: first it gives the space around the bare labels, later what the
    // rounded margins have left over.
    const auto spare = [&] { return stageWidth() - std::accumulate(widths.begin(), widths.end(), 0); };

    // With labels of 200, 300 and 101 pixels on a stage of 1080, 479 are spare and the margin is
    // 479 / 6 = 79. The tabs become 358, 458 and 259 wide, and the last gets the remaining 5.
    // Labels too wide for the stage make the margin negative, which narrows the tabs.
    const int margin = spare() / (2 * int(tabs.size()));
    for (int& width : widths)
        width += 2 * margin;
    widths.back() += spare();
    return widths;
}

BackStrip::BackStrip(Callback backCallback, const QString& backName, const QString& title, const Style& style)
{
    const QString label = "< " + backName;
    // The title's position follows from this width, so the face chosen for measuring moves the
    // title too, not just the back label.
    const int backWidth = widthOf(label, itemFormat(style.measuredIn == Font::Bold)) + px(BACK_ALLOWANCE);
    auto& back = addAt<TextField>(px(SIDE_MARGIN), 0, backWidth, height(), label,
                                  itemFormat(false, style.backAlign), TextField::Overflow::Shrink);
    onTouchBegin(back, std::move(backCallback));

    const int titleLeft = px(SIDE_MARGIN) + backWidth + px(TITLE_GAP);
    const int titleWidth = stageWidth() - px(SIDE_MARGIN) - titleLeft;
    const TextFormat format = itemFormat(true, ALIGN_LEFT);
    // The measure drops its fraction, so the box gets a pixel more: a title that just fits must not wrap.
    addAt<TextField>(titleLeft, 0, titleWidth + 1, height(),
                     style.shortensTitle ? cropCopy(title, titleWidth, format) : title, format,
                     TextField::Overflow::Shrink);
}

QString BackStrip::cropCopy(const QString& title, int width, const TextFormat& format)
{
    if (widthOf(title, format) <= width)
        return title;
    // No character is narrower than a pixel, which bounds the search in a title of any length.
    qsizetype length = std::clamp<qsizetype>(title.size() - 4, 0, std::max(width, 0));
    // A cut in front of a low surrogate would split a character in two, so it moves one further
    // left. The start is at most four below the title's size, which keeps `title[length]` in
    // range. At 0 the loop ends without measuring, and "..." is returned even if it is wider than
    // `width`.
    while (length > 0
           && (title[length].isLowSurrogate() || widthOf(title.left(length) + "...", format) > width))
        --length;
    return title.left(length) + "...";
}

} // namespace velmora
