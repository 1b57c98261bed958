/*
 * Turns the configured pictures, offset and speed into stage pixels and refuses a config that the
 * game cannot run on. `measure` builds the whole layout first, then returns it only if the fixed
 * pictures are loaded, the numbers are usable and the sizes fit the stage. The other methods work
 * out lanes, the player's box and the tyre rows from those stored measures, so they count on a
 * layout that has passed the checks.
 */
#include "screens/game/laneSwitch/LaneSwitchLayout.h"

#include "platform/core/Numbers.h"
#include "state/AppController.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int CAR_WIDTH = 200;

/// In heights of the stage.
constexpr double TYRE_SET_LENGTH = 1.2;
constexpr double LONGEST_TYRE_SET = 4;

/// The size of `picture` when it is scaled by the factor that makes `model` `width` pixels wide.
QSizeF scaled(const ImageItem& picture, const ImageItem& model, int width)
{
    // A 300 by 600 picture, with a model 400 wide and a `width` of 200, becomes 150 by 300. A
    // model without width gives the default QSizeF, which is -1 by -1 and so fails in
    // `fitsTheStage`.
    const QSizeF size = brandPicture(picture.filename).size();
    const double modelWidth = brandPicture(model.filename).width();
    return modelWidth > 0 ? size * width / modelWidth : QSizeF();
}

bool hasFixedPictures(const GameConfigVO& config)
{
    // Cars and tyres are not looked up here, since their scaled sizes are checked in
    // `fitsTheStage`.
    const auto isLoaded = [](const ImageItem& picture) { return !brandPicture(picture.filename).isNull(); };
    return std::ranges::all_of(config.ls_gameIcon, isLoaded) && isLoaded(config.ls_gameBackground)
           && isLoaded(config.ls_gameLivesIcon) && isLoaded(config.ls_gameTick)
           && isLoaded(config.ls_gameCross);
}

bool hasRealNumbers(const GameConfigVO& config)
{
    // The maximum speed matters only when speeds vary; otherwise `LaneSwitchPlay` overwrites it
    // with the minimum.
    const auto hasSpeeds = [&](const LaneSwitchLevel& level) {
        return std::isfinite(level.enemyMinSpeed)
               && (std::isfinite(level.enemyMaxSpeed) || !config.ls_gameVaryEnemySpeed);
    };
    // The comparison with 0 also refuses NaN.
    return std::isfinite(config.ls_gamePlayerSpeed) && config.ls_gamePlayerCollisionAreaPercentage >= 0
           && std::ranges::all_of(config.ls_gameLevel, hasSpeeds);
}

bool fitsTheStage(const LaneSwitchLayout& layout)
{
    const int height = layout.stage.height();
    const auto fits = [&](QSizeF size) {
        return size.width() >= 1 && size.height() >= 1 && size.width() <= layout.stage.width()
               && size.height() <= height;
    };
    // The order counts: `tyreSetHeight` divides by the height of the left tyre, so that tyre must
    // have passed `fits` before. The player's box must also fit between the walls, or the limits
    // in `LaneSwitchPlay::keepOnRoad` would cross.
    return fits(layout.tyreLeft) && fits(layout.tyreRight)
           && layout.tyreSetHeight(0) <= LONGEST_TYRE_SET * height
           && std::ranges::all_of(layout.playerPoses, fits) && std::ranges::all_of(layout.enemyTypes, fits)
           && layout.playerSize().width() <= layout.stage.width() - 2 * layout.borderWidth
           && layout.playerOffsetY >= 0 && layout.playerOffsetY <= height;
}

} // namespace

std::optional<LaneSwitchLayout> LaneSwitchLayout::measure(const GameConfigVO& config)
{
    const double ratio = AppController::getInstance().getResizedRatio();
    const int border = px(config.ls_gameBorderWidth);
    // All poses share the factor of the idle picture, so the car keeps its scale when it steers.
    const auto pose = [&](const ImageItem& item) {
        return scaled(item, config.ls_gamePlayerIdle, px(CAR_WIDTH));
    };
    // The configured player offset counts from the bottom of the stage: with a stage 1000 high, an
    // offset of 300 and a ratio of 0.5, the car's centre lies at 850.
    LaneSwitchLayout layout{
        .stage = {stageWidth(), stageHeight()},
        .borderWidth = border,
        .playerOffsetY = toInt(stageHeight() - config.ls_gamePlayerOffsetY * ratio),
        .playerSpeed = config.ls_gamePlayerSpeed * ratio,
        .playerPoses = {pose(config.ls_gamePlayerIdle), pose(config.ls_gamePlayerLeft),
                        pose(config.ls_gamePlayerRight)},
        .tyreLeft = scaled(config.ls_gameTyreLeft, config.ls_gameTyreLeft, border),
        .tyreRight = scaled(config.ls_gameTyreRight, config.ls_gameTyreLeft, border),
    };
    // Each enemy picture is its own model, so all come out equally wide and differ only in height.
    std::ranges::transform(config.ls_gameEnemy, layout.enemyTypes.begin(),
                           [](const ImageItem& item) { return scaled(item, item, px(CAR_WIDTH)); });

    if (hasFixedPictures(config) && hasRealNumbers(config) && fitsTheStage(layout))
        return layout;
    return std::nullopt;
}

int LaneSwitchLayout::laneCentre(int lane) const
{
    // A stage 1000 wide with borders of 100 has lanes of 200, centred at 200, 400, 600 and 800.
    // The integer division can leave up to three pixels spare at the right wall.
    const int laneWidth = (stage.width() - 2 * borderWidth) / LANES;
    return borderWidth + laneWidth / 2 + lane * laneWidth;
}

QSizeF LaneSwitchLayout::playerSize() const
{
    // Width and height grow separately, so the box may match no single pose.
    return playerPoses[0].expandedTo(playerPoses[1]).expandedTo(playerPoses[2]);
}

int LaneSwitchLayout::tyreRows() const
{
    // The rounding up matters for tall tyres: a stage of 1000 and a tyre of 800 give 1.25 rows,
    // and 1.2 times that is just 1.5, so the 2 wins.
    const double rowsOnStage = stage.height() / tyreLeft.height();
    return toInt(std::max(TYRE_SET_LENGTH * rowsOnStage, std::ceil(rowsOnStage)));
}

int LaneSwitchLayout::tyreRowHeight(int set) const
{
    return qRound((set == 0 ? tyreRight : tyreLeft).height());
}

} // namespace velmora
