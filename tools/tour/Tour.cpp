// Saves a picture of every screen, for two brands and two phones, in the folder VELMORA_SCREENSHOTS.

#include "constants/BrandID.h"
#include "standin/DemoContent.h"
#include "support/AppTest.h"
#include "support/ScreenWalk.h"

#include <QPainter>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Both tests drive the app through walkThrough(), which photographs the signed-out screens first
// and then signs in for the rest. Every picture's name starts with m_prefix, which keeps phones
// and brands apart and lets saveStrip() find the files again.
class Tour : public AppTest
{
protected:
    void walkThrough(const Phone& phone, int brandID)
    {
        // The README's pictures change only when the app does, not with the dates of the demo's news.
        standin::pinToday(QDate(2026, 12, 29));
        // Set before the first visit, since save() uses it. A phone 1080 wide gives names that
        // start with "1080-brand".
        m_prefix = QString("%1-brand%2-").arg(phone.size.width()).arg(brandID);
        // A test walks twice, so the second walk must not begin with the secret of the first.
        protectedStorage.secret.clear();
        start(phone);
        visit({Screen::RECOVER_PASSWORD, Screen::LOGIN});
        startSignedIn(standin::accounts::salesExecutive, phone, brandID);
        visit({Screen::BRAND, Screen::HOME});
        lookAtOverlays();

        visit({Screen::NEWS, Screen::LEARNING, Screen::CAMPAIGN_SELECTION});
        screenWalk::chooseContent();
        visit(screenWalk::SIGNED_IN);
        lookAtGames();
    }

    /// The pictures of the given names, side by side.
    void saveStrip(const QStringList& names, const QString& file)
    {
        constexpr QSize CELL(270, 480);
        constexpr int GAP = 12;
        // One gap precedes each cell and one closes the row: six names give 282 * 6 + 12 = 1704 by
        // 504 pixels.
        QImage strip((CELL.width() + GAP) * int(names.size()) + GAP, CELL.height() + 2 * GAP,
                     QImage::Format_RGB32);
        strip.fill(0xD9DCE1);
        QPainter painter(&strip);
        for (int index = 0; index < names.size(); ++index) {
            // The prefix is still that of the latest walkThrough(), so the strip shows the brand
            // walked last and can only be made after a walk.
            const QImage picture(folder() + m_prefix + names[index] + ".png");
            painter.drawImage(GAP + index * (CELL.width() + GAP), GAP,
                              picture.scaled(CELL, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        painter.end();
        strip.save(folder() + file);
    }

private:
    static QString folder() { return qEnvironmentVariable("VELMORA_SCREENSHOTS") + '/'; }

    void visit(const QStringList& ids)
    {
        for (const QString& id : ids) {
            show(id);
            // A time-out marks the test as failed but does not stop it: the picture is still taken
            // and the walk goes on.
            EXPECT_TRUE(waitUntil(
                [&] { return dialog().isEmpty() && !shows("Loading...") && !shows("loading..."); }));
            // The part after the last dot, in lower case, becomes the file name, and saveStrip()
            // is given names of this form.
            save(id.section('.', -1).toLower());
        }
    }

    void save(const QString& name)
    {
        advance(1);
        waitFor(400ms); // for remote pictures, and a page's first frame
        screenshot(m_prefix + name);
    }

    // Expects the home screen. Answering "No" to the log-out alert keeps the session for the
    // screens that follow.
    void lookAtOverlays()
    {
        tapObject("drawerButton");
        save("menu");
        tap("LOG OUT");
        save("alert");
        tap("No");
        tap("New\nAlerts");
        save("overlay");
        tapObject("closeOverlay");
        advance(1);
    }

    void lookAtGames()
    {
        screenWalk::finishGames();
        // GAME_LANE_SWITCH has to come last, because the tap below is meant for the game that is
        // then on the screen.
        visit({Screen::PLAY_SPIN_TO_WIN, Screen::PLAY_HISTORY_SPIN_TO_WIN, Screen::PLAY_CREDITS_SPIN_TO_WIN,
               Screen::GAME_SLOT_MACHINE, Screen::GAME_SLOT_MACHINE_COMPLETE, Screen::PLAY_RUSH_HOUR,
               Screen::PLAY_HISTORY_RUSH_HOUR, Screen::PLAY_CREDITS_RUSH_HOUR,
               Screen::GAME_LANE_SWITCH_COMPLETE, Screen::GAME_LANE_SWITCH});
        fingers().tap({10, 400});
        advance(0.9);
        // save() advances by 1 more, so the picture shows the game 1.9 after the tap.
        save("driving");
    }

    QString m_prefix;
};

TEST_F(Tour, SmallPhone)
{
    walkThrough({}, BrandID::BRENMOR);
    walkThrough({}, BrandID::MARLO);
    // Made of the MARLO pictures, as that walk came second.
    saveStrip({"login", "home", "news", "module", "play_rush_hour", "driving"}, "strip.png");
}

TEST_F(Tour, TallPhoneWithANotch)
{
    for (const int brandID : {BrandID::BRENMOR, BrandID::MARLO})
        walkThrough({.size = {1080, 2340}, .notch = 100}, brandID);
}

} // namespace
} // namespace velmora
