/*
 * Sends touches and mouse clicks to a stage and records which objects hear them. A press picks its
 * object by position, and the later steps of that touch stay with that object wherever the finger
 * goes, bubbling to its parents. The tests write what they hear into a string, so that order and
 * absence both show. The last one uses a window wider than the stage, where positions need an
 * offset.
 */
#include "platform/display/Quad.h"
#include "platform/display/Tap.h"
#include "support/StageTest.h"

#include <QTest>

namespace velmora {
namespace {

class Touches : public StageTest
{
protected:
    /// Writes the object's name and the phase's initial for each step that it hears.
    void record(DisplayObject& object, char name)
    {
        // The phase is an index into the four letters, so they must keep the order of the enum's
        // values.
        object.onTouch([this, name](const Touch& touch) { heard += {name, "BMEC"[int(touch.phase)], ' '}; });
    }

    std::string heard;
};

TEST_F(Touches, GoToTheTopmostVisibleTouchableLeafAndBubble)
{
    auto& group = root.add<DisplayObject>();
    record(group, 'g');
    record(group.add<Quad>(100, 100, 0), 'a');
    auto& clear = group.add<Quad>(100, 100, 0);
    clear.setOpacity(0);
    record(clear, 'b');
    group.add<Quad>(100, 100, 0).setVisible(false);
    group.add<Quad>(100, 100, 0).setTouchable(false);
    // The mask's child covers the touched point, but the mask cuts it off at 10 x 10. With the
    // hidden and the untouchable quad out as well, 'b' is the topmost left, and it counts even at
    // opacity 0.
    group.add<Mask>(10, 10).add<Quad>(100, 100, 0);

    fingers.press({50, 50});
    fingers.move({300, 300});
    fingers.release({300, 300});
    EXPECT_EQ(heard, "bB gB bM gM bE gE ");
}

TEST_F(Touches, EachFingerAndTheMouseKeepTheirOwnObject)
{
    record(root.add<Hotspot>(100, 100), 'l');
    record(root.addAt<Hotspot>(200, 0, 100, 100), 'r');

    fingers.press({50, 50}, 0);
    fingers.press({250, 50}, 1);
    // Each finger comes up over the other's object, yet 'l' and 'r' hear the end of the touch that
    // began on them. The right button adds nothing.
    fingers.release({250, 50}, 0);
    fingers.release({50, 50}, 1);
    QTest::mouseClick(&stage, Qt::RightButton, {}, {50, 50});
    QTest::mouseClick(&stage, Qt::LeftButton, {}, {250, 50});
    EXPECT_EQ(heard, "lB rB lE rE rB rE ");
}

TEST_F(Touches, AnObjectMayBeDisposedInsideItsOwnHandler)
{
    auto& group = root.add<DisplayObject>();
    auto& button = group.add<Hotspot>(100, 100);
    const QPointer<DisplayObject> watched = &button;
    // Disposes the parent while the button's own touch is being delivered. The recorders on both
    // must then stay silent, for this press and for the release.
    onTouchBegin(button, [&] { group.dispose(); });
    record(button, 'b');
    record(group, 'g');

    fingers.press({50, 50});
    ASSERT_TRUE(waitUntil([&] { return !watched; }));
    fingers.release({50, 50});
    EXPECT_EQ(heard, "");
}

TEST_F(Touches, ATapEndsWithinItsToleranceOnEachAxisAndInsideItsArea)
{
    auto& button = root.addAt<Hotspot>(100, 100, 200, 100);
    int taps = 0;
    onTap(button, {.tolerance = 25, .area = &button}, [&] { ++taps; });

    // The tolerance holds for each axis alone: 25 on both passes, though the distance is about 35,
    // and 26 on one fails. In the last two cases one end lies at x 95, outside the button, which
    // starts at 100. The far move in between does no harm.
    const struct {
        QPointF from, to;
        int taps;
    } cases[] = {
        {{150, 150}, {175, 125}, 1}, {{150, 150}, {176, 150}, 0}, {{150, 150}, {150, 124}, 0},
        {{105, 150}, {95, 150}, 0},  {{95, 150}, {105, 150}, 0},
    };
    for (const auto& touch : cases) {
        taps = 0;
        fingers.press(touch.from);
        fingers.move({370, 590});
        fingers.release(touch.to);
        EXPECT_EQ(taps, touch.taps) << touch.to.x() << ',' << touch.to.y();
    }
}

/// 600 x 400 is wider than 9:16, so the stage is 225 x 400, from x 187.
class WideWindow : public StageTest
{
protected:
    WideWindow()
        : StageTest({600, 400}, {9, 16})
    {}
};

TEST_F(WideWindow, ShowsTheStageInItsMiddleAndOnlyTheStageTakesTouches)
{
    constexpr QRgb GROUND = 0x202020;
    EXPECT_EQ(stage.stageSize(), QSize(225, 400));
    EXPECT_EQ(root.mapToScene({0, 0}), QPointF(187, 0));

    std::string heard;
    // Reaches past the stage on both sides, so the ground's pixels and touches show whether it is
    // cut off at the edges.
    auto& wide = root.addAt<Quad>(-100, 0, 1000, 400, 0xFF0000);
    wide.onTouch([&](const Touch& touch) { heard += {'w', "BMEC"[int(touch.phase)], ' '}; });
    auto& leaf = root.addAt<Quad>(10, 20, 30, 30, 0x0000FF);
    QPointF where;
    leaf.onTouch([&](const Touch& touch) { where = leaf.mapFromScene(touch.position); });

    // The first two points lie one pixel outside the stage, which covers x 187 to 411. The third
    // would hit the small leaf if the stage's offset were forgotten.
    for (const QPointF beside : {QPointF(186, 200), QPointF(412, 200), QPointF(20, 30)}) {
        fingers.tap(beside);
        QTest::mouseClick(&stage, Qt::LeftButton, {}, beside.toPoint());
    }
    EXPECT_EQ(heard, "");
    EXPECT_EQ(pixel(186, 200), GROUND);
    EXPECT_EQ(pixel(187, 200), 0xFF0000U);
    EXPECT_EQ(pixel(411, 200), 0xFF0000U);
    EXPECT_EQ(pixel(412, 200), GROUND);

    fingers.press({187 + 15, 25});
    fingers.release({187 + 39, 49});
    // The release is at (39, 49) on the stage, and the leaf starts at (10, 20), which leaves (29,
    // 29).
    EXPECT_EQ(where, QPointF(29, 29));
    fingers.tap({187, 200});
    EXPECT_EQ(heard, "wB wE ");
}

} // namespace
} // namespace velmora
