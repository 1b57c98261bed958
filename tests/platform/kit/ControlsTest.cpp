/*
 * Plays touches, wheel turns and keys against a scroll container, text inputs and drawers placed
 * on a stage, then reads back positions, texts and pixels. The fixture supplies the root, fingers,
 * stage and clock that the tests share. Waits let real time pass, while advancing or purging the
 * clock acts on it directly. Inputs get their focus only after the stage has become active.
 */
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "platform/kit/Drawers.h"
#include "platform/kit/ScrollContainer.h"
#include "platform/kit/TextInput.h"
#include "support/ShownText.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QTest>

namespace velmora {
namespace {

using Controls = StageTest;
using namespace std::chrono_literals;

TEST_F(Controls, ADragScrollsInsteadOfTappingAndOnlyWhereNothingCoversIt)
{
    auto& list = root.add<ScrollContainer>(375, 400);
    auto& row = list.content().add<Quad>(375, 2000, 0);
    int taps = 0;
    onTap(row, {}, [&] { ++taps; });

    // This tap proves that the row reacts, so a count still at 1 after the drag means that the
    // drag added none.
    fingers.tap({100, 100});
    fingers.drag({100, 350}, {100, 100});
    EXPECT_EQ(taps, 1);
    const double dragged = list.scrollPosition();
    EXPECT_GT(dragged, 120);

    // Added after the list, the cover lies over it and takes the same drag, so the position must
    // stay exactly where it was.
    auto& cover = root.add<Hotspot>(375, 600);
    fingers.drag({100, 350}, {100, 100});
    EXPECT_EQ(list.scrollPosition(), dragged);
    cover.dispose();

    // The pixel delta is empty, so the scroll has to come from the angle delta alone; -120 is one
    // notch downwards.
    QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    wheel.setTimestamp(1'000'000);
    QCoreApplication::sendEvent(&stage, &wheel);
    EXPECT_TRUE(waitUntil([&] { return list.scrollPosition() > dragged + 20; }));

    // Far too large a target is clamped to content height less view height: 2000 - 400 = 1600.
    list.scrollTo(1e9);
    EXPECT_EQ(list.scrollPosition(), 1600);
}

TEST_F(Controls, AFlingCarriesOnUntilATouchStopsItAndTheBarShowsOnlyWhileScrolling)
{
    auto& list = root.add<ScrollContainer>(375, 400);
    auto& row = list.content().add<Quad>(375, 8000, 0xFFFFFF);
    int taps = 0;
    onTap(row, {}, [&] { ++taps; });
    // The row is plain white, so another colour 4 units from the right edge can only be the bar.
    const auto barShows = [&] { return pixel(371, 20) != 0xFFFFFFU; };
    EXPECT_FALSE(barShows());

    fingers.press({100, 380});
    // The steps grow from 50 to 80 to 100 units at short intervals, so the finger is still moving
    // fast when it lifts.
    for (const int y : {330, 250, 150}) {
        waitFor(5ms);
        fingers.move({100, double(y)});
    }
    fingers.release({100, 150});
    const double lifted = list.scrollPosition();
    // The finger is already up, so these further 100 units can only come from the fling.
    ASSERT_TRUE(waitUntil([&] { return list.scrollPosition() > lifted + 100; }));
    // The touch that halts a fling must not also count as a tap on the row, hence zero taps below.
    fingers.tap({100, 200});
    const double stopped = list.scrollPosition();
    waitFor(100ms);
    EXPECT_EQ(list.scrollPosition(), stopped);
    EXPECT_EQ(taps, 0);

    list.scrollTo(0);
    EXPECT_TRUE(barShows());
    clock.advance(1);
    EXPECT_FALSE(barShows());
}

TEST_F(Controls, AnInputTakesComposedTextAndMasksAPassword)
{
    root.add<Quad>(375, 600, 0xFFFFFF);
    auto& secret =
        root.add<TextInput>(300, 50, TextFormat{Font::Regular, 30, 0x000000}, TextInput::Kind::Password);
    secret.setPrompt("Secret", {});
    ASSERT_TRUE(waitUntil([&] { return stage.isActive(); }));
    fingers.tap({100, 25});
    ASSERT_NE(stage.activeFocusItem(), nullptr);

    // Text still being composed is not committed, yet it must already hide the prompt.
    QInputMethodEvent composing("\u00E9", {});
    QCoreApplication::sendEvent(stage.activeFocusItem(), &composing);
    EXPECT_TRUE(textsOf(root).isEmpty());
    QInputMethodEvent committed;
    committed.setCommitString("\u00E9t\u00E9");
    QCoreApplication::sendEvent(stage.activeFocusItem(), &committed);
    fingers.type("x");

    EXPECT_EQ(secret.text(), "\u00E9t\u00E9x");
    const QString shown = stage.activeFocusItem()->property("displayText").toString();
    // Three committed characters and one typed make four bullets.
    EXPECT_EQ(shown, QString(4, QChar(0x2022)));
}

TEST_F(Controls, InputsTakeTypingPastingAndTabAndShowTheirPromptWhileEmpty)
{
    root.add<Quad>(375, 600, 0xFFFFFF);
    auto& name = root.add<TextInput>(300, 50, TextFormat());
    auto& secret = root.addAt<TextInput>(0, 100, 300, 50, TextFormat(), TextInput::Kind::Password);
    name.setPrompt("Name", {});
    secret.setPrompt("Secret", {});
    std::vector<bool> focus;
    secret.focused.connect(owner, [&](bool has) { focus.push_back(has); });
    ASSERT_TRUE(waitUntil([&] { return stage.isActive(); }));

    fingers.tap({100, 25});
    fingers.type("kim");
    EXPECT_EQ(textsOf(root), QStringList("Secret"));
    fingers.pressKey(Qt::Key_Tab);
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keySequence(&stage, QKeySequence::Paste);
    // This point lies below both inputs, which end at 50 and 150, so the focus leaves and the next
    // typing reaches neither.
    fingers.tap({100, 400});
    fingers.type("lost");

    EXPECT_EQ(name.text(), "kim");
    EXPECT_EQ(secret.text(), "pasted");
    EXPECT_EQ(focus, std::vector({true, false}));
}

TEST_F(Controls, ADrawerFollowsTheActiveScreensToggleAndOutlastsAPurge)
{
    ScreenControl first, second, menu(200, 600);
    menu.add<Quad>(200, 600, 0xFF0000);
    auto& drawers = root.add<Drawers>(QSizeF(375, 600), "right", "bottom");
    drawers.navigator().addScreen("first", first, {{"next", "second"}, {"away", "nowhere"}});
    drawers.navigator().addScreen("second", second, {});
    drawers.navigator().showScreen("first");
    // No drawer is set yet and "nowhere" was never added as a screen; neither signal may upset the
    // step to the second screen.
    first.raise("right");
    first.raise("away");
    first.raise("next");
    drawers.setRightDrawer(menu);
    // The first screen is no longer the active one, so its toggle must be ignored even though a
    // drawer now exists.
    first.raise("right");
    EXPECT_FALSE(drawers.isRightDrawerOpen());

    for (const bool bySwipe : {false, true}) {
        second.raise("right");
        clock.purge();
        clock.advance(1);
        // A menu 200 wide at the right of 375 starts at 175, so 176 is just inside its edge.
        EXPECT_EQ(pixel(176, 300), 0xFF0000U);

        bySwipe ? fingers.drag({200, 300}, {350, 300}) : fingers.tap({50, 300});
        clock.advance(0.1);
        // While it slides shut the drawer still counts as open; it reports closed only once the
        // movement is over.
        EXPECT_TRUE(drawers.isRightDrawerOpen());
        clock.advance(1);
        EXPECT_FALSE(drawers.isRightDrawerOpen());
    }
}

} // namespace
} // namespace velmora
