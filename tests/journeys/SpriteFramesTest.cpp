#include "ScreenClasses.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/kit/Drawers.h"
#include "screens/BaseScreen.h"
#include "support/AppTest.h"
#include "support/ScreenWalk.h"
#include "ui/RenderSprite.h"

#include <set>

namespace velmora {
namespace {

using standin::accounts::salesExecutive;

/// Walks every screen on a stage of the given size, at the density that the process was started with (see
/// tests/CMakeLists.txt), and looks at every frame of the sprite sheet on display.
class SpriteFrames : public AppTest, public testing::WithParamInterface<QSize>
{
protected:
    void SetUp() override { m_phone = {.size = GetParam()}; }

    /// Starts the app and waits until the frames of its sprite sheet have kept what they keep.
    void startReduced(bool signedIn)
    {
        signedIn ? startSignedIn(salesExecutive, m_phone) : start(m_phone);
        ASSERT_TRUE(waitUntil([] { return !app().getSpriteSheetManager()->isReducing(); }));
        m_visited.insert(screen());
        look(screen());
    }

    void visit(const QStringList& ids)
    {
        for (const QString& id : ids) {
            show(id);
            m_visited.insert(id);
            look(id);
        }
    }

    /// Lets the screen settle, then records each frame on display that holds fewer pixels than it covers on
    /// the screen, wherever the sheet has that many. A screen may settle on an alert, which is then closed.
    void look(const QString& where)
    {
        EXPECT_TRUE(waitUntil([&] {
            return (dialog().isEmpty() || dialog() == "alert") && !shows("Loading...")
                   && !shows("loading...");
        })) << where.toStdString();
        advance(1);
        lookInto(*stage().contentItem(), where);
        if (dialog() == "alert")
            tap("OK");
    }

    void walkSignedIn()
    {
        visit({Screen::BRAND, Screen::HOME});
        Drawers& drawers = *app().getDrawerRef();
        drawers.toggleRightDrawer();
        m_visited.insert(Screen::SUB_MENU);
        look("the drawer menu");
        drawers.closeDrawers();
        drawers.toggleBottomDrawer();
        m_visited.insert(Screen::CONTENT_OVERLAY);
        look("the alerts");
        drawers.closeDrawers();

        visit({Screen::NEWS, Screen::LEARNING, Screen::CAMPAIGN_SELECTION});
        screenWalk::chooseContent();
        visit(screenWalk::SIGNED_IN);

        screenWalk::finishGames();
        visit({Screen::PLAY_SPIN_TO_WIN, Screen::PLAY_HISTORY_SPIN_TO_WIN, Screen::PLAY_CREDITS_SPIN_TO_WIN,
               Screen::GAME_SLOT_MACHINE, Screen::GAME_SLOT_MACHINE_COMPLETE,
               Screen::GAME_SLOT_MACHINE_SUBMIT, Screen::PLAY_RUSH_HOUR, Screen::PLAY_HISTORY_RUSH_HOUR,
               Screen::PLAY_CREDITS_RUSH_HOUR, Screen::GAME_LANE_SWITCH_COMPLETE, Screen::GAME_LANE_SWITCH,
               Screen::GAME_LANE_SWITCH_SUBMIT});

        app().setUserModuleQuestionAnswers({{.id = 1}});
        visit({Screen::MODULE_SUBMIT, Screen::REFRESH, Screen::CHECK_UPDATE, Screen::INIT_APP});
        // Home shows the badge of the brand in use.
        for (const int brandID : salesExecutive.brandIds) {
            app().setSelectedBrandID(brandID);
            visit({Screen::HOME});
        }
    }

    /// The screens that no visit reached.
    [[nodiscard]] QStringList unvisited() const
    {
        QStringList missed;
        for (const auto& [id, screen] : makeScreens()) {
            if (!m_visited.contains(id))
                missed << id;
        }
        return missed;
    }

    /// The frames of the sheet that no screen showed.
    [[nodiscard]] QStringList unseen() const
    {
        QStringList missed;
        for (const QString& frame : app().getSpriteSheetManager()->textureNames()) {
            if (!m_seen.contains(frame))
                missed << frame;
        }
        return missed;
    }

    /// "FRAME on WHERE: HELD for COVERED" for each frame shown from too few pixels.
    QStringList starved;

private:
    /// A composed control shows its parts in one picture of its own, whose area `sprite` tells.
    void lookInto(const QQuickItem& item, const QString& where, const RenderSprite* sprite = nullptr)
    {
        if (!item.isVisible())
            return;
        const auto* object = qobject_cast<const DisplayObject*>(&item);
        if (const auto* image = dynamic_cast<const Image*>(object)) {
            const QRectF area = image->boundingRect();
            lookAt(*image, where,
                   sprite ? sprite->mapRectToScene(image->mapRectToItem(&sprite->content(), area))
                          : image->mapRectToScene(area));
        }
        if (const auto* composed = dynamic_cast<const RenderSprite*>(object))
            lookInto(composed->content(), where, composed);
        for (const QQuickItem* child : item.childItems())
            lookInto(*child, where, sprite);
    }

    void lookAt(const Image& image, const QString& where, const QRectF& onStage)
    {
        const AssetStore& sheet = *app().getSpriteSheetManager();
        const QStringList names = sheet.textureNames();
        const auto name = std::ranges::find_if(
            names, [&](const QString& frame) { return sheet.getTexture(frame) == image.texture(); });
        if (name == names.end())
            return;
        m_seen.insert(*name);
        const Texture& frame = image.texture();
        const QSizeF covered = onStage.size() * pixelDensity();
        // As a leaf asks for them, and as many as the sheet has: one that it drew smaller is enlarged anyway.
        const QSize needed =
            QSize(int(covered.width() + 0.5), int(covered.height() + 0.5)).boundedTo(frame.size().toSize());
        const QSize held = frame.pixels();
        if (held.width() < needed.width() || held.height() < needed.height())
            starved << QString("%1 on %2: %3x%4 for %5x%6")
                           .arg(*name, where)
                           .arg(held.width())
                           .arg(held.height())
                           .arg(covered.width(), 0, 'f', 1)
                           .arg(covered.height(), 0, 'f', 1);
    }

    Phone m_phone;
    std::set<QString> m_visited;
    std::set<QString> m_seen;
};

TEST_P(SpriteFrames, EveryScreenShowsEachFrameFromAtLeastThePixelsItCovers)
{
    startReduced(false);
    visit({Screen::RECOVER_PASSWORD, Screen::LOGIN});
    startReduced(true);
    walkSignedIn();

    // A screen that is not walked here could enlarge a frame unseen, and a frame that is never seen is not
    // checked.
    EXPECT_THAT(unvisited(), testing::IsEmpty());
    EXPECT_THAT(unseen(), testing::IsEmpty());
    EXPECT_THAT(starved, testing::IsEmpty());
}

// The small phone, a smaller one, a tall one of the design's width, and one whose ratio to the design is odd.
INSTANTIATE_TEST_SUITE_P(
    Stages, SpriteFrames,
    testing::Values(QSize(540, 960), QSize(450, 800), QSize(1080, 2340), QSize(613, 1091)),
    [](const auto& stage) {
        return QString("%1x%2").arg(stage.param.width()).arg(stage.param.height()).toStdString();
    });

} // namespace
} // namespace velmora
