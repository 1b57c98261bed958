#pragma once

#include "platform/audio/Audio.h"
#include "platform/display/DisplayObject.h"
#include "screens/game/slotMachine/SlotLayout.h"

namespace velmora {

class Cabinet;
class Confetti;
class PrizePopup;
class TextField;

/// One play of the slot machine, with its pictures, sounds and touches. This is the landscape area: it lies
/// on its side on the portrait stage, to be played with the phone's right edge up.
class SlotScene : public DisplayObject
{
public:
    /// There must be a spin. `finished` runs at the OK of the last, and may dispose of the scene.
    SlotScene(const SlotLayout& layout, const GameConfigVO& config, std::vector<SpinVO> spins,
              Callback finished);

    /// Starts the ambience, and the loop that calls `updateGame`.
    void startGame();

    void pullLever();
    /// One step of the rules and of what shows them.
    void updateGame();

private:
    void addBackground(const SlotLayout& layout);
    void addSpinsPanel(const SlotLayout& layout, QRgb fontColour);
    void addLever(const QRectF& area);

    void resetGame();
    void showMachine();
    void showSpinsLeft();
    void settle();
    void showPrize();
    void okayTouched();

    /// The sound ends with the scene at the latest.
    SoundChannel playOn(const QString& name, double offsetMs = 0);

    SlotPlay m_play;
    Callback m_finished;
    Cabinet* m_slotMachine = nullptr;
    TextField* m_spinsLeft = nullptr;
    PrizePopup* m_popupWindow = nullptr;
    Confetti* m_confetti = nullptr;
    Hotspot* m_clickQuad = nullptr;
    SoundChannel m_song;
    SoundChannel m_reelSpin;
};

} // namespace velmora
