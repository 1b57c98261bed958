/*
 * These tests drive the wrappers around the system's alert, spinner, progress bar and picker, and
 * read the result from the fixture's `dialogs`, which also plays the user's part. Callbacks append
 * to `heard`, so its order shows which ran. An alert lives as long as the `Lifetime` it was given,
 * the others as long as their own object.
 */
#include "support/StateFixture.h"
#include "utils/NativeAlert.h"
#include "utils/NativePicker.h"
#include "utils/NativeProgress.h"
#include "utils/NativeSpinner.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class NativeDialogs : public StateFixture
{
protected:
    // The desktop shows alerts only, as the last test proves, so the others need a phone.
    NativeDialogs() { app().setDevice(AppController::IOS); }

    Callback note(const QString& what)
    {
        return [this, what] { heard += what; };
    }

    void showMonths(NativePicker& picker)
    {
        // Row 1, `Feb`, is preselected, so a report of row 0 can only come from the pick.
        picker.show(
            "Month", "Cancel", "Done", {"Jan", "Feb"}, 1, [this](int row) { heard += QString::number(row); },
            note("cancelled"));
    }

    QStringList heard;
    Lifetime owner;
};

TEST_F(NativeDialogs, AnAlertRunsTheCallbackOfItsButtonAndClosesWithItsOwner)
{
    for (const char* button : {"No", "Yes"}) {
        NativeAlert(owner).doubleOption("Title", "Message", "Yes", "No", note("yes"), note("no"));
        dialogs.press(button);
    }
    NativeAlert(owner).singleOption("Title", "Message", "OK");
    dialogs.press("OK");
    NativeAlert(owner).singleOption("Title", "Message", "OK", note("ok"));
    // Closes the last alert while it is open, and `ok` must not be heard.
    owner.end();

    EXPECT_FALSE(dialogs.alert());
    EXPECT_THAT(heard, ElementsAre("no", "yes"));
}

TEST_F(NativeDialogs, OneHideEndsASpinnerHoweverOftenItWasShown)
{
    {
        NativeSpinner spinner;
        // A hide with nothing shown must not cancel out a later show.
        spinner.hide();
        spinner.show();
        spinner.show();
        spinner.hide();
        EXPECT_FALSE(dialogs.spinner());
        // Left showing on purpose, so that the end of the block has to close it.
        spinner.show();
        EXPECT_TRUE(dialogs.spinner());
    }
    EXPECT_FALSE(dialogs.spinner());
}

TEST_F(NativeDialogs, ProgressClosesWithTheLastStep)
{
    NativeProgress progress;
    // An update with no bar open must leave nothing behind: the first bar still has to start at 0.
    progress.update(0.5);
    // Sums of rounded fractions such as 1.0 / 46 need not reach exactly 1, yet the last step must
    // close the bar. With 4 steps the fractions read are 0, 0.25, 0.5 and 0.75.
    for (const int steps : {3, 4, 46}) {
        progress.show("Updating", "Please wait...");
        for (int done = 0; done < steps; ++done) {
            EXPECT_NEAR(dialogs.progress().value().fraction, double(done) / steps, 1e-9);
            progress.update(1.0 / steps);
        }
        EXPECT_FALSE(dialogs.progress());
    }
}

TEST_F(NativeDialogs, APickerReportsTheRowOrTheCancellationUnlessItIsGone)
{
    {
        NativePicker picker;
        showMonths(picker);
        EXPECT_THAT(dialogs.picker().value(),
                    testing::FieldsAre("Month", "Cancel", "Done", ElementsAre("Jan", "Feb"), 1));
        dialogs.pick(0);
        showMonths(picker);
        dialogs.pick(std::nullopt);
        // This third picker is still open when its object goes, and neither callback may run.
        showMonths(picker);
    }
    EXPECT_FALSE(dialogs.picker());
    EXPECT_THAT(heard, ElementsAre("0", "cancelled"));
}

TEST_F(NativeDialogs, TheDesktopHasOnlyAlerts)
{
    app().setDevice(AppController::DESKTOP);
    NativeSpinner spinner;
    NativeProgress progress;
    NativePicker picker;
    spinner.show();
    progress.show("Updating", "Please wait...");
    progress.update(0.5);
    showMonths(picker);
    NativeAlert(owner).singleOption("Title", "Message", "OK");

    EXPECT_FALSE(dialogs.spinner() || dialogs.progress() || dialogs.picker());
    EXPECT_TRUE(dialogs.alert());
}

} // namespace
} // namespace velmora
