#include "ScreenClasses.h"
#include "embeddedContent/EmbeddedAssets.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/kit/Drawers.h"
#include "platform/kit/ImageLoader.h"
#include "platform/storage/PackedImage.h"
#include "screens/BaseScreen.h"
#include "support/AppTest.h"
#include "support/ScreenWalk.h"
#include "ui/RenderSprite.h"

#include <set>

namespace velmora {
namespace {

using standin::accounts::salesExecutive;

/// Where on a screen, in device pixels, frames of the sprite sheet lie, and what the screen drew there.
struct Look {
    QRegion frames;
    /// The rectangle around them, with nothing but them; packed, since a walk sees many large screens.
    PackedImage drawn;
};

/// The device pixels that lie wholly inside `area` on the stage. A pixel that it covers only in part shows
/// what lies beside it too.
QRect wholePixelsOf(const QRectF& area)
{
    constexpr qreal ROUNDING = 1e-6; // so that an edge on a pixel's border stays there
    const QRectF pixels(area.topLeft() * pixelDensity(), area.size() * pixelDensity());
    return QRect(QPoint(int(std::ceil(pixels.left() - ROUNDING)), int(std::ceil(pixels.top() - ROUNDING))),
                 QPoint(int(std::floor(pixels.right() + ROUNDING)) - 1,
                        int(std::floor(pixels.bottom() + ROUNDING)) - 1));
}

/// What `drawn` shows in `area`, within the rectangle around it.
QImage onlyIn(const QImage& drawn, const QRegion& area)
{
    QImage only(area.boundingRect().size(), QImage::Format_ARGB32);
    only.fill(0);
    for (const QRect& part : area) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y)) + part.left();
            std::copy(from, from + part.width(),
                      reinterpret_cast<QRgb*>(only.scanLine(y - area.boundingRect().top()))
                          + (part.left() - area.boundingRect().left()));
        }
    }
    return only;
}

/// Walks every screen on a stage of the given size, at the density that the process was started with (see
/// tests/CMakeLists.txt), once with the frames of the sprite sheet packed, as the app keeps them, and once
/// with frames taken anew from the whole sheet.
class SpriteFrames : public AppTest, public testing::WithParamInterface<QSize>
{
protected:
    enum class Frames { Packed, Whole };

    /// What each screen looks like, by where it was seen.
    std::map<QString, Look> walk(Frames frames)
    {
        // Both walks meet the same chances.
        const Random chances{7};
        m_frames = frames;
        m_looks.clear();
        startSignedIn(salesExecutive, {.size = GetParam()});
        unseen.clear();
        for (const QString& frame : app().getSpriteSheetManager()->textureNames())
            unseen.insert(frame);
        walkSignedIn();
        // Signed out, and so offered the address of the last sign-in, in both walks alike.
        protectedStorage.secret.clear();
        start({.size = GetParam()});
        visit({Screen::RECOVER_PASSWORD, Screen::LOGIN});
        return std::exchange(m_looks, {});
    }

    /// The screens that no walk reached.
    [[nodiscard]] QStringList unvisited() const
    {
        QStringList missed;
        for (const auto& [id, screen] : makeScreens()) {
            if (!m_visited.contains(id))
                missed << id;
        }
        return missed;
    }

    /// The frames of the sheet that no screen showed, and those that were shown but not as the walk wanted.
    std::set<QString> unseen, misheld;

private:
    /// Once the app has packed the frames, and before it builds anything more, the whole sheet replaces them
    /// where the walk wants it.
    void started() override
    {
        AssetStore& store = *app().getSpriteSheetManager();
        ASSERT_TRUE(waitUntil([&] { return !store.isPacking(); }));
        if (m_frames == Frames::Packed)
            return;
        AssetStore sheet;
        EmbeddedAssets::enqueueSpriteSheet(sheet);
        bool loaded = false;
        sheet.loadQueue({.progress = [](double) {},
                         .error = [](const QString& error) { ADD_FAILURE() << error.toStdString(); },
                         .complete = [&] { loaded = true; }});
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        for (const QString& frame : sheet.textureNames())
            store.addTexture(frame, sheet.getTexture(frame));
    }

    void visit(const QStringList& ids)
    {
        for (const QString& id : ids) {
            show(id);
            look(id);
        }
    }

    /// Lets the screen settle and its remote pictures arrive, then records it. A screen may settle on an
    /// alert, which is then closed.
    void look(const QString& where)
    {
        m_visited.insert(where);
        EXPECT_TRUE(waitUntil([&] {
            return (dialog().isEmpty() || dialog() == "alert") && !shows("Loading...") && !shows("loading...")
                   && picturesHaveArrived(*stage().contentItem());
        })) << where.toStdString();
        advance(1);
        Look& look = m_looks[where];
        const QImage drawn = stage().grabWindow().convertToFormat(QImage::Format_ARGB32);
        lookInto(*stage().contentItem(), look.frames);
        // Where the stage's edge cuts a device pixel, what lies past it shows there too.
        look.frames &= wholePixelsOf({stage().content().mapToScene({}), QSizeF(stage().stageSize())});
        look.drawn = PackedImage(onlyIn(drawn, look.frames));
        if (dialog() == "alert")
            tap("OK");
    }

