#pragma once

#include "screens/game/laneSwitch/LaneSwitchPlay.h"

namespace velmora {

/// Takes the lowest row out of `cars`, and gives the centres of the lanes that it leaves free.
inline std::vector<double> takeGaps(const LaneSwitchLayout& layout, std::vector<QRectF>& cars)
{
    double front = 0;
    for (const QRectF& car : cars)
        front = std::max(front, car.bottom());
    const auto inRow = [&](const QRectF& car) { return car.bottom() > front - car.height(); };

    std::vector<double> gaps;
    for (int lane = 0; lane < LaneSwitchLayout::LANES; ++lane) {
        const double x = layout.laneCentre(lane);
        const auto blocks = [&](const QRectF& car) {
            return inRow(car) && car.left() < x && x < car.right();
        };
        if (std::ranges::none_of(cars, blocks))
            gaps.push_back(x);
    }
    std::erase_if(cars, inRow);
    return gaps;
}

/// How a careful player steers, from what is to be seen: by the shortest way through the next two rows,
/// keeping to the side of the first gap that is nearer to the second.
inline LaneSwitchPlay::TouchState steerClear(const LaneSwitchLayout& layout, const QRectF& player,
                                             std::vector<QRectF> cars)
{
    std::erase_if(cars, [&](const QRectF& car) { return car.top() > player.bottom() - player.height() / 7; });
    const std::vector<double> firstGaps = takeGaps(layout, cars);
    const std::vector<double> secondGaps = takeGaps(layout, cars);

    const double x = player.center().x();
    const double lean = player.width() / 5;
    double shortest = std::numeric_limits<double>::max();
    double aim = x;
    for (const double first : firstGaps) {
        for (const double second : secondGaps) {
            // The first move counts for more, as there is less time left for it.
            if (const double way = 2 * std::abs(first - x) + std::abs(second - first); way < shortest) {
                shortest = way;
                aim = std::clamp(second, first - lean, first + lean);
            }
        }
    }
    if (std::abs(aim - x) < layout.playerSpeed)
        return LaneSwitchPlay::TOUCH_NONE;
    return aim < x ? LaneSwitchPlay::LEFT_TOUCH_DOWN : LaneSwitchPlay::RIGHT_TOUCH_DOWN;
}

} // namespace velmora
