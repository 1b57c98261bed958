#pragma once

#include "platform/core/FrameClock.h"
#include "platform/display/Stage.h"
#include "support/Fingers.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace velmora {

/// An empty window, 375 pixels wide so that a point is a pixel, with a clock that the test advances.
class StageTest : public testing::Test
{
protected:
    explicit StageTest(QSize window = {375, 600}, QSize widestShape = {})
        : stage(window, widestShape)
    {}

    ~StageTest() override
    {
        // A web page closes a moment after it leaves, and must have closed before the stage goes.
        if (!stage.nativeLayer().childItems().isEmpty()) {
            root.disposeChildren();
            EXPECT_TRUE(pagesHaveClosed());
        }
    }

    void SetUp() override
    {
        stage.show();
        stage.requestActivate();
        ASSERT_TRUE(waitUntil([&] { return stage.isExposed(); }));
    }

    [[nodiscard]] QRgb pixel(int x, int y)
    {
        return stage.grabWindow().pixel(QPoint(x, y) * stage.devicePixelRatio()) & RGB_MASK;
    }

    FrameClock clock;
    Stage stage;
    DisplayObject& root = stage.content();
    Fingers fingers{stage};
    Lifetime owner;
};

} // namespace velmora
