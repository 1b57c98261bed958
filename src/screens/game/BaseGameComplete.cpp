/*
 * Lays out a result page from the Page that a subclass supplies. Each helper returns the bottom
 * edge of what it added, and build adds a gap to it to get the next top, so a change in one part
 * moves all that follows. Continue ends in complete, which raises the event named in the
 * constructor.
 */
#include "screens/game/BaseGameComplete.h"

#include "platform/device/KeepAwake.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/HeaderSimple.h"

namespace velmora {

namespace {

constexpr int SECTION_GAP = 70;
constexpr int PICTURE_HEIGHT = 400;
constexpr int TEXT_MARGIN = 40;
constexpr int INTRO_HEIGHT = 160;
constexpr int BODY_GAP = 50;
constexpr int BODY_HEIGHT = 200;
constexpr int BUTTON_GAP = 120;
constexpr int WIN_BUTTON_GAP = 370;
constexpr int BUTTON_WIDTH = 350;
constexpr int WIN_BUTTON_WIDTH = 500;
constexpr int BUTTON_HEIGHT = 120;
constexpr int BUTTON_RADIUS = 15;

} // namespace

BaseGameComplete::BaseGameComplete(QString completeEvent)
    : m_completeEvent(std::move(completeEvent))
{}

void BaseGameComplete::build()
{
    const AppConfigVO& config = appConfig();
    // Fetched once for each build, so a subclass must have its result ready when the screen is
    // entered.
    const Page page = getGameData();
    view().add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    const auto& band =
        view().add<HeaderSimple>(page.title, config.playCompletedHeaderBkgColour1,
                                 config.playCompletedHeaderBkgColour2, config.playCompletedHeaderFontColour);

    double bottom = band.bottomEdge();
    // Without a picture the intro moves up by 470 units, the gap of 70 and the height of 400.
    if (page.pictureFilename)
        bottom = addPicture(bottom + px(SECTION_GAP), *page.pictureFilename);
    bottom = addText(bottom + px(SECTION_GAP), INTRO_HEIGHT, page.intro, Font::Bold);
    bottom = addText(bottom + px(BODY_GAP), BODY_HEIGHT, page.body, Font::Regular);
    addContinueButton(bottom + px(page.win ? WIN_BUTTON_GAP : BUTTON_GAP),
                      page.win ? WIN_BUTTON_WIDTH : BUTTON_WIDTH);
}

double BaseGameComplete::addPicture(double top, const QString& filename)
{
    // The edge returned is that of this box and not of the picture, so the text keeps its place
    // whatever the picture's shape.
    const QRectF box(0, top, width(), px(PICTURE_HEIGHT));
    view().add<Image>(brandPicture(filename)).scaleToHeight(box.height()).centreIn(box);
    return box.bottom();
}

double BaseGameComplete::addText(double top, int height, const QString& text, Font font)
{
    // Long copy shrinks into the fixed height rather than push the button down.
    return view()
        .addAt<TextField>(px(TEXT_MARGIN), top, width() - 2 * px(TEXT_MARGIN), px(height), text,
                          textFormat(font, Config::DEFAULT_FONT_SMALL, 0x000000), TextField::Overflow::Shrink)
        .bottomEdge();
}

void BaseGameComplete::addContinueButton(double top, int buttonWidth)
{
    const AppConfigVO& config = appConfig();
    auto& button = view().add<RoundedRectangle>(px(buttonWidth), px(BUTTON_HEIGHT), px(BUTTON_RADIUS),
                                                config.playCompletedBtnBkgColour);
    // On a squat stage the only way on must not fall off the bottom.
    const double lowest = height() - button.height() - px(TEXT_MARGIN);
    // With a height of 1000, a button of 120 and a margin of 40, lowest is 840: a top of 900
    // becomes 840, and one of 700 stays.
    button.centreIn({0, std::min(top, lowest), width(), button.height()});
    button.add<TextField>(
        button.width(), button.height(), "Continue",
        textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, config.playCompletedBtnFontColour));
    onTap(button, {}, [this] { complete(); });
}

void BaseGameComplete::complete()
{
    // Keep-awake stays as it was while the result shows and is switched off on the way out, so
    // subclasses need no call of their own.
    KeepAwake::current().setEnabled(false);
    raise(m_completeEvent);
}

} // namespace velmora
