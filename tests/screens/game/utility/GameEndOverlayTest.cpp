/*
 * Runs both end-of-game overlays through one check: out of sight above the stage, sliding in on
 * show(), then still in place after Continue has been tapped.
 */
#include "screens/game/utility/GameEndOverlay.h"

#include "platform/display/Quad.h"
#include "state/GameController.h"
#include "support/AppTest.h"

namespace velmora {
namespace {

class GameEndOverlays : public AppTest
{
protected:
    template <typename Overlay>
    void expectToDropIn(const QString& message, const QRectF& button)
    {
        const QString picture = GameController::getInstance().getGameConfig()->sm_gameEnd.filename;
        int continued = 0;
        auto& parent = stage().content().add<DisplayObject>();
        auto& overlay = parent.add<Overlay>(
            540, 960, GameEndOverlay::Content{0x2B3A5C, 0x161B27, 0xFFFFFF, picture, message},
            [&] { ++continued; });
        // Added after the overlay, so it covers it until show() brings the overlay to the top.
        parent.add<Quad>(540, 960, 0x00FF00);
        EXPECT_LE(overlay.childItems().first()->y(), -960);
        EXPECT_FALSE(shows(message));

        overlay.show();
        advance(0.1);
        EXPECT_TRUE(shows(message));
        // Green at the bottom after 0.1 s means that the overlay is still on its way down; by 0.5
        // s it has landed.
        EXPECT_EQ(pixel({5, 950}), 0x00FF00);
        advance(0.4);
        screenshot(message.left(3) + "-overlay");
        EXPECT_EQ(findText(overlay, "Continue"), button);

        tap("Continue");
        advance(1);
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(pixel({5, 0}), 0x2B3A5C);
        // Clears the stage for the next overlay, whose button has the same label.
        parent.dispose();
    }
};

TEST_F(GameEndOverlays, WaitOutOfSightThenDropInOnTopAndStayAfterContinue)
{
    startSignedIn();
    expectToDropIn<GameCompletedPopup>("Your time is up!\n\nHow did you do?", {170, 850, 200, 100});
    expectToDropIn<GameEndPopup>("End of game", {25, 860, 490, 75});
}

} // namespace
} // namespace velmora
