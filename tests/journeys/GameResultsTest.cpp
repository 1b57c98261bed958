/*
 * Checks the screens that end a game: their wording, where Continue stands and what a touch on it
 * does. The tests sign in, put a result into the game state where one is needed, then show the
 * screen and read its texts and rectangles back from the stage. Part of the wording comes from the
 * app configuration, which the last test swaps for very long and then missing texts.
 */
#include "platform/text/TextField.h"
#include "support/PlayTest.h"
#include "ui/Design.h"

namespace velmora {

namespace {

class GameResults : public PlayTest
{
protected:
    // The 500 points for a win become the target that the text of a lost drive names.
    void showDrive(const GameResultVO& result)
    {
        games().setGameDataLaneSwitch(GameDataLaneSwitchVO{.pointsForWin = 500});
        games().setCurrentGameResultLaneSwitch(GameResultLaneSwitchVO{result});
        show(Screen::GAME_LANE_SWITCH_COMPLETE);
    }

    // Searches depth first for an exact match and returns nullptr if there is none. An invisible
    // item ends the search of its whole branch, so hidden text is not found.
    static const TextField* fieldShowing(const QQuickItem& item, const QString& text)
    {
        if (!item.isVisible())
            return nullptr;
        if (const auto* field = dynamic_cast<const TextField*>(&item); field && field->text() == text)
            return field;
        for (const QQuickItem* child : item.childItems()) {
            if (const TextField* found = fieldShowing(*child, text))
                return found;
        }
        return nullptr;
    }

    // Falls back to an empty rectangle when Continue is not shown, so that a comparison fails
    // normally.
    QRectF button() { return findText(stage().content(), "Continue").value_or(QRectF()); }
};

TEST_F(GameResults, ADriveIsWordedForAWinOrALossAndContinueUploadsIt)
{
    startSignedIn(standin::accounts::salesExecutive, {.size = {1080, 2340}, .notch = 100});
    showDrive({.gamePlayID = 5, .win = true, .score = 12345, .time = 87});
    screenshot("result-win");
    EXPECT_EQ(texts(),
              QStringList({"Winner", "Congratulations!",
                           "You managed 12345m in 87 seconds!\n" + appConfig().playLaneSwitchCompleteInfo,
                           "Continue"}));
    // Centred on the 1080 wide screen, as 290 + 500 / 2 = 540. The top is at 1525, of which 100 is
    // the notch.
    EXPECT_EQ(button(), QRectF(290, 100 + 855 + 570, 500, 120));

    showDrive({.gamePlayID = 6, .score = 123});
    screenshot("result-loss");
    EXPECT_EQ(texts(), QStringList({"Game Over", "Better luck next time!",
                                    "The target was 500m.\nYou managed 123m.", "Continue"}));
    // Narrower than after a win but still centred, as 365 + 350 / 2 = 540, and 250 higher.
    EXPECT_EQ(button(), QRectF(365, 100 + 855 + 320, 350, 120));

    tap("Continue");
    ASSERT_TRUE(reaches(VUDO_VORI.hub));
    // Play 5 was replaced before Continue was tapped, so the first upload must carry play 6.
    EXPECT_EQ(server.requests(VUDO_VORI.upload).at(0).json().value("gamePlayID"), 6);
}

TEST_F(GameResults, OnlyATouchThatBeganOnContinueLeadsOnAndLetsTheDeviceSleep)
{
    startSignedIn(standin::accounts::salesExecutive, {.kind = RuntimeKind::Android}, 4);
    games().setCurrentGameResultSlotMachine(GameResultSlotMachineVO{{.gamePlayID = 5}});
    // Set by hand, so that the test can see which touch clears it.
    keepAwake.enabled = true;
    show(Screen::GAME_SLOT_MACHINE_COMPLETE);
    screenshot("result-spins");
    EXPECT_EQ(texts(), QStringList({"Game Over", "Congratulations.", appConfig().playSlotMachineCompleteInfo,
                                    "Continue"}));

    const QPointF corner(10, 900);
    // Ends on the button but began elsewhere, so neither this nor the back key may lead on.
    fingers().drag(corner, button().center());
    fingers().pressKey(Qt::Key_Escape);
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_TRUE(keepAwake.enabled);

    // The reverse drag counts although it ends far from the button: where the touch began decides.
    fingers().drag(button().center(), corner);
    EXPECT_FALSE(keepAwake.enabled);
    EXPECT_TRUE(reaches(RURI_ZU_VAD.hub));
}

TEST_F(GameResults, ACompletionTextShrinksIntoItsBoxAndAMissingOneLeavesItOut)
{
    startSignedIn();
    const QString longText =
        QString("Every drive counts towards the prize draw at the end of the month. ").repeated(8);
    AppConfigVO config = appConfig();
    config.playLaneSwitchCompleteInfo = config.playSlotMachineCompleteInfo = longText;
    app().setAppConfig(config);
    for (const QString& body : {"You managed 523m in 87 seconds!\n" + longText, longText}) {
        if (body == longText)
            show(Screen::GAME_SLOT_MACHINE_COMPLETE);
        else
            showDrive({.gamePlayID = 5, .win = true, .score = 523, .time = 87});
        screenshot(body == longText ? "result-spins-long-text" : "result-win-long-text");
        const TextField* field = fieldShowing(stage().content(), body);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->height(), px(200));
        EXPECT_LE(field->textSize().height(), field->height());
        // Fitting the height alone could be met by tiny text, so the width must stay above half
        // the box.
        EXPECT_GT(field->textSize().width(), field->width() / 2) << "shrunk to a sliver";
        EXPECT_LT(findText(stage().content(), body)->bottom(), button().top());
    }

    // The drive's text keeps the line break before the missing part, while the spin screen drops
    // its field altogether.
    config.playLaneSwitchCompleteInfo = config.playSlotMachineCompleteInfo = QString();
    app().setAppConfig(config);
    showDrive({.gamePlayID = 5, .win = true, .score = 523, .time = 87});
    EXPECT_EQ(texts(),
              QStringList({"Winner", "Congratulations!", "You managed 523m in 87 seconds!\n", "Continue"}));
    show(Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(texts(), QStringList({"Game Over", "Congratulations.", "Continue"}));
}

} // namespace

} // namespace velmora
