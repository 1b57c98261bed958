/*
 * Runs a play as a state machine, driven by the lever and a steady step. After the pull the reels
 * turn at full speed for a random delay, then stop one after the other on symbols chosen from the
 * spin's prize code. Steps before the pull or after the last reel has settled change nothing. The
 * next spin is set up on request and starts from the symbols left showing.
 */
#include "screens/game/slotMachine/SlotPlay.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

#include <utility>

namespace velmora {

namespace {

bool isTriple(const SlotPlay::PerReel& symbols)
{
    return symbols[0] == symbols[1] && symbols[1] == symbols[2];
}

} // namespace

SlotPlay::SlotPlay(const Settings& settings, std::vector<SpinVO> spins, Random& random)
    : m_settings(settings)
    , m_spins(std::move(spins))
    , m_random(random)
    , m_reels(numberOfReels, Reel(settings.reelIconHeight, settings.initialRealSpeed))
{
    resetGame(drawLosingSymbols());
}

bool SlotPlay::pullLever(qint64 now)
{
    if (m_phase != Phase::Ready)
        return false;
    m_phase = Phase::Pulled;
    m_startTime = now;
    return true;
}

std::optional<std::size_t> SlotPlay::updateGame(qint64 now)
{
    if (m_phase == Phase::Ready || m_phase == Phase::Settled)
        return std::nullopt;

    for (Reel& reel : m_reels)
        reel.turn();
    showReels(); // before braking: a reel is seen past its target for a step, and so seems to snap back
    // The lever is shown down only while spinning, so with a delay to wait out it goes down at the
    // first step after the pull and comes up when the stopping begins.
    if (m_phase != Phase::Stopping)
        m_phase = now - m_startTime >= m_delay ? Phase::Stopping : Phase::Spinning;
    return m_phase == Phase::Stopping ? stopReel() : std::nullopt;
}

bool SlotPlay::nextSpin()
{
    if (m_currentSpin + 1 == m_spins.size())
        return false;
    ++m_currentSpin;
    resetGame(m_targetSymbols);
    return true;
}

bool SlotPlay::isWin() const
{
    return isTriple(m_targetSymbols);
}

std::size_t SlotPlay::spinsLeft() const
{
    // A spin counts as used from the pull on: of three, 3 are left before the first pull and 2
    // after it.
    return m_spins.size() - m_currentSpin - (m_phase == Phase::Ready ? 0 : 1);
}

int SlotPlay::randomRange(double minNum, double maxNum)
{
    return toInt(std::floor(m_random.next() * (maxNum - minNum)) + minNum);
}

SlotPlay::PerReel SlotPlay::drawLosingSymbols()
{
    PerReel symbols{};
    while (isTriple(symbols))
        std::ranges::generate(symbols, [this] { return randomRange(0, Reel::numberOfSymbols); });
    return symbols;
}

SlotPlay::PerReel SlotPlay::symbolsFor(int prize)
{
    // An unknown code loses too: the reels never show a triple that the server did not grant.
    if (prize < 1 || prize > Reel::numberOfSymbols)
        return drawLosingSymbols();
    // Codes run against the indices: 1 gives symbol 5, the logo, and 6 gives symbol 0, the lemon.
    const int symbol = Reel::numberOfSymbols - prize;
    return {symbol, symbol, symbol};
}

void SlotPlay::resetGame(PerReel currentSymbols)
{
    m_delay = randomRange(m_settings.minDelay, m_settings.maxDelay);
    // The symbols to start from were passed by value, so they survive this even when they are the
    // old targets.
    m_targetSymbols = symbolsFor(m_spins[m_currentSpin].prize);
    m_phase = Phase::Ready;
    m_whichReelToStop = 0;
    for (std::size_t index = 0; index < numberOfReels; ++index)
        m_reels[index].reset(currentSymbols[index] * m_settings.reelIconHeight);
    showReels();
}

std::optional<std::size_t> SlotPlay::stopReel()
{
    Reel& reel = m_reels[m_whichReelToStop];
    // The first step for a reel just fixes its target; braking starts with the next one. Reels
    // further right keep turning at full speed meanwhile.
    if (!std::exchange(m_stoppingInitiated, true)) {
        reel.getCurrentAndTargetPosition(m_targetSymbols[m_whichReelToStop]);
        return std::nullopt;
    }
    if (!reel.brake())
        return std::nullopt;

    m_stoppingInitiated = false;
    if (m_whichReelToStop + 1 == numberOfReels) {
        m_phase = Phase::Settled;
        // This step stored its offsets before braking and later steps do nothing, so without this
        // the last reel could stay drawn past its target.
        showReels();
    }
    return m_whichReelToStop++;
}

void SlotPlay::showReels()
{
    std::ranges::transform(m_reels, m_shownOffsets.begin(), &Reel::offset);
}

} // namespace velmora
