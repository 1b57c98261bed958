#pragma once

#include "screens/game/Dashboard.h"
#include "ui/RenderSprite.h"

namespace velmora {

/// One row of the leaderboard. The user's own stands out in bold green.
class HighScoreItem : public RenderSprite
{
public:
    /// In design units.
    static constexpr int HEIGHT = 140;

    /// The widths of the three columns, in pixels.
    struct Columns {
        explicit Columns(double rowWidth);

        double position;
        double name;
        double points;
    };

    HighScoreItem(double width, const HighScore& score);
};

} // namespace velmora
