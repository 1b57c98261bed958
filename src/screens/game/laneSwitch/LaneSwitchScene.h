#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "screens/game/laneSwitch/LaneSwitchPlay.h"

namespace velmora {

class GameUI;
class Image;

/// Draws a play of the driving game: the road, its walls, the cars and the bar. Every picture is scaled when
/// the scene is built, so that a step only moves them.
class LaneSwitchScene : public DisplayObject
{
public:
    LaneSwitchScene(const LaneSwitchLayout& layout, const GameConfigVO& config);

    /// Catches up with `play`, but for the lives.
    void show(const LaneSwitchPlay& play);
    void showLives(int lives);

private:
    struct Car {
        Image* image = nullptr;
        int type = Enemy::TYPE_1;
    };

    void addRoad(const GameConfigVO& config);
    void addPlayer(const LaneSwitchLayout& layout, const GameConfigVO& config);
    void addTraffic(const LaneSwitchLayout& layout, const GameConfigVO& config);
    void showTraffic(const std::vector<Enemy>& enemies);

    std::array<DisplayObject*, 2> m_tyreSets{};
    DisplayObject* m_player = nullptr;
    std::array<Image*, 3> m_poses{};
    DisplayObject* m_traffic = nullptr;
    std::array<Texture, 4> m_enemyPictures;
    /// Reused from step to step; those beyond the cars on the road are hidden.
    std::vector<Car> m_cars;
    GameUI* m_bar = nullptr;
};

} // namespace velmora
