#include "embeddedContent/SoundEffects.h"
#include "platform/assets/AssetStore.h"
#include "platform/particles/ParticleSystem.h"
#include "screens/game/slotMachine/GameSlotMachine.h"
#include "state/GameController.h"
#include "support/AppTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class SlotMachine : public AppTest
{
protected:
    static GameController& game() { return GameController::getInstance(); }

    /// Enters the game as the hub does after a launch.
    void launch(std::vector<SpinVO> spins)
    {
        game().setGameDataSlotMachineSpin({{std::move(spins)}});
        game().setCurrentGameResultSlotMachine(LAUNCHED);
        game().saveCurrentGameResultSlotMachine(LAUNCHED);
        show(Screen::GAME_SLOT_MACHINE);
    }

    /// The sounds begun so far; one that was stopped is in brackets.
    QStringList sounds() const
    {
        QStringList names;
        for (const FakeAudio::Played& played : audio.played) {
            for (const QString name : SoundEffects::all) {
                if (app().getSoundManager()->getSound(name).encoded() == played.sound.encoded())
                    names.append(played.stopped ? '(' + name + ')' : name);
            }
        }
        return names;
    }

    void spinUntilSettled()
    {
        const qsizetype before = sounds().count("reel3_stop");
        tapObject("lever");
        for (int quarter = 0; quarter < 100 && sounds().count("reel3_stop") == before; ++quarter)
            advance(0.25);
    }

    void spinAndAccept()
    {
        spinUntilSettled();
        advance(2);
        tapObject("okayButton");
    }

    static std::size_t confettiInFlight()
    {
        const QQuickItem* shown = app().getScreenNavigator()->childItems().constFirst();
        return static_cast<ParticleSystem*>(shown->findChild<QQuickItem*>("confetti2"))
            ->emitter()
            .particles()
            .size();
    }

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
    spinUntilSettled();
    EXPECT_THAT(sounds(), ElementsAre("song_slot_machine_ambience", "lever_pull", "(reel_spin)", "reel1_stop",
                                      "reel2_stop", "reel3_stop"));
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
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), LAUNCHED);

    spinAndAccept();
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(game().getCurrentGameResultSlotMachine(), COMPLETED);
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), COMPLETED);
    EXPECT_EQ(sounds().first(), "(song_slot_machine_ambience)");
    EXPECT_TRUE(keepAwake.enabled);
}

using SlotMachineDrawing = SlotMachine;

TEST_F(SlotMachineDrawing, TheWindowShowsTheGrantedSymbolsOnTheirSideAndNothingOutsideTheReels)
{
    startSignedIn();
    GameConfigVO config = *game().getGameConfig();
    const auto paint = [&](ImageItem& item, const QColor& colour, QSize size = {16, 16}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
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
    game().setGameConfig(config);

    launch({{4, "Three bells"}});
    spinUntilSettled();
    // The windows reach from 170 to 370 down the landscape area, which is from right to left on the stage.
    const QImage window = stage().grabWindow().scaled(stage().size());
    for (const int y : {150, 300, 450}) {
        std::vector<QRgb> across;
        for (const int x : {372, 368, 322, 318, 222, 218, 172, 168})
            across.push_back(window.pixel(x, y) & RGB_MASK);
        EXPECT_THAT(across, ElementsAre(0, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF, 0x0000FF, 0))
            << y;
    }
}

TEST_F(SlotMachine, APlayThatCannotBeShownGoesStraightToItsResult)
{
    startSignedIn();
    launch({});
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), COMPLETED);

    EXPECT_TRUE(GameSlotMachine::canBeLaidOut());
    GameConfigVO config = *game().getGameConfig();
    config.sm_gameOkaybutton.filename = "missing";
    game().setGameConfig(config);
    EXPECT_FALSE(GameSlotMachine::canBeLaidOut());
    launch({{1, "A weekend away"}});
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), COMPLETED);
}

TEST_F(SlotMachine, WithoutAPendingResultTheEndStoresNothing)
{
    startSignedIn();
    game().setGameDataSlotMachineSpin({{std::vector<SpinVO>{{0, "Nothing"}}}});
    show(Screen::GAME_SLOT_MACHINE);
    spinAndAccept();
    EXPECT_EQ(screen(), Screen::GAME_SLOT_MACHINE_COMPLETE);
    EXPECT_FALSE(game().loadCurrentGameResultSlotMachine());
}

TEST_F(SlotMachine, ReleasingTheScreenSilencesItAndPurgesTheClockEvenIfItWasNeverEntered)
{
    startSignedIn();
    Lifetime owner;
    clock.delayCall(owner, 0.1, [] { ADD_FAILURE() << "not purged"; });
    GameSlotMachine().garbageCollect();
    advance(0.2);

    launch({{1, "A weekend away"}});
    tapObject("lever");
    advance(0.2);
    show(Screen::GAME_SLOT_MACHINE_COMPLETE);
    advance(15);
    EXPECT_THAT(sounds(), ElementsAre("(song_slot_machine_ambience)", "lever_pull", "(reel_spin)"));
    EXPECT_EQ(game().loadCurrentGameResultSlotMachine(), LAUNCHED);
}

} // namespace
} // namespace velmora
