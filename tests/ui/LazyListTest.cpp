/*
 * These tests check that a list builds row objects only near the visible window and keeps the
 * scroll position valid when its rows change. The fixture puts the list in a scroll container and
 * counts builder calls in `built`; each row shows its index, so the texts tell which rows exist.
 */
#include "ui/LazyList.h"

#include "platform/kit/ScrollContainer.h"
#include "platform/text/TextField.h"
#include "support/ShownText.h"
#include "support/StageTest.h"

namespace velmora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window 100 high onto a list that starts at 30, with a row every 100.
class LazyListTest : public StageTest
{
protected:
    void fill(int count)
    {
        list.setRows(std::vector<double>(count, 90), [this](int index) {
            ++built;
            return std::make_unique<TextField>(375, 90, QString::number(index), TextFormat());
        });
    }

    ScrollContainer& scroller = root.add<ScrollContainer>(375, 100);
    LazyList& list = scroller.content().addAt<LazyList>(0, 30, scroller, 10);
    int built = 0;
};

TEST_F(LazyListTest, OnlyTheRowsNearTheWindowExist)
{
    fill(500);
    // The gap follows each row but the last: 30 + 50000 - 10 = 50020.
    EXPECT_EQ(scroller.contentLength(), 30 + 500 * 100 - 10);
    EXPECT_THAT(textsOf(list), ElementsAre("0", "1"));

    scroller.scrollTo(30 + 250 * 100);
    EXPECT_THAT(textsOf(list), ElementsAre("249", "250", "251"));
    EXPECT_EQ(findText(list, "250")->top(), 0);

    for (const int row : {251, 250, 251, 250})
        scroller.scrollTo(30 + row * 100);
    // The six are rows 0, 1, 249, 250 and 251, then 252 on the first move to 251.
    EXPECT_EQ(built, 6) << "a small scroll to and fro builds nothing twice";
}

TEST_F(LazyListTest, AShorterListPullsTheWindowBackOntoItsRows)
{
    fill(500);
    scroller.scrollTo(20000);

    fill(3);
    // Three rows make the content 320 long, so the window can start no lower than 220, where row 2
    // spans 230 to 320.
    EXPECT_THAT(textsOf(list), ElementsAre("1", "2"));
    EXPECT_EQ(findText(list, "2")->bottom(), 100);

    fill(0);
    EXPECT_THAT(textsOf(list), IsEmpty());
    EXPECT_EQ(scroller.scrollPosition(), 0);
}

} // namespace

} // namespace velmora
