/*
 * Drives the contact and profile screens of a signed-in user. Addresses are read from the launcher
 * that records them, and layout is judged by comparing grabs of the stage before and after a long
 * value replaces a short one.
 */
#include "platform/assets/AssetStore.h"
#include "support/AppTest.h"

namespace velmora {
namespace {

using Account = AppTest;

TEST_F(Account, ContactCallsAndWritesToTheDesk)
{
    settings.SUPPORT_PHONE = "+441632960417";
    settings.EMAIL_ENQUIRIES = "desk@example.test";
    startSignedIn();
    show(Screen::CONTACT);
    screenshot("contact");
    tap("CALL US");
    tap("SEND US A MESSAGE");

    ASSERT_EQ(launcher.urls.size(), 2U);
    EXPECT_EQ(launcher.urls[0].toEncoded(), "tel:+441632960417");
    EXPECT_EQ(launcher.urls[1].toEncoded(), "mailto:desk@example.test?subject=VELMORA%20Enquiries&body=");
}

TEST_F(Account, ALongIntroIsCutAndMovesNoButton)
{
    startSignedIn();
    show(Screen::CONTACT);
    const QRectF button = findText(stage().content(), "CALL US").value();
    // Begins 15 above the button, so an intro that ran down to it would show up as a difference.
    const QRect fromAboveTheButton(0, int(button.top()) - 15, 540, 400);
    const QImage before = stage().grabWindow();

    AppConfigVO config = *app().getAppConfig();
    config.contactIntro = QString("<b>Many</b> words. ").repeated(100);
    app().setAppConfig(config);
    show(Screen::PROFILE);
    show(Screen::CONTACT);
    // Proves that the new intro was drawn at all; on an unchanged screen the next comparison would
    // pass too.
    EXPECT_NE(stage().grabWindow(), before);
    EXPECT_EQ(stage().grabWindow().copy(fromAboveTheButton), before.copy(fromAboveTheButton));
}

TEST_F(Account, TheProfileShowsTheUserAndKeepsALongValueOffItsLabel)
{
    startSignedIn();
    show(Screen::PROFILE);
    screenshot("profile");
    EXPECT_THAT(texts(), testing::IsSupersetOf<QString>({"Logged in as", "ALEX MARCHETTI", "VM20417",
                                                         "Sales Executive", "alex@velmora.example"}));
    const QRect label = findText(stage().content(), "EMAIL:").value().toRect();
    const QImage before = stage().grabWindow();

    UserVO user = *app().getUser();
    user.email = "alexandra.marchetti-featherstonehaugh@harbourside-motors.example";
    app().setUser(user);
    show(Screen::CONTACT);
    show(Screen::PROFILE);
    screenshot("profile-long");
    EXPECT_NE(stage().grabWindow(), before);
    EXPECT_EQ(stage().grabWindow().copy(label), before.copy(label));
}

TEST_F(Account, TheProfileIsBlackWhereItHasNoPicture)
{
    startSignedIn();
    // Purged between sign-in and showing the screen, so that the profile finds no picture when it
    // is shown.
    app().getAppAssetManager()->purge();
    show(Screen::PROFILE);
    EXPECT_EQ(pixel({5, 100}), 0x000000U);
    EXPECT_EQ(pixel({5, 884}), 0x000000U);
    // White here shows that the black is confined to areas of the screen and is not an undrawn
    // stage.
    EXPECT_EQ(pixel({5, 950}), 0xFFFFFFU);
}

} // namespace
} // namespace velmora
