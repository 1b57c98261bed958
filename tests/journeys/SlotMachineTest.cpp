/*
 * Plays the slot machine through its own controls, tapping the lever and the okay button while
 * advance() moves a simulated clock, and checks texts, sounds, confetti, pixels and the stored
 * result. A test enters either through launch(), which plants the spins and a pending result
 * itself, or through playFromHub(), which goes by way of the server. That result stays as launched
 * until the last spin is accepted. spinUntilSettled() listens for the third reel's stop, so it
 * depends on sounds().
 */
#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "platform/particles/ParticleSystem.h"
#include "screens/game/slotMachine/GameSlotMachine.h"
#include "support/PlayTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class SlotMachine : public PlayTest
{
protected:
    void playFromHub()
    {
        openHub(RURI_ZU_VAD.hub);
        scrollAndTap(RURI_ZU_VAD.playLabel);
    }

    /// Enters the game as the hub does after a launch.
    void launch(std::vector<SpinVO> spins)
    {
        games().setGameDataSlotMachineSpin({{std::move(spins)}});
        // Set in memory and in storage separately, because the tests read both; all of it precedes
        // show(), as the screen already acts on the spins when it is entered.
        games().setCurrentGameResultSlotMachine(LAUNCHED);
        games().saveCurrentGameResultSlotMachine(LAUNCHED);
        show(Screen::GAME_SLOT_MACHINE);
    }

    /// The sounds begun so far; one that was stopped is in brackets.
    QStringList sounds() const
    {
        QStringList names;
        for (const FakeAudio::Played& played : audio.played) {
            // Plays are matched to names by their encoded data. Brackets can appear later: the
            // ambience is listed plain while it runs and in brackets once the screen has been
            // left.
            for (const QString name : SoundEffects::all) {
                if (app().getSoundManager()->getSound(name).encoded() == played.sound.encoded())
                    names.append(played.stopped ? '(' + name + ')' : name);
            }
        }
        return names;
    }

    void spinUntilSettled()
    {
        // Counting first keeps the stops of earlier spins from ending the wait. It gives up after
        // 100 quarters, 25 s, without a failure of its own, so a reel that never stops shows up in
        // the caller's next check.
        const qsizetype before = sounds().count("reel3_stop");
        tapObject("lever");
        for (int quarter = 0; quarter < 100 && sounds().count("reel3_stop") == before; ++quarter)
            advance(0.25);
    }

    void spinAndAccept()
    {
        spinUntilSettled();
        // The prize text needs close to two seconds after the last stop to come up, and the button
        // is tapped only then.
        advance(2);
        tapObject("okayButton");
    }

    static std::size_t confettiInFlight()
    {
        // Needs the slot machine to be the screen shown: the navigator's first child is taken for
        // it.
        const QQuickItem* shown = app().getScreenNavigator()->childItems().constFirst();
        return static_cast<ParticleSystem*>(shown->findChild<QQuickItem*>("confetti2"))
            ->emitter()
            .particles()
            .size();
    }

    // Score and time are nonzero here and left out of COMPLETED, so a game that only set the win
    // and kept the rest would not match.
    static constexpr GameResultSlotMachineVO LAUNCHED{
        {.gamePlayID = 77, .score = 3, .time = 4, .brandID = 2}};
    static constexpr GameResultSlotMachineVO COMPLETED{{.gamePlayID = 77, .win = true, .brandID = 2}};
};

