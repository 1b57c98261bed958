/*
 * Turns the start of a touch into a call of the callback with the stored correctness flag;
 * `setAnswer` replaces the words and that flag together, so a tile can be used again for the next
 * question.
 */
#include "screens/game/utility/AnswerTile.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int CORNER_RADIUS = 15;
constexpr int PADDING = 20;
constexpr int FONT_SIZE = 48;

} // namespace

AnswerTile::AnswerTile(int width, int height, QRgb bkgColour, QRgb fontColour,
                       std::function<void(bool)> callback)
    : DisplayObject(width, height)
{
    add<RoundedRectangle>(width, height, px(CORNER_RADIUS), bkgColour);
    m_text = &addAt<TextField>(px(PADDING), 0, width - px(2 * PADDING), height, "Answer",
                               textFormat(Font::Regular, FONT_SIZE, fontColour, ALIGN_LEFT),
                               TextField::Overflow::Shrink);
    onTouchBegin(*this, [this, callback = std::move(callback)] {
        // Asked at every touch, so `disable()` works without removing the handler, and a tile made
        // without a callback stays silent.
        if (m_enabled && callback)
            callback(m_isCorrect);
    });
}

void AnswerTile::setAnswer(const QString& text, bool isCorrect)
{
    m_text->setText(text);
    m_isCorrect = isCorrect;
}

} // namespace velmora
