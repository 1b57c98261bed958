/*
 * Puts together one row of the course list from two layers: the module's picture behind, and a
 * card in front with the name, a line and two boxes. The boxes overlap the foot of the picture,
 * which is why the card is added second. Status decides the wording and colour of one box and
 * whether it carries a tick. A tap passes on the module's id and leaves it to the owner to decide
 * what follows.
 */
#include "screens/learning/LearnModuleItem.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "screens/learning/PictureArea.h"
#include "ui/Design.h"
#include "ui/OutlinedCard.h"
#include "ui/RenderSprite.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int SIDE_MARGIN = Config::DEFAULT_PADDING;
constexpr int NAME_HEIGHT = 70;
constexpr int PICTURE_TOP = 90;
constexpr int PICTURE_HEIGHT = 425;
// Padding of 20, a caption of 55 and a value of 80 come to 155, which leaves 20 below. Change
// these heights together.
constexpr int BOX_HEIGHT = 175;
constexpr int BOX_GAP = 30;
constexpr int BOX_PADDING = 20;
constexpr int CAPTION_HEIGHT = 55;
constexpr int VALUE_HEIGHT = 80;
constexpr int TICK_HEIGHT = 80;
constexpr double SCORE_SHARE = 0.4;

/// What a box says, and in which colour.
struct Value {
    QString text;
    QRgb colour = 0x000000;
};

Value statusValue(int status)
{
    // The status is a plain number matched against the enum, whose values run from 0 to 2 in the
    // order declared. Any other number gives an empty text in black, and the box is still drawn.
    switch (status) {
    case LearnModuleItem::NOT_STARTED:
        return {"NOT STARTED", Config::DEFAULT_YELLOW};
    case LearnModuleItem::TRY_AGAIN:
        return {"TRY AGAIN", Config::DEFAULT_ORANGE};
    case LearnModuleItem::COMPLETED:
        return {"COMPLETE", Config::DEFAULT_DARK_GREEN};
    default:
        return {};
    }
}

DisplayObject& drawBox(DisplayObject& card, int left, int width, const QString& caption, const Value& value)
{
    const int height = px(BOX_HEIGHT);
    const int padding = px(BOX_PADDING);
    // Set against the card's bottom: in design units 600 less 175 puts the top at 425. The picture
    // runs from 90 to about 515, so a box covers roughly its last 90.
    auto& box = card.addAt<OutlinedCard>(left, card.height() - height, width, height);
    const auto& label = box.addAt<TextField>(
        0, padding, width, px(CAPTION_HEIGHT), caption,
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_MEDIUM_GREY));
    // Narrower than the box by the padding on both sides, and shrunk if needed, so a long value
    // stays clear of the outline.
    box.addAt<TextField>(padding, label.bottomEdge(), width - 2 * padding, px(VALUE_HEIGHT), value.text,
                         textFormat(Font::Bold, Config::DEFAULT_FONT_LARGE, value.colour),
                         TextField::Overflow::Shrink);
    box.underline(value.colour, Config::DEFAULT_UNDERLINE_WEIGHT);
    return box;
}

/// Everything that lies in front of the picture.
std::unique_ptr<DisplayObject> drawCard(int width, const ModuleVO& module)
{
    const QRgb colour = appConfig().generalMainColour;
    const int left = px(SIDE_MARGIN);
    const int innerWidth = width - 2 * left;
    auto card = std::make_unique<DisplayObject>(width, px(LearnModuleItem::HEIGHT));

    card->addAt<TextField>(left, 0, innerWidth, px(NAME_HEIGHT), module.name,
                           textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, colour, ALIGN_LEFT),
                           TextField::Overflow::Shrink);
    // At least one pixel, because a thin line could scale down to nothing on a small stage.
    card->addAt<Quad>(left, px(NAME_HEIGHT), innerWidth, std::max(1, px(Config::DEFAULT_THIN_LINE)), colour);

    const int shared = innerWidth - px(BOX_GAP);
    // The score gets 40 percent of what the gap leaves, rounded down, and the status the rest, so
    // the two fill the width exactly. An inner width of 1030 gives 400, a gap of 30 and 600.
    const int scoreWidth = int(shared * SCORE_SHARE);
    drawBox(*card, left, scoreWidth, "SCORE", {module.score, colour});
    auto& status = drawBox(*card, left + scoreWidth + px(BOX_GAP), shared - scoreWidth, "STATUS",
                           statusValue(module.status));
    if (module.status == LearnModuleItem::COMPLETED) {
        // The rectangle has no size and marks the box's upper right corner, so the tick is centred
        // on that corner and sticks out beyond the box.
        status.add<Image>(spriteFrame("greenTick0000"))
            .scaleToHeight(px(TICK_HEIGHT))
            .centreIn({status.width(), 0, 0, 0});
    }
    return card;
}

} // namespace

LearnModuleItem::LearnModuleItem(int width, const ModuleVO& module, std::function<void(int)> callback)
    : Hotspot(width, px(HEIGHT))
{
    // Rounded up, so that a picture made for the card leaves no grey sliver at its side.
    const int pictureHeight = int(std::ceil(double(PICTURE_HEIGHT) * stageWidth() / Config::DESIGNED_WIDTH));
    // Spans the full width, whereas the name and the boxes keep to the side margins.
    addAt<PictureArea>(0, px(PICTURE_TOP), width, pictureHeight, Config::LEARN_MODULE_IMAGES + module.img);
    add<RenderSprite>(drawCard(width, module));
    // Takes a copy of the id rather than holding on to `module`, which is a reference and may be
    // gone by the time of the tap.
    onTap(*this, tapRule(*this), [id = module.id, callback = std::move(callback)] { callback(id); });
}

} // namespace velmora
