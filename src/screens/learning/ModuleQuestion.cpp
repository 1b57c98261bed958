/*
 * Lays out one quiz question from top to bottom: picture, coloured rule, numbered question, answer
 * tiles. The constructor first shares out the height of `room`, then places each part from the
 * bottom edge of the rule. A tapped tile reports its index to `questionSelected`, which repaints
 * the tiles, keeps the choice and then tells the owner.
 */
#include "screens/learning/ModuleQuestion.h"

#include "platform/text/TextField.h"
#include "screens/learning/ModuleQuestionButton.h"
#include "screens/learning/PictureArea.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int TILE_COUNT = ModuleQuestionVO::ANSWER_COUNT;

constexpr int SIDE_MARGIN = Config::DEFAULT_HEADER_MENU_TOP_LINE_LEFT_RIGHT_PADDING;
constexpr int PICTURE_HEIGHT = 500;
constexpr int SMALLEST_PICTURE_HEIGHT = 200;
constexpr int QUESTION_HEIGHT = 250;
constexpr int QUESTION_PADDING = 10;
constexpr int TILE_HEIGHT = 160;
constexpr int TILE_GAP = 10;

/// In pixels.
struct Heights {
    int picture;
    int question;
    int tile;
};

/// On a short stage the picture gives way first, and then everything gets lower together.
Heights heightsWithin(int room)
{
    // The rule and the gaps between tiles keep their size, so they come off before the rest is
    // shared out.
    const int shared = room - px(Config::DEFAULT_THICK_LINE) - (TILE_COUNT - 1) * px(TILE_GAP);
    const int texts = px(QUESTION_HEIGHT) + TILE_COUNT * px(TILE_HEIGHT);
    // At one pixel per design unit and four tiles, `texts` is 250 + 4 * 160 = 890. With `shared`
    // at 1200 the picture gets 310 and the scale is 1. With 1000 it stops at 200, and a scale of
    // 1000 / 1090 gives 183, 229 and 146.
    const int picture = std::clamp(shared - texts, px(SMALLEST_PICTURE_HEIGHT), px(PICTURE_HEIGHT));
    const double scale = std::clamp(double(shared) / std::max(1, picture + texts), 0.0, 1.0);
    return {int(picture * scale), int(px(QUESTION_HEIGHT) * scale), int(px(TILE_HEIGHT) * scale)};
}

} // namespace

ModuleQuestion::ModuleQuestion(QSize room, int number, int count, ModuleQuestionVO record, Callback chosen)
    : DisplayObject(room.width(), stageHeight())
    , m_record(std::move(record))
    , m_chosen(std::move(chosen))
{
    const Heights heights = heightsWithin(room.height());
    const int left = px(SIDE_MARGIN);
    const int columnWidth = room.width() - 2 * left;

    add<Quad>(width(), height(), Config::DEFAULT_WHITE);
    // `record` has been moved from by now, so the body reads `m_record`.
    add<PictureArea>(room.width(), heights.picture, Config::LEARN_QUESTION_IMAGES + m_record.img);
    const auto& rule = addAt<Quad>(0, heights.picture, width(), px(Config::DEFAULT_THICK_LINE),
                                   appConfig().generalMainColour);

    // The question is joined on after `arg()` has run, so a "%1" in its text stays as it is.
    const QString heading = QString("<font color='#D1232A'>QUESTION %1 / %2</font>").arg(number).arg(count);
    addAt<TextField>(left, rule.bottomEdge() + px(QUESTION_PADDING), columnWidth,
                     heights.question - 2 * px(QUESTION_PADDING), "",
                     textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, 0x000000, ALIGN_LEFT),
                     TextField::Overflow::Shrink)
        .setHtml(heading + "<br>" + m_record.question);

    for (int index = 0; index < TILE_COUNT; ++index) {
        const double top = rule.bottomEdge() + heights.question + index * (heights.tile + px(TILE_GAP));
        m_tiles[index] = &addAt<ModuleQuestionButton>(left, top, columnWidth, heights.tile, index,
                                                      QChar('A' + index), m_record.answer[index],
                                                      [this](int tapped) { questionSelected(tapped); });
    }
}

void ModuleQuestion::questionSelected(int index)
{
    for (ModuleQuestionButton* tile : m_tiles)
        tile->setState(tile == m_tiles[index] ? ModuleQuestionButton::SELECTED
                                              : ModuleQuestionButton::UNSELECTED);
    // Set before `m_chosen` runs, so that a callback reading `getSelectedQuestion()` gets the new
    // answer. Until the first tap the choice holds index 0, the same as answer A, with an empty
    // label.
    m_choice = {index, m_record.answer[index], m_record.answerIsCorrect[index]};
    runIfSet(m_chosen);
}

} // namespace velmora
