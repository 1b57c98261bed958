/*
 * Builds the display tree once and afterwards only updates it from a `LaneSwitchPlay`. The
 * constructor adds the road, the walls, the player, the traffic and the bar in that order, and the
 * members are plain pointers to nodes in that tree. `show` copies positions, pose, score and time
 * from the play at each call and decides no rules itself. The number of lives has its own path
 * through `showLives`, so whoever changes it must call that too.
 */
#include "screens/game/laneSwitch/LaneSwitchScene.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "screens/game/utility/GameUI.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BAR_HEIGHT = 200;
constexpr int BAR_TEXT_HEIGHT = 120;
constexpr int SCORE_FONT = 100;
constexpr int CLOCK_FONT = 70;
constexpr int LIVES_FONT = 50;

/// Pictures stay sharp on whole pixels.
void snapTo(DisplayObject& object, QPointF position)
{
    // Only the drawn position is rounded. The play keeps its fractions, so the error does not add
    // up from step to step.
    object.moveTo(std::round(position.x()), std::round(position.y()));
}

/// Scales `picture` now. It keeps the result for every image of that size.
Texture prepared(const ImageItem& picture, QSizeF size)
{
    // The call is made for its effect, not its result. `toSize` rounds just as it does where the
    // images are sized later, so the prepared size is the one asked for.
    Texture texture = brandPicture(picture.filename);
    std::ignore = texture.rendition(size.toSize());
    return texture;
}

/// A column for each wall, so that the empty road between them costs nothing to draw.
std::unique_ptr<DisplayObject> makeTyreSet(int set, const LaneSwitchLayout& layout,
                                           const GameConfigVO& config)
{
    auto tyres = std::make_unique<DisplayObject>();
    const auto addColumn = [&](int x, const ImageItem& picture, QSizeF size) {
        auto column = std::make_unique<DisplayObject>();
        // Rows are spaced by the same whole height that `tyreSetHeight` multiplies, so a set ends
        // where `LaneSwitchPlay::scrollTyres` takes its end to be.
        for (int row = 0; row < layout.tyreRows(); ++row)
            column->addAt<Image>(0, row * layout.tyreRowHeight(set), brandPicture(picture.filename))
                .setSize(size.toSize());
        tyres->addAt<RenderSprite>(x, 0, std::move(column));
    };
    addColumn(0, config.ls_gameTyreLeft, layout.tyreLeft);
    // The right column starts at the inner edge of its wall.
    addColumn(layout.stage.width() - layout.borderWidth, config.ls_gameTyreRight, layout.tyreRight);
    return tyres;
}

GameUI::Options barOptions(const GameConfigVO& config)
{
    return {
        .width = stageWidth(),
        .height = px(BAR_HEIGHT),
        .uiElementHeight = px(BAR_TEXT_HEIGHT),
        .scoreTextFormat = textFormat(Font::Bold, SCORE_FONT, config.ls_gameScoreFontColour),
        .clockTextFormat = textFormat(Font::Bold, CLOCK_FONT, config.ls_gameClockFontColour),
        .livesTextFormat = textFormat(Font::Bold, LIVES_FONT, config.ls_gameLivesFontColour, ALIGN_RIGHT),
        .livesIconFilename = config.ls_gameLivesIcon.filename,
        .bkgColour = appConfig().generalMainColour,
        .bkgAlpha = 1,
    };
}

} // namespace

LaneSwitchScene::LaneSwitchScene(const LaneSwitchLayout& layout, const GameConfigVO& config)
    : DisplayObject(layout.stage.width(), layout.stage.height())
{
    addRoad(config);
    for (const int set : {0, 1})
        m_tyreSets.at(set) = &addChild(makeTyreSet(set, layout, config));
    addPlayer(layout, config);
    addTraffic(layout, config);
    m_bar = &add<GameUI>(barOptions(config));
}

void LaneSwitchScene::addRoad(const GameConfigVO& config)
{
    // The sky fills the whole stage, so it shows at the sides when the scaled background is
    // narrower.
    add<Quad>(width(), height(), config.ls_gameSkyColour);
    add<Image>(brandPicture(config.ls_gameBackground.filename))
        .scaleToHeight(height())
        .centreIn(boundingRect());
}

void LaneSwitchScene::addPlayer(const LaneSwitchLayout& layout, const GameConfigVO& config)
{
    // The order must follow both `LaneSwitchLayout::playerPoses` and `LaneSwitchPlay::TouchState`,
    // because `show` uses the state as an index into `m_poses`.
    const std::array pictures{config.ls_gamePlayerIdle, config.ls_gamePlayerLeft, config.ls_gamePlayerRight};
    // The holder has the size of the box around all poses, the same box whose corner `show`
    // places.
    m_player = &add<DisplayObject>(layout.playerSize().width(), layout.playerSize().height());
    m_player->setObjectName("player");
    for (std::size_t pose = 0; pose < pictures.size(); ++pose) {
        const QSizeF size = layout.playerPoses.at(pose);
        m_poses.at(pose) = &m_player->add<Image>(prepared(pictures.at(pose), size));
        m_poses.at(pose)->setSize(size.toSize());
    }
}

void LaneSwitchScene::addTraffic(const LaneSwitchLayout& layout, const GameConfigVO& config)
{
    // Pairs each picture with the size at the same index. That index is also the enemy type, by
    // which `showTraffic` finds the picture.
    std::ranges::transform(config.ls_gameEnemy, layout.enemyTypes, m_enemyPictures.begin(), prepared);
    m_traffic = &add<DisplayObject>();
    m_traffic->setObjectName("traffic");
}

void LaneSwitchScene::show(const LaneSwitchPlay& play)
{
    // Only the height changes here; the columns inside a set already have their place across the
    // stage.
    for (const int set : {0, 1})
        m_tyreSets.at(set)->setY(play.tyreSets().at(set));
    snapTo(*m_player, play.playerBox().topLeft());
    // Exactly one pose is left visible.
    for (Image* pose : m_poses)
        pose->setVisible(pose == m_poses.at(play.playerState()));
    showTraffic(play.enemies());
    // A score of 1250 reads "1250m".
    m_bar->setScore(QString::number(play.score()) + 'm');
    m_bar->setTime(play.secondsLeft());
}

void LaneSwitchScene::showLives(int lives)
{
    m_bar->setLives(QString::number(lives) + 'x');
}

void LaneSwitchScene::showTraffic(const std::vector<Enemy>& enemies)
{
    // The pool grows to the largest number of cars seen and never shrinks. A new image begins with
    // the first type's picture, matching the default of `Car::type`, so the comparison below holds
    // from the start.
    while (m_cars.size() < enemies.size())
        m_cars.push_back({&m_traffic->add<Image>(m_enemyPictures[Enemy::TYPE_1])});

    // Images and cars are paired by index alone. When `Traffic` drops a car, the later ones move
    // up, and an image may then stand for another car than in the step before. Type, size and
    // position are therefore all brought up to date each time.
    for (std::size_t index = 0; index < m_cars.size(); ++index) {
        auto& [image, type] = m_cars[index];
        image->setVisible(index < enemies.size());
        if (index >= enemies.size())
            continue;
        const Enemy& enemy = enemies[index];
        // The exchange stores the new type before comparing, so `type` is already current when the
        // picture is looked up, and the texture is replaced only on a change.
        if (std::exchange(type, enemy.type) != enemy.type)
            image->setTexture(m_enemyPictures.at(type));
        image->setSize(enemy.size.toSize());
        snapTo(*image, enemy.box().topLeft());
    }
}

} // namespace velmora
