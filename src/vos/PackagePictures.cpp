/*
 * Gathers the pictures of both configurations into one flat list, copying each entry, so the
 * result does not depend on the lifetime of its arguments. Entries are not checked: one that lacks
 * its path or name keeps its place, and isComplete tells it apart.
 */
#include "vos/PackagePictures.h"

namespace velmora {

std::vector<ImageItem> packagePictures(const AppConfigVO& app, const GameConfigVO& game)
{
    std::vector<ImageItem> pictures{app.generalTopBarLogo, app.homeBackground, app.profileBkg};
    // Takes an array of whatever length; the groups make 3 + 9 + 4 + 2 + 4 + 18 + 6 = 46.
    const auto add = [&](const auto& items) { pictures.insert(pictures.end(), items.begin(), items.end()); };

    add(std::array{game.ls_gameBackground, game.ls_gameEnd, game.ls_gameCompleted, game.ls_gameLivesIcon,
                   game.ls_gameTick, game.ls_gameCross, game.ls_gamePlayerIdle, game.ls_gamePlayerLeft,
                   game.ls_gamePlayerRight});
    add(game.ls_gameEnemy);
    add(std::array{game.ls_gameTyreLeft, game.ls_gameTyreRight});
    add(game.ls_gameIcon);
    add(std::array{game.sm_gameBackground, game.sm_gameEnd, game.sm_gameCompleted, game.sm_gameLivesIcon,
                   game.sm_gameTick, game.sm_gameCross, game.sm_gameSlotup, game.sm_gameSlotdown,
                   game.sm_gameIconbell, game.sm_gameIconcherries, game.sm_gameIcondiamond,
                   game.sm_gameIconhorseshoe, game.sm_gameIconlemon, game.sm_gameIconlogo,
                   game.sm_gameOkaybutton, game.sm_gamePopupwindow, game.sm_gameSpinspanel,
                   game.sm_gameParticle});
    // Only the ImageItem part of each prize is copied; its text is dropped.
    add(app.playPrizesItem);
    return pictures;
}

} // namespace velmora
