#pragma once

#include "platform/core/FrameClock.h"

#include <QTimer>
#include <QVariantAnimation>

namespace velmora {

/// The frame clock of a running app. It ticks with the display while something animates, and otherwise
/// sleeps until the next call is due. After a suspension it catches up a quarter of a second at most.
class RealTimeClock : public FrameClock
{
public:
    RealTimeClock();

private:
    [[nodiscard]] Duration sinceLastFrame() const override;
    void scheduleChanged() override;
    void tick();

    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
    std::optional<Duration> m_longestFrame;
    QTimer m_alarm;
    QVariantAnimation m_frames;
};

} // namespace velmora
