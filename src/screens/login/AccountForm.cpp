/*
 * Builds a form by stacking: the constructor draws the background, banner, logo and title, and
 * sets `m_nextTop` below the title. Each added field takes that position and moves it down, so the
 * order of calls is the order on the page. Links ignore it and hang from the bottom edge. On
 * Android the focus of the fields moves the whole form.
 */
#include "screens/login/AccountForm.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "screens/login/InputFieldItem.h"
#include "screens/login/LogoHeader.h"
#include "state/AppController.h"
#include "ui/Design.h"
#include "ui/QuadButton.h"

namespace velmora {

namespace {

constexpr int MARGIN = Config::DEFAULT_PADDING;
// Distance from the bottom of the form up to the top of the title.
constexpr int TITLE_FROM_BOTTOM = 1600;
constexpr int TITLE_HEIGHT = 150;
constexpr int FIELD_HEIGHT = 150;
constexpr int ICON_AREA_WIDTH = 150;
constexpr int BUTTON_HEIGHT = 125;
constexpr int GAP = 30;
constexpr int FONT_SIZE = Config::DEFAULT_FONT_SMALL;
constexpr double SLIDE_SECONDS = 0.25;

} // namespace

AccountForm::AccountForm(const QString& title, int titleFontSize)
    : DisplayObject(stageWidth(), stageHeight())
{
    add<Quad>(width(), 2 * height(), Config::DEFAULT_WHITE); // still fills the stage after a slide
    auto& banner = add<Image>(spriteFrame("loginBanner0000")).scaleToWidth(width());
    // Read after the scaling, which settles the height that puts the banner's lower edge on the
    // form's.
    banner.setY(height() - banner.height());
    add<LogoHeader>();

    const auto& heading = addAt<TextField>(
        0, height() - px(TITLE_FROM_BOTTOM), width(), px(TITLE_HEIGHT), title,
        textFormat(Font::Wide, titleFontSize, Config::DEFAULT_WHITE, Qt::AlignHCenter | Qt::AlignBottom));
    m_nextTop = heading.bottomEdge() + px(GAP);
}

TextInput& AccountForm::addEmailField()
{
    return addField("Email Address", "iconMail0000", TextInput::Kind::Email);
}

TextInput& AccountForm::addPasswordField()
{
    return addField("Password", "iconLock0000", TextInput::Kind::Password);
}

// Lays the frame with its icon first and the input over the part right of the icon area, so the
// two share one row.
TextInput& AccountForm::addField(const QString& prompt, const QString& icon, TextInput::Kind kind)
{
    const int iconArea = px(ICON_AREA_WIDTH);
    const auto& frame = addAt<InputFieldItem>(px(MARGIN), m_nextTop, stageWidth() - 2 * px(MARGIN),
                                              px(FIELD_HEIGHT), icon, iconArea, Config::DEFAULT_LIGHT_GREY);
    m_nextTop = frame.bottomEdge() + px(GAP);

    auto& input = addAt<TextInput>(frame.x() + iconArea, frame.y(), frame.width() - iconArea, frame.height(),
                                   textFormat(Font::Regular, FONT_SIZE, Config::QEL_BLUE, ALIGN_LEFT), kind);
    input.setObjectName(prompt);
    input.setPrompt(prompt, textFormat(Font::Regular, FONT_SIZE, Config::DEFAULT_LIGHT_GREY, ALIGN_LEFT));
    // Focus lifts the form by a quarter of the stage, for example to -480 on a stage 1920 high,
    // and losing it brings the form back to 0.
    if (AppController::getInstance().getDevice() == AppController::ANDROID)
        input.focused.connect(lifetime(),
                              [this](bool focused) { slideTo(focused ? -stageHeight() / 4 : 0); });
    return input;
}

// Leaves `m_nextTop` where it is, so the fields have to be added first: one added later would land
// on the button.
void AccountForm::addButton(const QString& label, Callback callback)
{
    addAt<QuadButton>(px(MARGIN), m_nextTop, width() - 2 * px(MARGIN), px(BUTTON_HEIGHT), Config::QEL_BLUE,
                      textFormat(Font::Regular, FONT_SIZE, Config::DEFAULT_WHITE), label,
                      std::move(callback));
}

void AccountForm::addLink(const QString& label, Qt::AlignmentFlag side, double widthShare, Callback callback)
{
    // At a width of 1000, a margin of 40 and a share of 0.5, a link on the right starts at 1000 -
    // 40 - 500 = 460 and one on the left at 40.
    const int linkWidth = int(width() * widthShare);
    addAt<QuadButton>(side == Qt::AlignLeft ? px(MARGIN) : width() - px(MARGIN) - linkWidth,
                      height() - px(MARGIN) - px(BUTTON_HEIGHT), linkWidth, px(BUTTON_HEIGHT), 0,
                      textFormat(Font::Bold, FONT_SIZE, Config::DEFAULT_WHITE, side | Qt::AlignBottom), label,
                      std::move(callback), /*showOutline=*/false, 0, /*alpha=*/0);
}

QString AccountForm::entry(const TextInput& input)
{
    // `simplified()` trims the ends and turns tabs and line breaks into spaces, which `remove`
    // then drops: " a b\t@c " becomes "ab@c".
    return input.text().simplified().remove(' ');
}

void AccountForm::slideTo(double top)
{
    // Ends a slide still under way, so that two tweens do not both set `y`. The new one starts
    // from the present position, which avoids a jump when the focus changes midway.
    m_slide.end();
    FrameClock::current().tween(m_slide, {.from = y(),
                                          .to = top,
                                          .duration = SLIDE_SECONDS,
                                          .easing = Easing::In,
                                          .onUpdate = [this](double value) { setY(value); }});
}

} // namespace velmora
