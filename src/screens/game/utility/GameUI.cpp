/*
 * Lays out a band with three readouts once, in the constructor, and afterwards changes nothing but
 * their texts. `place()` takes a distance along the band and does the turning for a sideways bar.
 * A readout that is switched off is still built, just hidden, so the setters work whatever the
 * options say.
 */
#include "screens/game/utility/GameUI.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "screens/game/utility/CounterField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int MARGIN = 30;
constexpr int SIDE_FIELD_WIDTH = 300;
constexpr int LIVES_ICON_HEIGHT = 75;

/// Puts `part` on the band's middle line, `start` pixels from the band's beginning.
void place(DisplayObject& part, const GameUI::Options& bar, double start)
{
    // A part 80 high in a band of 120 gets 20 on either side.
    const double inset = std::round((bar.height - part.height()) / 2);
    if (bar.portrait) {
        part.moveTo(start, notchOffset() + inset);
    } else {
        part.setRotation(90);
        // A part turned clockwise hangs to the left of its position, so its top lies `inset` in
        // from the right edge, and `start` runs down the stage.
        part.moveTo(stageWidth() - inset, start);
    }
}

} // namespace

GameUI::GameUI(const Options& options)
{
    setTouchable(false);
    addBand(options);

    m_score = &add<CounterField>(options.width, options.uiElementHeight, "0", options.scoreTextFormat);
    m_score->setVisible(options.scoreVisible);
    place(*m_score, options, 0);

    m_clock = &add<TextField>(px(SIDE_FIELD_WIDTH), options.uiElementHeight, "0", options.clockTextFormat);
    m_clock->setVisible(options.timeVisible);
    place(*m_clock, options, px(MARGIN));

    addLives(options);
}

void GameUI::addBand(const Options& options)
{
    // The opacity is set on the container of the two quads, so the texts and the icon, added
    // outside it, are not faded with them.
    auto& background = add<DisplayObject>();
    background.setOpacity(options.bkgAlpha);
    background.add<Quad>(stageWidth(), notchOffset(), options.bkgColour);
    place(background.add<Quad>(options.width, options.height, options.bkgColour), options, 0);
}

void GameUI::addLives(const Options& options)
{
    auto& lives = add<DisplayObject>();
    lives.setVisible(options.livesVisible);

    auto& icon =
        lives.add<Image>(brandPicture(options.livesIconFilename)).scaleToHeight(px(LIVES_ICON_HEIGHT));
    // On an upright band of 1080, an icon 80 wide with a margin of 30 starts at 970, and a text
    // field of 300 before it at 670.
    const double iconStart = (options.portrait ? options.width : stageHeight()) - px(MARGIN) - icon.width();
    place(icon, options, iconStart);

    m_lives =
        &lives.add<TextField>(px(SIDE_FIELD_WIDTH), options.uiElementHeight, "0x", options.livesTextFormat);
    place(*m_lives, options, iconStart - m_lives->width() + (options.portrait ? 0 : notchOffset()));
}

QString GameUI::convertToMMSS(int seconds)
{
    // Raised to zero before the remainder is taken, as the remainder of a negative number would be
    // negative. 3725 seconds leave 125, shown as "2:05".
    const int withinHour = std::max(seconds, 0) % 3600;
    return QString("%1:%2").arg(withinHour / 60).arg(withinHour % 60, 2, 10, QChar('0'));
}

void GameUI::setScore(const QString& text)
{
    m_score->setText(text);
}

void GameUI::setLives(const QString& text)
{
    m_lives->setText(text);
}

void GameUI::setTime(int seconds)
{
    m_clock->setText(convertToMMSS(seconds));
}

} // namespace velmora
