#include "platform/display/Quad.h"
#include "platform/web/WebView.h"
#include "standin/StandInServer.h"
#include "support/StageTest.h"

#include <QImage>

#include <cmath>
#include <map>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr QRgb DARK = 0x102030;
constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb PAPER = 0xFFFFFF; // what the stage shows where no screen draws
constexpr QRgb PAGE = 0x00FF00;
constexpr QRgb DRAWER = 0xFF0000;

/// One window, resized through odd and even sizes: some wider than the stage's 9:16, so that the stage stands
/// in the middle of the ground, and some narrower, so that it fills the window. At a fractional density (the
/// ctest entries run this at 1, 1.25, 1.5, 1.75 and 2) the stage's edges then fall at every fraction of a
/// device pixel.
class StageEdges : public StageTest
{
protected:
    StageEdges()
        : StageTest({600, 700}, {9, 16})
    {}

    void resizeTo(QSize window)
    {
        stage.resize(window);
        // The stage and the picture follow when the window system has made the window anew.
        const QSize shape(std::min(window.width(), window.height() * 9 / 16), window.height());
        ASSERT_TRUE(waitUntil([&] {
            return stage.stageSize() == shape
                   && stage.grabWindow().deviceIndependentSize().toSize() == window;
        })) << describe(window).toStdString();
    }

    /// What is wrong with the picture of the window when the stage shows `screen`, or nothing. The stage
    /// starts on a whole device pixel. Where the ground lies beside it, it ends on the last device pixel that
    /// lies wholly on it; where it reaches the window's edge, it ends there.
    [[nodiscard]] QString faultsOf(const QImage& shot, QRgb screen)
    {
        const double density = stage.devicePixelRatio();
        const QRectF area(stage.content().mapToScene({0, 0}), stage.stageSize());
        const auto end = [density](double edge, int window, int pixels) {
            return edge >= window ? pixels : int(std::floor(edge * density + 1e-6));
        };
        const QRect expected(QPoint(qRound(area.left() * density), qRound(area.top() * density)),
                             QPoint(end(area.right(), stage.width(), shot.width()) - 1,
                                    end(area.bottom(), stage.height(), shot.height()) - 1));
        const QRgb ground = stage.color().rgb() & RGB_MASK;

        struct Fault {
            QRect within;
            int pixels = 0;
        };
        std::map<std::pair<QRgb, bool>, Fault> faults; // by the colour seen, and whether on the stage
        for (int y = 0; y < shot.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x) {
                const bool inside = expected.contains(x, y);
                if (const QRgb seen = row[x] & RGB_MASK; seen != (inside ? screen : ground)) {
                    Fault& fault = faults[{seen, inside}];
                    fault.within |= QRect(x, y, 1, 1);
                    ++fault.pixels;
                }
            }
        }
        QString found;
        for (const auto& [kind, fault] : faults) {
            found += QString("; %1 on %2 pixels of the %3, in columns %4-%5 and rows %6-%7")
                         .arg(kind.first, 6, 16, QChar('0'))
                         .arg(fault.pixels)
                         .arg(kind.second ? "stage" : "ground")
                         .arg(fault.within.left())
                         .arg(fault.within.right())
                         .arg(fault.within.top())
                         .arg(fault.within.bottom());
        }
        return found;
    }

    [[nodiscard]] QString describe(QSize window) const
    {
        return QString("%1x%2 at %3x").arg(window.width()).arg(window.height()).arg(stage.devicePixelRatio());
    }

    /// A page across `area` of the stage, shown once it has loaded.
    void showPage(QSizeF area)
    {
        WebView& page = WebView::open(root, {{0, 0}, area}, {});
        bool loaded = false;
        page.completed.connect(owner, [&] { loaded = true; });
        server.inject(
            standin::Endpoint::Ping,
            {.reply = standin::Reply::html("<!DOCTYPE html><body style='margin:0;background:#0f0'>")});
        page.load(QUrl(server.root() + "api/ping.html"));
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        page.setVisible(true);
    }

    standin::StandInServer server;
};

TEST_F(StageEdges, TheStageMeetsTheGroundOnOneDeviceEdgeAtEverySize)
{
    const QSize windows[] = {{600, 700}, {601, 700}, {640, 880}, {641, 880},
                             {601, 701}, {361, 801}, {362, 641}};
    // A screen that draws nothing leaves the stage's own paper to meet the ground, with no picture over its
    // edge to hide where it ends.
    enum class Cover { Picture, Page, Nothing };
    const struct {
        const char* name;
        QRgb colour;
        Cover cover;
    } screens[] = {{"dark", DARK, Cover::Picture},
                   {"white", WHITE, Cover::Picture},
                   {"page", PAGE, Cover::Page},
                   {"empty", PAPER, Cover::Nothing}};
    for (const QSize window : windows) {
        ASSERT_NO_FATAL_FAILURE(resizeTo(window));
        const QSizeF size = stage.stageSize();
        for (const auto& screen : screens) {
            root.disposeChildren();
            // What a screen draws, on the stage's whole area, beside drawers that are closed.
            if (screen.cover == Cover::Page)
                ASSERT_NO_FATAL_FAILURE(showPage(size));
            else if (screen.cover == Cover::Picture)
                root.add<Quad>(size.width(), size.height(), screen.colour);
            root.addAt<Quad>(size.width(), 0, size.width(), size.height(), DRAWER);
            root.addAt<Quad>(0, size.height(), size.width(), size.height(), DRAWER);

            // A page shows a frame or two after it has loaded, and may show it in parts.
            const QPoint middle =
                (stage.content().mapToScene({100, 100}) * stage.devicePixelRatio()).toPoint();
            ASSERT_TRUE(waitUntil([&] {
                return (stage.grabWindow().pixel(middle) & RGB_MASK) == screen.colour;
            })) << describe(window).toStdString()
                << ", " << screen.name << " screen";
            QString faults;
            std::ignore = waitUntil(
                [&] {
                    faults =
                        faultsOf(stage.grabWindow().convertToFormat(QImage::Format_RGB32), screen.colour);
                    return faults.isEmpty();
                },
                2s);
            EXPECT_EQ(faults, "") << describe(window).toStdString() << ", " << screen.name << " screen";
        }
    }
}

} // namespace
} // namespace velmora
