/*
 * Turns the configured coordinates and the pictures' sizes into pixel positions for the landscape
 * area. The machine is placed first, because its scale converts the reel windows and the lever
 * from pixels of the picture to pixels of the area. The side panel, popup, button and particle
 * follow from the area's size. The finished layout is then checked as a whole, and one that fails
 * is not handed out.
 */
#include "screens/game/slotMachine/SlotLayout.h"

#include "platform/core/Numbers.h"
#include "vos/GameConfigVO.h"

#include <QStringList>

namespace velmora {

namespace {

using std::ceil;
using std::trunc;

constexpr QSizeF REFERENCE_AREA(720, 405);
constexpr double PARTICLE_WIDTH = 16;

// Shares of the area's width or height, and the button's of the popup's height.
constexpr double MACHINE_WIDTH = 0.75;
constexpr double SPINS_PANEL_HEIGHT = 0.5;
constexpr double POPUP_HEIGHT = 0.6;
constexpr double OKAY_BUTTON_HEIGHT = 0.2;

/// No length or distance may be more than this many times the area's longer side.
constexpr double LONGEST = 4;

/// The numbers between the commas. What is no number gives NaN.
QList<double> numbersOf(const QString& text)
{
    QList<double> numbers;
    for (const QString& part : text.split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const double number = part.toDouble(&isNumber);
        // Kept in its place, so that the numbers after it don't move up: "12,x,30" gives 12, NaN,
        // 30. A NaN that reaches the layout fails the final check.
        numbers.append(isNumber ? number : UNSET_REAL);
    }
    return numbers;
}

QSizeF atHeight(const Texture& picture, double height)
{
    return {trunc(height * picture.width() / picture.height()), height};
}

QSizeF atWidth(const Texture& picture, double width)
{
    return {width, trunc(width * picture.height() / picture.width())};
}

/// Gives the machine's scale: stage pixels for each pixel of its picture.
double placeMachine(SlotLayout& layout)
{
    const QSizeF picture = layout.pictures.leverUp.size();
    const double width = ceil(MACHINE_WIDTH * layout.area.width());
    double scale = width / picture.width();
    QSizeF size(width, trunc(scale * picture.height()));
    // Too tall at three quarters of the width, so the height decides: a 1000 x 800 picture on 720
    // x 405 would be 432 high, and becomes 506 x 405.
    if (size.height() > layout.area.height()) {
        scale = layout.area.height() / picture.height();
        size = {trunc(scale * picture.width()), trunc(scale * picture.height())};
    }
    layout.machine = {QPointF(0, trunc((layout.area.height() - size.height()) / 2)), size};
    return scale;
}

/// The windows are given in pixels of the machine's picture.
void placeReels(SlotLayout& layout, const QList<double>& lefts, double top, QSizeF window, double symbolScale,
                double scale)
{
    // Symbols are square and a whole number of pixels high, because the reel counts in whole
    // positions.
    layout.reelIconHeight = toInt(ceil(window.width() * symbolScale * scale));
    layout.reelWindow = window * scale;
    const double width = layout.reelWindow.width();
    const double height = layout.reelWindow.height();
    layout.reelBackground = {trunc(lefts.first() * scale), trunc(top * scale),
                             trunc(lefts.last() * scale + width - lefts.first() * scale), height};
    // Centres the symbols in their window: left 100, window width 80, symbol scale 0.75 and
    // machine scale 0.5 give a symbol of 30 and x = 50 + 20 - 15 = 55.
    std::ranges::transform(lefts.first(SlotPlay::numberOfReels), layout.reels.begin(), [&](double left) {
        return QPointF(trunc(left * scale + width / 2 - layout.reelIconHeight / 2.0),
                       trunc(top * scale + height / 2));
    });
}

void placePanels(SlotLayout& layout)
{
    const double width = layout.area.width();
    const double height = layout.area.height();
    const QSizeF panel = atHeight(layout.pictures.spinsPanel, ceil(SPINS_PANEL_HEIGHT * height));
    layout.spinsPanel = {QPointF(width - panel.width(), trunc((height - panel.height()) / 2)), panel};
    layout.popup = atHeight(layout.pictures.popup, ceil(POPUP_HEIGHT * height));
    // The button takes its height from the popup, so the popup is sized first: 243 gives 49.
    layout.okayButton =
        atHeight(layout.pictures.okayButton, ceil(OKAY_BUTTON_HEIGHT * layout.popup.height()));
    layout.particle = atWidth(layout.pictures.particle, trunc(PARTICLE_WIDTH * layout.deviceScale));
}

/// Every comparison is one that NaN fails.
bool isPlayable(const SlotLayout& layout)
{
    const double limit = LONGEST * std::max(layout.area.width(), layout.area.height());
    const auto isSound = [limit](QSizeF size) {
        // The minimum of one pixel also matters to the reel, which divides by the icon height.
        return size.width() >= 1 && size.width() <= limit && size.height() >= 1 && size.height() <= limit;
    };
    const auto isNear = [limit](QPointF point) { return point.manhattanLength() <= limit; };

    const std::array sizes{layout.machine.size(),
                           layout.lever.size(),
                           layout.spinsPanel.size(),
                           layout.popup,
                           layout.okayButton,
                           layout.particle,
                           layout.reelBackground.size(),
                           layout.reelWindow,
                           QSizeF(layout.reelIconHeight, layout.reelIconHeight)};
    // A lever outside the area could not be pulled, and the play would not get past its first
    // spin.
    return std::ranges::all_of(sizes, isSound) && std::ranges::all_of(layout.reels, isNear)
           && isNear(layout.lever.topLeft()) && layout.lever.intersects({QPointF(), layout.area});
}

} // namespace

std::optional<SlotLayout> SlotLayout::make(const GameConfigVO& config, const SlotPictures& pictures,
                                           QSize stage)
{
    const QList<double> lefts = numbersOf(config.sm_gameXCoordinates);
    const QList<double> window = numbersOf(config.sm_gameSymbolDimensions);
    const QList<double> lever = numbersOf(config.sm_gameLever);
    // Checked before any placing, which divides by the pictures' sizes and reads these entries by
    // index.
    if (!pictures.isComplete() || lefts.size() < 3 || window.size() < 2 || lever.size() < 4)
        return std::nullopt;

    SlotLayout layout{.pictures = pictures, .area = stage.transposed()};
    // The tighter side decides: an area of 2400 x 1080 gives the smaller of 3.33 and 2.67. Needed
    // before the panels are placed, as the particle's width depends on it.
    layout.deviceScale = std::min(layout.area.width() / REFERENCE_AREA.width(),
                                  layout.area.height() / REFERENCE_AREA.height());
    const double scale = placeMachine(layout);
    placeReels(layout, lefts, config.sm_gameYCoordinate, {window[0], window[1]}, config.sm_gameSymbolScale,
               scale);
    placePanels(layout);
    // The machine stands at x = 0, so its y alone is added. Unlike the reels, the lever is in the
    // area's coordinates, not the machine's.
    layout.lever = {lever[0] * scale, layout.machine.y() + lever[1] * scale, lever[2] * scale,
                    lever[3] * scale};
    return isPlayable(layout) ? std::optional(layout) : std::nullopt;
}

} // namespace velmora
