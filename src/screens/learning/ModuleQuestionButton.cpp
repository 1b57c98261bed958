/*
 * Builds an answer tile from an outlined card, a lettered badge, the answer text and an underline.
 * `setState` recolours or hides these parts in place, and a tap only passes on the index: the tile
 * does not select itself, but waits for its owner to call `setState`.
 */
#include "screens/learning/ModuleQuestionButton.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int BADGE_SIDE = 90;
constexpr int PADDING = 35;
constexpr int END_PADDING = 10;

TextFormat answerFormat(QRgb colour)
{
    return textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour, ALIGN_LEFT);
}

} // namespace

ModuleQuestionButton::ModuleQuestionButton(int width, int height, int index, QChar letter,
                                           const QString& answer, std::function<void(int)> callback)
    : Hotspot(width, height)
{
    add<RenderSprite>(std::make_unique<OutlinedCard>(width, height));

    const int innerHeight = height - 2 * px(END_PADDING);
    // The badge shrinks with a low tile. At one pixel per design unit, a height of 160 leaves 140
    // inside and a badge of 90 with its top at 35; a height of 100 gives a badge of 80 with its
    // top at 10.
    const int side = std::min(px(BADGE_SIDE), innerHeight);
    m_badge = &addAt<RoundedRectangle>(px(PADDING), (height - side) / 2, side, side,
                                       px(Config::CORNER_RADIUS), Config::DEFAULT_DARK_GREEN);
    m_badge->add<TextField>(side, side, letter,
                            textFormat(Font::Bold, Config::DEFAULT_FONT_MEDIUM, Config::DEFAULT_WHITE));

    const double left = m_badge->rightEdge() + px(PADDING);
    // The format is a placeholder, replaced by `setState` at the end of the constructor.
    m_answer = &addAt<TextField>(left, px(END_PADDING), width - px(PADDING) - left, innerHeight, answer,
                                 TextFormat(), TextField::Overflow::Shrink);
    const int weight = px(Config::DEFAULT_UNDERLINE_WEIGHT);
    m_underline = &addAt<Quad>(0, height - weight, width, weight, Config::DEFAULT_DARK_GREEN);

    // Must follow the creation of badge, answer and underline, since it uses all three pointers.
    setState(UNSELECTED);
    onTap(*this, tapRule(*this), [index, callback = std::move(callback)] { callback(index); });
}

void ModuleQuestionButton::setState(State state)
{
    const bool selected = state == SELECTED;
    m_badge->setColour(selected ? Config::DEFAULT_DARK_GREEN : appConfig().learnAnswerUnselectedColour);
    m_answer->setFormat(answerFormat(selected ? Config::DEFAULT_DARK_GREEN : 0x000000));
    m_underline->setVisible(selected);
}

} // namespace velmora