TEST_F(SlotMachine, ALossAndTwoWinsArePlayedOutAndCompleteTheResult)
{
    startSignedIn();
    launch({{0, "Nothing"}, {4, "Cinema tickets"}, {1, "A weekend away"}});
    EXPECT_TRUE(keepAwake.enabled && audio.preloaded);
    EXPECT_THAT(texts(), ElementsAre("3"));
    screenshot("slots-ready");

    tapObject("lever");
    EXPECT_THAT(texts(), ElementsAre("2"));
    EXPECT_EQ(audio.played.back().playback.offsetMs, 25);
    EXPECT_EQ(audio.played.back().playback.loops, Playback::untilStopped);
    advance(0.3);
    screenshot("slots-spinning");
    // Taps the lever again in mid-spin; the single lever_pull below shows that this has no effect.
    spinUntilSettled();
    EXPECT_THAT(sounds(), ElementsAre("song_slot_machine_ambience", "lever_pull", "(reel_spin)", "reel1_stop",
                                      "reel2_stop", "reel3_stop"));
    // The wait moves in quarters, so the last stop may lie up to 0.25 s back: the text must be
    // absent 1.7 to 1.95 s after it and present 2 to 2.25 s after it.
    advance(1.7);
    EXPECT_FALSE(shows("Nothing"));
    advance(0.3);
    EXPECT_TRUE(shows("Nothing"));
    EXPECT_EQ(confettiInFlight(), 0);
    tapObject("okayButton");
    EXPECT_THAT(texts(), ElementsAre("2"));

    spinUntilSettled();
    EXPECT_EQ(sounds().last(), "win_prize");
    EXPECT_THAT(confettiInFlight(), testing::AllOf(testing::Ge(40), testing::Le(48)));
    advance(2);
    screenshot("slots-prize");
    EXPECT_THAT(texts(), ElementsAre("1", "Cinema tickets"));
    advance(6);
    EXPECT_EQ(confettiInFlight(), 0);
    tapObject("okayButton");
    // Two of three spins are accepted, one of them a win, yet the stored result is still the
    // launched one.
    EXPECT_EQ(games().loadCurrentGameResultSlotMachine(), LAUNCHED);

    spinAndAccept();
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(games().getCurrentGameResultSlotMachine(), COMPLETED);
    EXPECT_EQ(games().loadCurrentGameResultSlotMachine(), COMPLETED);
    EXPECT_EQ(sounds().first(), "(song_slot_machine_ambience)");
    EXPECT_TRUE(keepAwake.enabled);
}

TEST_F(SlotMachine, APlayFromTheHubEndsAtTheServerAndOneCutOffIsOfferedAtTheNextPlay)
{
    const standin::Account& user = standin::accounts::salesExecutive;
    const auto expectUpload = [&](std::size_t index, int gamePlayID, bool win) {
        ASSERT_TRUE(reaches(RURI_ZU_VAD.hub));
        EXPECT_EQ(server.requests(RURI_ZU_VAD.upload).at(index).json(),
                  QJsonObject({{"token", server.token(user)},
                               {"userID", user.id},
                               {"gamePlayID", gamePlayID},
                               {"win", win},
                               {"score", 0},
                               {"time", 0}}));
        EXPECT_FALSE(RURI_ZU_VAD.stored());
    };

    startSignedIn(user);
    playFromHub();
    ASSERT_TRUE(reaches(Screen::GAME_SLOT_MACHINE));
    const int wholePlay = RURI_ZU_VAD.stored().value().gamePlayID;
    for (int spin = 0; spin < 3; ++spin)
        spinAndAccept();
    tap("Continue");
    EXPECT_FALSE(keepAwake.enabled);
    expectUpload(0, wholePlay, true);

    playFromHub();
    ASSERT_TRUE(reaches(Screen::GAME_SLOT_MACHINE));
    const int cutOffPlay = RURI_ZU_VAD.stored().value().gamePlayID;
    // One spin of three, then a fresh start: the result left in storage is what the next play
    // offers to upload, without a win.
    spinAndAccept();
    startSignedIn(user);
    playFromHub();
    ASSERT_TRUE(awaitAlert().startsWith("Upload Score"));
    tap("Upload");
    expectUpload(1, cutOffPlay, false);
}

using SlotMachineDrawing = SlotMachine;

