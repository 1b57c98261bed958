#pragma once

namespace velmora {

/// The motion of one reel, in whole pixels and loop steps. Position `k * iconHeight` has symbol k on the
/// window's centre line.
class Reel
{
public:
    /// Lemon, cherries, bell, horseshoe, diamond and logo, in the order of their indices.
    static constexpr int numberOfSymbols = 6;

    /// `speed` is in pixels a step. One too slow for the reel to arrive is raised.
    Reel(int iconHeight, double speed);

    /// Rests at `position`, ready to turn at full speed.
    void reset(int position);

    void turn();

    /// Begins the stop, on the first `targetSymbol` that is at least four symbols ahead.
    void getCurrentAndTargetPosition(int targetSymbol);

    /// Follows `turn` in every step of the stop. True once the reel has arrived.
    [[nodiscard]] bool brake();

    [[nodiscard]] int position() const { return m_position; }
    /// The position within one round of the strip.
    [[nodiscard]] int offset() const { return m_position % (numberOfSymbols * m_iconHeight); }

private:
    /// The speed once that share of the stop is covered.
    [[nodiscard]] double slowDown(double percentage) const;

    int m_iconHeight;
    double m_initialRealSpeed;
    double m_speed = 0;
    int m_position = 0;
    int m_startPosition = 0;
    int m_targetPosition = 0;
};

} // namespace velmora
