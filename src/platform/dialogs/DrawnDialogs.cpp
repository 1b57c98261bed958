/*
 * Shows each dialog as a DialogCard on the stage. Every method opens a card tied to its owner,
 * fills it from the top and then calls finish(). The lambdas hold references into the card, so
 * each is either kept by the card or bound to its lifetime.
 */
#include "platform/dialogs/DrawnDialogs.h"

#include "platform/core/FrameClock.h"
#include "platform/dialogs/DialogCard.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/kit/Points.h"
#include "platform/kit/SpinnerList.h"
#include "platform/kit/VerticalLayout.h"
#include "platform/text/Theme.h"

namespace velmora {

namespace {

constexpr double CARD_WIDTH = 300;
constexpr double WHEEL_HEIGHT = 200;
constexpr double BAR_HEIGHT = 6;
constexpr double RING_SIZE = 40;
constexpr double RING_WEIGHT = 4;
constexpr double RING_CARD_WIDTH = 80;
constexpr double RING_DEGREES_PER_SECOND = 400;

/// The spinner blocks input at once, but is seen only if the wait lasts: a quick reply causes no flash.
constexpr double SPINNER_DELAY_SECONDS = 0.15;
constexpr double SPINNER_FADE_SECONDS = 0.15;

DialogCard& openCard(Lifetime& owner, double width, const QString& name)
{
    auto& card = static_cast<DialogCard&>(Stage::current().showModal(std::make_unique<DialogCard>(width)));
    card.setObjectName(name);
    // The guard covers a card that a button closed first: the owner's end then leaves it alone.
    owner.onEnd(card.lifetime().guard([&card] { card.dispose(); }));
    return card;
}

QPainterPath ringOutline(double size, double degrees)
{
    // A stroke spreads half its width to each side of the path. At a size of 40 and a weight of 4
    // the circle is 36 across, and the ring's outer edge just fills the 40.
    const double inset = points(RING_WEIGHT) / 2;
    const QRectF circle(inset, inset, size - 2 * inset, size - 2 * inset);
    QPainterPath arc;
    // Starts the path on the arc; otherwise arcTo() would draw a line to it from the origin.
    arc.arcMoveTo(circle, 0);
    arc.arcTo(circle, 0, degrees);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * inset);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(arc);
}

} // namespace

void DrawnDialogs::showAlert(Lifetime& owner, const Alert& alert, std::function<void(int)> pressed)
{
    DialogCard& card = openCard(owner, CARD_WIDTH, "alert");
    card.addTitle(alert.title);
    card.addMessage(alert.message);
    card.addButtons(alert.buttons, [&card, pressed = std::move(pressed)](int button) {
        card.dispose();
        pressed(button);
    });
    card.finish();
}

void DrawnDialogs::showPicker(Lifetime& owner, const Picker& picker,
                              std::function<void(std::optional<int>)> closed)
{
    // The values are the positions of the labels given to addButtons().
    enum Button { CANCEL, ACCEPT };
    DialogCard& card = openCard(owner, CARD_WIDTH, "picker");
    card.addTitle(picker.title);
    auto& wheel = card.body().append<SpinnerList>(card.body().width(), points(WHEEL_HEIGHT));
    wheel.setRows(picker.rows);
    wheel.setSelectedIndex(picker.selectedRow);
    card.otherKeyPressed.connect(card.lifetime(), [&wheel](int key) {
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            wheel.setSelectedIndex(wheel.selectedIndex() + (key == Qt::Key_Up ? -1 : 1));
    });
    card.addButtons({picker.cancelLabel, picker.acceptLabel},
                    [&card, &wheel, closed = std::move(closed)](int button) {
                        // Read before dispose(), since the wheel belongs to the card. A negative
                        // index means that no row is selected, and counts as cancelled even on
                        // accept.
                        const int row = wheel.selectedIndex();
                        card.dispose();
                        closed(button == ACCEPT && row >= 0 ? std::optional(row) : std::nullopt);
                    });
    // addButtons() has left the focus on the cancel button; from here on Enter accepts.
    card.focusButton(ACCEPT);
    card.finish();
}

void DrawnDialogs::showSpinner(Lifetime& owner, const QString& message)
{
    DialogCard& card = openCard(owner, message.isEmpty() ? RING_CARD_WIDTH : CARD_WIDTH, "spinner");
    card.addTitle(message);
    const double size = points(RING_SIZE);
    auto& row = card.body().append<DisplayObject>(card.body().width(), size);
    auto& ring = row.addAt<DisplayObject>(row.width() / 2, size / 2, size, size);
    ring.add<Shape>(ringOutline(size, 360), Theme::SHADED_SURFACE);
    ring.add<Shape>(ringOutline(size, 110), Theme::ACCENT);
    ring.centrePivot();
    card.finish();

    // Unseen but already modal; the fade ends 0.15 + 0.15 = 0.3 seconds after the opening.
    card.setOpacity(0);
    FrameClock& clock = FrameClock::current();
    clock.tween(card.lifetime(), {.duration = SPINNER_FADE_SECONDS,
                                  .delay = SPINNER_DELAY_SECONDS,
                                  .onUpdate = [&card](double opacity) { card.setOpacity(opacity); },
                                  .survivesPurge = true});
    clock.everyFrame(card.lifetime(), [&ring](double seconds) {
        // Turns by elapsed time, so the pace does not depend on the frame rate: 0.025 seconds add
        // 10 degrees, and 355 becomes 5.
        ring.setRotation(std::fmod(ring.rotation() + RING_DEGREES_PER_SECOND * seconds, 360));
    });
}

Dialogs::ProgressBar DrawnDialogs::showProgress(Lifetime& owner, const QString& title, const QString& message)
{
    DialogCard& card = openCard(owner, CARD_WIDTH, "progress");
    card.addTitle(title);
    card.addMessage(message);
    const double height = points(BAR_HEIGHT);
    card.body().appendSpace(height);
    auto& track = card.body().append<RoundedRectangle>(card.body().width(), height, height / 2, Theme::RULE);
    // The accent bar has its full length from the start, and only the mask around it grows: 0.5 on
    // a track 260 wide sets it to 130.
    auto& done = track.add<Mask>(0, height);
    done.add<RoundedRectangle>(track.width(), height, height / 2, Theme::ACCENT);
    card.finish();
    // The caller may keep the function for longer than the dialog lasts; the guard then stops it
    // from touching the two shapes.
    return card.lifetime().guard(
        [&track, &done](double fraction) { done.setWidth(track.width() * std::clamp(fraction, 0.0, 1.0)); });
}

} // namespace velmora