TEST_F(SlotMachineDrawing, TheWindowShowsTheGrantedSymbolsOnTheirSideAndNothingOutsideTheReels)
{
    startSignedIn();
    GameConfigVO config = *games().getGameConfig();
    const auto paint = [&](ImageItem& item, const QColor& colour, QSize size = {16, 16}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        // The new name leaves the original texture alone and points the local config at the plain
        // one, which takes effect only with setGameConfig() below.
        item.filename += "-plain";
        app().getAppAssetManager()->addTexture(item.filename, Texture(image));
    };
    paint(config.sm_gameBackground, Qt::black);
    paint(config.sm_gameSlotup, Qt::transparent, {720, 500});
    paint(config.sm_gameParticle, Qt::transparent);
    paint(config.sm_gameIconcherries, Qt::red);
    paint(config.sm_gameIconbell, Qt::green);
    paint(config.sm_gameIconhorseshoe, Qt::blue);
    config.sm_gameXCoordinates = "100,250,400";
    config.sm_gameYCoordinate = 150;
    config.sm_gameLever = "600,0,100,100";
    config.sm_gameSymbolDimensions = "100,200";
    config.sm_gameSymbolScale = 1;
    games().setGameConfig(config);

    launch({{4, "Three bells"}});
    spinUntilSettled();
    // The windows reach from 170 to 370 down the landscape area, which is from right to left on the stage.
    const QImage window = stage().grabWindow().scaled(stage().size());
    // Each y is the middle of a reel: 100, 250 and 400 plus half the width of 100.
    for (const int y : {150, 300, 450}) {
        std::vector<QRgb> across;
        // Two pixels to either side of 370, 320, 220 and 170: half a cherry symbol, a whole bell
        // of 100, half a horseshoe, and black beyond both ends.
        for (const int x : {372, 368, 322, 318, 222, 218, 172, 168})
            across.push_back(window.pixel(x, y) & RGB_MASK);
        EXPECT_THAT(across, ElementsAre(0, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF, 0))
            << y;
    }
}

TEST_F(SlotMachine, APlayThatCannotBeShownIsNotLaunchedOrGoesStraightToItsResult)
{
    startSignedIn();
    launch({});
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(games().loadCurrentGameResultSlotMachine(), COMPLETED);

    GameConfigVO config = *games().getGameConfig();
    // Without this picture the game cannot be shown. The hub finds out before it asks the server
    // for a play, while a play already launched is completed at once.
    config.sm_gameOkaybutton.filename = "missing";
    games().setGameConfig(config);
    playFromHub();
    EXPECT_EQ(awaitAlert(), "Not available / This game is not available / OK");
    tap("OK");
    EXPECT_TRUE(server.requests(RURI_ZU_VAD.launch).empty());

    launch({{1, "A weekend away"}});
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(games().loadCurrentGameResultSlotMachine(), COMPLETED);
}

TEST_F(SlotMachine, WithoutAPendingResultTheEndStoresNothingAndLeadsBackToTheHub)
{
    startSignedIn();
    games().setGameDataSlotMachineSpin({{std::vector<SpinVO>{{0, "Nothing"}}}});
    show(Screen::GAME_SLOT_MACHINE);
    spinAndAccept();
    EXPECT_FALSE(games().loadCurrentGameResultSlotMachine());
    tap("Continue");
    EXPECT_TRUE(reaches(RURI_ZU_VAD.hub));
}

TEST_F(SlotMachine, ReleasingTheScreenSilencesItAndPurgesTheClockEvenIfItWasNeverEntered)
{
    startSignedIn();
    Lifetime owner;
    // `owner` outlives the wait, so only the purge can keep this call from running.
    clock.delayCall(owner, 0.1, [] { ADD_FAILURE() << "not purged"; });
    GameSlotMachine().garbageCollect();
    advance(0.2);

    launch({{1, "A weekend away"}});
    tapObject("lever");
    advance(0.2);
    show(Screen::GAME_SLOT_MACHINE_COMPLETE);
    // Leaves time for reel stops to be heard if the spin were still going on.
    advance(15);
    EXPECT_THAT(sounds(), ElementsAre("(song_slot_machine_ambience)", "lever_pull", "(reel_spin)"));
    EXPECT_EQ(games().loadCurrentGameResultSlotMachine(), LAUNCHED);
}

} // namespace
} // namespace velmora