    static bool picturesHaveArrived(const QQuickItem& item)
    {
        if (dynamic_cast<const ImageLoader*>(qobject_cast<const DisplayObject*>(&item))
            && item.childItems().isEmpty())
            return false;
        return std::ranges::all_of(item.childItems(),
                                   [](const QQuickItem* child) { return picturesHaveArrived(*child); });
    }

    void walkSignedIn()
    {
        visit({Screen::BRAND, Screen::HOME});
        Drawers& drawers = *app().getDrawerRef();
        drawers.toggleRightDrawer();
        look(Screen::SUB_MENU);
        drawers.closeDrawers();
        drawers.toggleBottomDrawer();
        look(Screen::CONTENT_OVERLAY);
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
            show(Screen::HOME);
            look(QString("%1 of brand %2").arg(Screen::HOME).arg(brandID));
        }
    }

    /// A composed control shows its parts in one picture of its own, whose area `sprite` tells.
    void lookInto(const QQuickItem& item, QRegion& frames, const RenderSprite* sprite = nullptr)
    {
        if (!item.isVisible())
            return;
        const auto* object = qobject_cast<const DisplayObject*>(&item);
        if (const auto* image = dynamic_cast<const Image*>(object)) {
            const QRectF area = image->boundingRect();
            const QRectF onStage =
                sprite ? sprite->mapRectToScene(image->mapRectToItem(&sprite->content(), area))
                       : image->mapRectToScene(area);
            if (isFrame(image->texture()))
                frames += wholePixelsOf(onStage);
        }
        if (const auto* composed = dynamic_cast<const RenderSprite*>(object))
            lookInto(composed->content(), frames, composed);
        for (const QQuickItem* child : item.childItems())
            lookInto(*child, frames, sprite);
    }

    bool isFrame(const Texture& texture)
    {
        const AssetStore& sheet = *app().getSpriteSheetManager();
        for (const QString& frame : sheet.textureNames()) {
            if (sheet.getTexture(frame) == texture) {
                unseen.erase(frame);
                if (texture.isPacked() != (m_frames == Frames::Packed))
                    misheld.insert(frame);
                return true;
            }
        }
        return false;
    }

    Frames m_frames = Frames::Packed;
    std::map<QString, Look> m_looks;
    std::set<QString> m_visited;
};

/// For each screen whose frames differ between the two walks, where and how.
QStringList differences(const std::map<QString, Look>& packed, const std::map<QString, Look>& whole)
{
    QStringList found;
    for (const auto& [where, look] : whole) {
        const auto other = packed.find(where);
        if (other == packed.end()) {
            found << where + ": not seen with packed frames";
            continue;
        }
        if (other->second.frames != look.frames) {
            found << where + ": frames in other places";
            continue;
        }
        const QImage mine = look.drawn.unpacked(), theirs = other->second.drawn.unpacked();
        int differing = 0;
        QRect extent;
        for (int y = 0; y < mine.height(); ++y) {
            for (int x = 0; x < mine.width(); ++x) {
                if (mine.pixel(x, y) != theirs.pixel(x, y)) {
                    ++differing;
                    extent |= QRect(x, y, 1, 1);
                }
            }
        }
        if (differing == 0)
            continue;
        extent.translate(look.frames.boundingRect().topLeft());
        found << QString("%1: %2 pixels in %3,%4 %5x%6")
                     .arg(where)
                     .arg(differing)
                     .arg(extent.x())
                     .arg(extent.y())
                     .arg(extent.width())
                     .arg(extent.height());
        // To be looked at side by side.
        if (const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !folder.isEmpty()) {
            mine.save(folder + '/' + where + "-whole.png");
            theirs.save(folder + '/' + where + "-packed.png");
        }
    }
    return found;
}

TEST_P(SpriteFrames, EveryScreenDrawsThemAsFromTheWholeSheet)
{
    const std::map<QString, Look> whole = walk(Frames::Whole);
    EXPECT_THAT(unseen, testing::IsEmpty()) << "shown by no screen";
    const std::map<QString, Look> packed = walk(Frames::Packed);
    EXPECT_THAT(unseen, testing::IsEmpty()) << "shown by no screen";
    EXPECT_THAT(misheld, testing::IsEmpty()) << "not held as the walk wanted";

    // A screen that is not walked here could show a frame unseen.
    EXPECT_THAT(unvisited(), testing::IsEmpty());
    EXPECT_EQ(packed.size(), whole.size());
    EXPECT_THAT(differences(packed, whole), testing::IsEmpty());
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
