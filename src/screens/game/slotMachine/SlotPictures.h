#pragma once

#include "platform/display/Texture.h"
#include "screens/game/slotMachine/Reel.h"

#include <array>

namespace velmora {

class AssetStore;
struct GameConfigVO;

/// The pictures that the slot machine shows, at their stored sizes. A missing one is null.
struct SlotPictures {
    [[nodiscard]] static SlotPictures from(const AssetStore& store, const GameConfigVO& config);

    [[nodiscard]] bool isComplete() const;

    Texture background;
    Texture leverUp;
    Texture leverDown;
    std::array<Texture, Reel::numberOfSymbols> symbols;
    Texture popup;
    Texture okayButton;
    Texture spinsPanel;
    Texture particle;
};

} // namespace velmora
