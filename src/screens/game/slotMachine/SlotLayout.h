#pragma once

#include "screens/game/slotMachine/SlotPictures.h"
#include "screens/game/slotMachine/SlotPlay.h"

namespace velmora {

/// The slot machine's pictures and where they go, in pixels of the landscape area: the stage on its side.
struct SlotLayout {
    /// None if a picture is missing, or the settings give no machine that can be drawn and played.
    [[nodiscard]] static std::optional<SlotLayout> make(const GameConfigVO& config,
                                                        const SlotPictures& pictures, QSize stage);

    SlotPictures pictures;
    QSizeF area;
    /// The area's size against 720 x 405, in whose units the fonts and the confetti are given.
    double deviceScale = 1;

    QRectF machine;
    QRectF lever;
    QRectF spinsPanel;
    QSizeF popup;
    QSizeF okayButton;
    QSizeF particle;

    // Inside the machine

    QRectF reelBackground;
    /// Where the left edge of each reel's symbols meets the centre line of its window.
    std::array<QPointF, SlotPlay::numberOfReels> reels;
    QSizeF reelWindow;
    int reelIconHeight = 0;
};

} // namespace velmora
