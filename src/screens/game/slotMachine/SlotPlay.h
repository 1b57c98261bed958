#pragma once

#include "screens/game/slotMachine/Reel.h"
#include "vos/GameDataSlotMachineSpinVO.h"

#include <array>

namespace velmora {

class Random;

/// The rules of the slot machine, without its drawing: plays out the spins that the server decided.
class SlotPlay
{
public:
    static constexpr double gameFrameRate = 0.05; ///< Seconds for each step.
    static constexpr std::size_t numberOfReels = 3;

    /// One number for each reel, from left to right.
    using PerReel = std::array<int, numberOfReels>;

    struct Settings {
        int reelIconHeight = 1;
        double initialRealSpeed = 0;
        /// The bounds of the time at full speed, in milliseconds.
        int minDelay = 0;
        int maxDelay = 0;
    };

    /// Sets up the first spin; there must be one.
    SlotPlay(const Settings& settings, std::vector<SpinVO> spins, Random& random);

    /// False if the lever has been pulled for this spin already. Times are in milliseconds.
    [[nodiscard]] bool pullLever(qint64 now);

    /// One step. Gives the reel that came to rest in it, if any.
    std::optional<std::size_t> updateGame(qint64 now);

    /// Sets up the next spin. False if there is none.
    [[nodiscard]] bool nextSpin();

    /// Where to draw the reels: how far each is into a round of its strip.
    [[nodiscard]] const PerReel& shownOffsets() const { return m_shownOffsets; }
    [[nodiscard]] bool isLeverDown() const { return m_phase == Phase::Spinning; }
    [[nodiscard]] bool isSettled() const { return m_phase == Phase::Settled; }
    [[nodiscard]] bool isWin() const;
    [[nodiscard]] const QString& prizeText() const { return m_spins[m_currentSpin].description; }
    [[nodiscard]] std::size_t spinsLeft() const;

private:
    enum class Phase { Ready, Pulled, Spinning, Stopping, Settled };

    /// A whole number from `minNum` to `maxNum - 1`, each equally likely.
    [[nodiscard]] int randomRange(double minNum, double maxNum);
    [[nodiscard]] PerReel drawLosingSymbols();
    [[nodiscard]] PerReel symbolsFor(int prize);
    void resetGame(PerReel currentSymbols);
    [[nodiscard]] std::optional<std::size_t> stopReel();
    void showReels();

    Settings m_settings;
    std::vector<SpinVO> m_spins;
    Random& m_random;
    std::vector<Reel> m_reels;
    PerReel m_targetSymbols{};
    PerReel m_shownOffsets{};
    Phase m_phase = Phase::Ready;
    std::size_t m_currentSpin = 0;
    std::size_t m_whichReelToStop = 0;
    bool m_stoppingInitiated = false;
    int m_delay = 0;
    qint64 m_startTime = 0;
};

} // namespace velmora
