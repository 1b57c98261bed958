/*
 * Draws the play and connects it to touch, time and sound. A touch on the lever starts a spin, and
 * a repeating call steps the rules, redraws the machine and plays a sound when a reel stops. Two
 * seconds after the last reel rests, the popup tells the result. Its button sets up the next spin
 * or, after the last one, reports that the play is over.
 */
#include "screens/game/slotMachine/SlotScene.h"

#include "embeddedContent/SoundEffects.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Tap.h"
#include "platform/text/TextField.h"
#include "screens/game/slotMachine/Cabinet.h"
#include "screens/game/slotMachine/Confetti.h"
#include "screens/game/slotMachine/PrizePopup.h"
#include "screens/game/utility/GameSound.h"
#include "vos/GameConfigVO.h"

namespace velmora {

namespace {

constexpr int SPINS_FONT_SIZE = 50; // times the device scale
constexpr double REEL_SPIN_OFFSET_MS = 25;
constexpr double PRIZE_DELAY_SECONDS = 2;
// Indexed by the reel that stopped, so there must be one for each reel, from left to right.
constexpr std::array STOP_SOUNDS{SoundEffects::reel1_stop, SoundEffects::reel2_stop,
                                 SoundEffects::reel3_stop};

SlotPlay::Settings playSettings(const SlotLayout& layout, const GameConfigVO& config)
{
    // The configured speed is in symbol heights a step: 0.4 with icons 100 high gives 40 pixels.
    return {.reelIconHeight = layout.reelIconHeight,
            .initialRealSpeed = layout.reelIconHeight * config.sm_gameReelSpeed,
            .minDelay = config.sm_gameMinTime,
            .maxDelay = config.sm_gameMaxTime};
}

} // namespace

SlotScene::SlotScene(const SlotLayout& layout, const GameConfigVO& config, std::vector<SpinVO> spins,
                     Callback finished)
    : DisplayObject(layout.area.width(), layout.area.height())
    , m_play(playSettings(layout, config), std::move(spins), Random::current())
    , m_finished(std::move(finished))
{
    // The turn swings the landscape area off the side of the stage, and moving it by its height
    // brings it back into view.
    setRotation(90);
    setX(height());

    // What is added later lies on top. The reset comes last, since it uses the cabinet, the popup,
    // the lever and the counter made here.
    addBackground(layout);
    m_slotMachine = &add<Cabinet>(layout, config.sm_gameReelBackgroundColour);
    addSpinsPanel(layout, config.sm_gameSpinsPanelFontColour);
    m_popupWindow = &add<PrizePopup>(layout, config.sm_gamePopupFontColour, [this] { okayTouched(); });
    m_confetti = &add<Confetti>(layout, config);
    addLever(layout.lever);
    resetGame();
}

void SlotScene::addBackground(const SlotLayout& layout)
{
    // A picture goes to the GPU when it is first drawn. The large ones that start hidden are drawn from the
    // outset, in one pixel behind the background, so that no frame of the play waits for them.
    auto& unseen = add<Mask>(1, 1);
    unseen.add<Image>(layout.pictures.leverDown).setSize(layout.machine.size());
    unseen.add<Image>(layout.pictures.popup).setSize(layout.popup);

    add<Image>(layout.pictures.background).setSize(size());
}

void SlotScene::addSpinsPanel(const SlotLayout& layout, QRgb fontColour)
{
    const QRectF& area = layout.spinsPanel;
    const TextFormat format{Font::Bold, std::trunc(SPINS_FONT_SIZE * layout.deviceScale), fontColour};
    addAt<Image>(area.x(), area.y(), layout.pictures.spinsPanel).setSize(area.size());
    m_spinsLeft = &addAt<TextField>(area.x(), area.y(), area.width(), area.height(), "", format);
}

void SlotScene::addLever(const QRectF& area)
{
    m_clickQuad = &addAt<Hotspot>(area.x(), area.y(), area.width(), area.height());
    m_clickQuad->setObjectName("lever");
    onTouchBegin(*m_clickQuad, [this] { pullLever(); });
}

void SlotScene::startGame()
{
    m_song = playOn(SoundEffects::song_slot_machine_ambience);
    FrameClock::current().repeatCall(lifetime(), SlotPlay::gameFrameRate, [this] { updateGame(); });
}

void SlotScene::resetGame()
{
    m_popupWindow->setVisible(false);
    m_popupWindow->setText(m_play.prizeText());
    m_clickQuad->setVisible(true);
    showMachine();
    showSpinsLeft();
}

void SlotScene::pullLever()
{
    // A second touch in the same spin ends here, without a sound and with the count unchanged.
    if (!m_play.pullLever(FrameClock::current().milliseconds()))
        return;
    playGameSound(SoundEffects::lever_pull);
    m_reelSpin = playOn(SoundEffects::reel_spin, REEL_SPIN_OFFSET_MS);
    showSpinsLeft();
}

void SlotScene::updateGame()
{
    const std::optional<std::size_t> stoppedReel = m_play.updateGame(FrameClock::current().milliseconds());
    showMachine();
    if (!stoppedReel)
        return;
    playGameSound(STOP_SOUNDS[*stoppedReel]);
    if (m_play.isSettled())
        settle();
}

void SlotScene::showMachine()
{
    m_slotMachine->showReels(m_play.shownOffsets());
    m_slotMachine->showLever(m_play.isLeverDown());
}

void SlotScene::showSpinsLeft()
{
    m_spinsLeft->setText(QString::number(m_play.spinsLeft()));
}

void SlotScene::settle()
{
    m_reelSpin.stop();
    if (m_play.isWin()) {
        playGameSound(SoundEffects::win_prize);
        m_confetti->restart();
    }
    // The popup follows a loss as well, with that spin's own text. The delay first leaves the
    // reels, and after a win the confetti, in view.
    FrameClock::current().delayCall(lifetime(), PRIZE_DELAY_SECONDS, [this] { showPrize(); });
}

void SlotScene::showPrize()
{
    m_popupWindow->setVisible(true);
    // Lying above the popup, the lever's area could take touches meant for the button.
    m_clickQuad->setVisible(false);
    m_confetti->stop();
}

void SlotScene::okayTouched()
{
    if (m_play.nextSpin()) {
        resetGame();
        return;
    }
    m_song.stop();
    // Emptied before the call, so that another touch on the button can't report the end twice.
    runIfSet(std::exchange(m_finished, {}));
}

SoundChannel SlotScene::playOn(const QString& name, double offsetMs)
{
    SoundChannel channel = playGameSound(name, {.offsetMs = offsetMs, .loops = Playback::untilStopped});
    // The handler holds its own copy of the channel, so a loop ends with the scene even if that
    // goes away in the middle of a spin.
    lifetime().onEnd([channel]() mutable { channel.stop(); });
    return channel;
}

} // namespace velmora
