/*
 * Builds a white bar of touch cells from a fixed table, left to right, and passes the id of a
 * tapped cell to one shared callback. Home shows an icon that keeps the unlit colour even when it
 * is `litCell`; the others show a label, bold and in the lit colour where the id matches. All of
 * it happens in the constructor, so lighting another cell takes a new footer.
 */
#include "ui/Footer.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int HOME_ICON_HEIGHT = 50;

/// The last cell takes what the others leave.
constexpr struct {
    const char* label;
    Footer::Cell id;
    int widthPercent;
} CELLS[] = {
    {"", Footer::HOME, 14},     {"PERFORM", Footer::PERFORM, 25}, {"LEARN", Footer::LEARN, 20},
    {"PLAY", Footer::PLAY, 16}, {"ENGAGE", Footer::ENGAGE, 100},
};

} // namespace

Footer::Footer(QRgb unlitColour, QRgb litColour, const std::function<void(Cell)>& callback, QRgb borderColour,
               Cell litCell)
    : DisplayObject(stageWidth(), px(HEIGHT))
{
    const TextFormat lit = textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, litColour);
    const TextFormat unlit = textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, unlitColour);
    add<Quad>(width(), height(), Config::DEFAULT_WHITE);

    int left = 0;
    for (const auto& [label, id, widthPercent] : CELLS) {
        // Each width is rounded down and capped by what is left. On a 1080-pixel stage the first
        // four take 151, 270, 216 and 172, and the 100 percent of the last is cut to the remaining
        // 271, so no gap shows.
        const int cellWidth = std::min(stageWidth() * widthPercent / 100, stageWidth() - left);
        auto& cell = addAt<Hotspot>(left, 0, cellWidth, height());
        left += cellWidth;
        if (id == HOME) {
            cell.setObjectName("homeTab");
            cell.add<Image>(spriteFrame("iconHome0000"), unlitColour)
                .scaleToHeight(px(HOME_ICON_HEIGHT))
                .centreIn(cell.boundingRect());
        } else {
            cell.add<TextField>(cellWidth, height(), label, id == litCell ? lit : unlit);
        }
        onTap(cell, tapRule(*this), [callback, id = id] { callback(id); });
    }
    // Added after the cells so that the line lies over their top edge.
    add<Quad>(width(), px(Config::DEFAULT_THICK_LINE), borderColour);
}

} // namespace velmora
