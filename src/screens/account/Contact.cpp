/*
 * Stacks a heading, an introduction and two buttons in a column under the title bar, placing each
 * by the bottom edge of the one above. The introduction comes from the brand's configuration, the
 * phone number and mail address from the settings, and the buttons pass them on as external links.
 */
#include "screens/account/Contact.h"

#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"
#include "utils/ExternalLink.h"

namespace velmora {

namespace {

constexpr int MARGIN = Config::DEFAULT_PADDING;
constexpr int GAP = 40;
constexpr int INTRO_HEIGHT = 225;
constexpr int BUTTON_HEIGHT = 150;

void callSupport()
{
    openExternalLink("tel:" + Config::settings().SUPPORT_PHONE);
}

void writeToEnquiries()
{
    openMailLink(Config::settings().EMAIL_ENQUIRIES, "VELMORA Enquiries");
}

} // namespace

Contact::Contact()
    : SectionScreen("contactscreen_home", "submenu_logout")
{}

void Contact::build()
{
    // `Footer::NONE` is still a value, so the tab bar is built, with no cell lit.
    buildFrame({"CONTACT", Footer::NONE});
    const QRgb mainColour = appConfig().generalMainColour;
    const QRectF column = body().adjusted(px(MARGIN), px(MARGIN), -px(MARGIN), 0);

    const auto& heading = view().addAt<TextField>(
        column.left(), column.top(), column.width(), px(Config::DEFAULT_TITLE_HEIGHT), "CONTACT US",
        textFormat(Font::Regular, Config::DEFAULT_FONT_LARGE, mainColour, ALIGN_LEFT));

    auto& intro = view().addAt<TextField>(
        column.left(), heading.bottomEdge() + px(GAP), column.width(), px(INTRO_HEIGHT), "",
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_TOP_LEFT));
    // Set as HTML so that the configured text may carry markup. The box keeps its fixed height, so
    // a longer text does not push the buttons down.
    intro.setHtml(appConfig().contactIntro);

    // Returns the button so that the next can hang under it; the view keeps ownership.
    const auto addButtonUnder = [&](const DisplayObject& above, const QString& label, Callback tapped) {
        return &view().addAt<QuadButton>(
            column.left(), above.bottomEdge() + px(GAP), column.width(), px(BUTTON_HEIGHT), mainColour,
            textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_WHITE), label,
            std::move(tapped));
    };
    const QuadButton* call = addButtonUnder(intro, "CALL US", callSupport);
    addButtonUnder(*call, "SEND US A MESSAGE", writeToEnquiries);
}

} // namespace velmora
