/*
 * Shows the signed-in user's name and details over the brand's picture. The order of the calls in
 * `build` is the stacking order, so the picture has to come first. The name hangs from the top of
 * the body and the card stands on its bottom, so they keep their places whatever the picture's
 * height.
 */
#include "screens/account/Profile.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "screens/account/ProfileItem.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int MARGIN = Config::DEFAULT_PADDING;
constexpr int NAME_TOP = 20;
constexpr int LINE_HEIGHT = 80;
constexpr int CARD_HEIGHT = 350;

} // namespace

Profile::Profile()
    : SectionScreen("profilescreen_home", "profilescreen_logout")
{}

void Profile::build()
{
    buildFrame({"PROFILE", Footer::NONE});
    addPicture();
    addName();
    addDetails();
}

void Profile::addPicture()
{
    // Clips the picture to the body: scaled to the full width, a tall one would reach beyond the
    // bottom.
    auto& window = view().addAt<Mask>(0, body().top(), width(), body().height());
    // The black ground shows where the picture is too short to fill the body.
    window.add<Quad>(window.width(), window.height(), 0x000000);
    window.add<Image>(brandPicture(appConfig().profileBkg.filename)).scaleToWidth(width());
}

void Profile::addName()
{
    const QRgb colour = appConfig().profileNameColour;
    const auto& info =
        view().addAt<TextField>(0, body().top() + px(NAME_TOP), width(), px(LINE_HEIGHT), "Logged in as",
                                textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour));
    // A long name is shrunk to stay on its line.
    view().addAt<TextField>(0, info.bottomEdge(), width(), px(LINE_HEIGHT),
                            QString(user().firstname + ' ' + user().lastname).toUpper(),
                            textFormat(Font::Bold, Config::DEFAULT_FONT_LARGE, colour),
                            TextField::Overflow::Shrink);
}

void Profile::addDetails()
{
    // Measured up from the bottom: with a body ending at 1800, a margin of 50 and a card of 350
    // pixels, the card's top is 1400.
    view().addAt<ProfileItem>(px(MARGIN), body().bottom() - px(MARGIN) - px(CARD_HEIGHT),
                              stageWidth() - 2 * px(MARGIN), px(CARD_HEIGHT), user().staffID, user().jobRole,
                              user().email);
}

} // namespace velmora
