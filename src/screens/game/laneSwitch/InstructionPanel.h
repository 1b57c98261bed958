#pragma once

#include "platform/display/DisplayObject.h"
#include "vos/GameConfigVO.h"

namespace velmora {

class TextField;

/// The card that explains the driving game before each life.
class InstructionPanel : public DisplayObject
{
public:
    InstructionPanel(const GameConfigVO& config, int pointsForWin);

    void setLives(int lives);

private:
    // Each of these adds its part at `top` and gives the part's bottom edge.
    double addLives(double top, const GameConfigVO& config);
    double addTrafficIcons(double top, const GameConfigVO& config);
    double addTarget(double top, int pointsForWin, const QString& prompt);

    TextField& addLine(double top, const QString& text);

    TextField* m_lives = nullptr;
};

} // namespace velmora
