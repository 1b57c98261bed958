/*
 * Collects the machine's pictures from the asset store by the file names in the settings, and
 * tells whether one of them is missing. The layout asks for that answer before it measures them.
 */
#include "screens/game/slotMachine/SlotPictures.h"

#include "platform/assets/AssetStore.h"
#include "vos/GameConfigVO.h"

namespace velmora {

SlotPictures SlotPictures::from(const AssetStore& store, const GameConfigVO& config)
{
    const auto picture = [&](const ImageItem& item) { return store.getTexture(item.filename); };
    // The symbols stand in the order of their indices on the reel. Prize codes are turned into
    // those indices, so a changed order would show the wrong symbols for a prize.
    return {
        .background = picture(config.sm_gameBackground),
        .leverUp = picture(config.sm_gameSlotup),
        .leverDown = picture(config.sm_gameSlotdown),
        .symbols = {picture(config.sm_gameIconlemon), picture(config.sm_gameIconcherries),
                    picture(config.sm_gameIconbell), picture(config.sm_gameIconhorseshoe),
                    picture(config.sm_gameIcondiamond), picture(config.sm_gameIconlogo)},
        .popup = picture(config.sm_gamePopupwindow),
        .okayButton = picture(config.sm_gameOkaybutton),
        .spinsPanel = picture(config.sm_gameSpinspanel),
        .particle = picture(config.sm_gameParticle),
    };
}

bool SlotPictures::isComplete() const
{
    const std::array others{background, leverUp, leverDown, popup, okayButton, spinsPanel, particle};
    return std::ranges::none_of(symbols, &Texture::isNull) && std::ranges::none_of(others, &Texture::isNull);
}

} // namespace velmora
