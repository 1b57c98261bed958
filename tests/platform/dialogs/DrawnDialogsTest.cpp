/*
 * Shows alerts, a spinner and a picker on a real stage and works them by touch and key. Results
 * come back through callbacks, and a dialog goes when it is answered or when its owner ends. The
 * stage's top modal tells whether one is still open.
 */
#include "platform/dialogs/DrawnDialogs.h"

#include "platform/display/Tap.h"
#include "support/ShownText.h"
#include "support/StageTest.h"

namespace velmora {
namespace {

class DialogsOnStage : public StageTest
{
protected:
    // Needs an open dialog that shows the text: value() throws if the text is not found.
    void tap(const QString& text) { fingers.tap(findText(*stage.topModal(), text).value().center()); }

    DrawnDialogs dialogs;
};

TEST_F(DialogsOnStage, AnAlertTakesAllInputUntilAButtonIsPressed)
{
    int reached = 0;
    onTap(root.add<Hotspot>(375, 600), {}, [&] { ++reached; });
    stage.keyPressed.connect(owner, [&](KeyPress&) { ++reached; });
    std::vector<int> pressed;
    const auto ask = [&](const QString& message) {
        dialogs.showAlert(owner, {"Title", message, {"Yes", "No"}},
                          [&](int button) { pressed.push_back(button); });
    };

    // The finger goes down before the alert opens and comes up after it, so this half-finished tap
    // must not reach the hotspot beneath.
    fingers.press({5, 5});
    ask("Sure?");
    fingers.release({5, 5});
    fingers.tap({5, 5});
    fingers.pressKey(Qt::Key_Escape);
    fingers.pressKey(Qt::Key_Return);
    ask("Sure?");
    // Tab moves on from the first button, so Return now answers 1 where it answered 0 before.
    fingers.pressKey(Qt::Key_Tab);
    fingers.pressKey(Qt::Key_Return);
    // About 4200 characters of message must still leave the buttons where they can be tapped.
    ask(QString("A very long message. ").repeated(200));
    tap("No");
    ask("Never answered");
    // Ending the owner closes the open alert without calling back, so four questions give three
    // answers.
    owner.end();

    EXPECT_EQ(reached, 0);
    EXPECT_EQ(pressed, std::vector({0, 1, 1}));
    EXPECT_EQ(stage.topModal(), nullptr);
}

TEST_F(DialogsOnStage, ASpinnerStaysUntilItsOwnerEndsWhateverKeyIsPressed)
{
    dialogs.showSpinner(owner, {});
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_Return})
        fingers.pressKey(key);
    EXPECT_NE(stage.topModal(), nullptr);
    owner.end();
    EXPECT_EQ(stage.topModal(), nullptr);
}

TEST_F(DialogsOnStage, APickerGivesTheRowInItsBand)
{
    std::vector<std::optional<int>> results;
    const auto pick = [&] {
        dialogs.showPicker(owner, {"Month", "Cancel", "Done", {"Jan", "Feb", "Mar", "Apr"}, 2},
                           [&](auto row) { results.push_back(row); });
    };
    pick();
    tap("Done");
    pick();
    tap("Feb");
    tap("Done");
    pick();
    tap("Cancel");
    // The picker opens on row 2, so Done alone gives 2. Tapping Feb brings row 1 into the band,
    // and Cancel gives no row.
    EXPECT_THAT(results, testing::ElementsAre(2, 1, std::nullopt));
}

} // namespace
} // namespace velmora
