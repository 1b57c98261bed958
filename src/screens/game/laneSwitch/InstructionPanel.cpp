#include "screens/game/laneSwitch/InstructionPanel.h"

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr double SHARE_OF_STAGE_WIDTH = 0.8;
constexpr int TITLE_HEIGHT = 300;
constexpr int TITLE_FONT = 70;
constexpr int LIVES_ICON_HEIGHT = 100;
constexpr int LINE_HEIGHT = 150;
constexpr int TRAFFIC_ICON_WIDTH = 125;
constexpr int SPACING = 50;
constexpr int TARGET_WIDTH = 650;
constexpr int TARGET_LINE_HEIGHT = 80;

constexpr Qt::Alignment TOP_CENTRE = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment BOTTOM_CENTRE = Qt::AlignHCenter | Qt::AlignBottom;

} // namespace

InstructionPanel::InstructionPanel(const GameConfigVO& config, int pointsForWin)
    : DisplayObject(toInt(stageWidth() * SHARE_OF_STAGE_WIDTH), 0)
{
    double top = add<TextField>(width(), px(TITLE_HEIGHT), "How far can\nyou travel?",
                                textFormat(Font::Bold, TITLE_FONT, Config::DEFAULT_WHITE))
                     .bottomEdge();
    top = addLives(top, config);
    top = addTrafficIcons(top, config) + px(SPACING);
    top = addLine(top, "Avoid these and travel as far as you can").bottomEdge();
    setHeight(addTarget(top, pointsForWin, config.ls_gameInstructionsCopy) + px(SPACING));
    add<Quad>(width(), height(), appConfig().generalMainColour).sendToBack();
}

void InstructionPanel::setLives(int lives)
{
    m_lives->setText(lives > 1 ? QString("%1x Lives available").arg(lives) : "Last life");
}

double InstructionPanel::addLives(double top, const GameConfigVO& config)
{
    auto& icon =
        add<Image>(brandPicture(config.ls_gameLivesIcon.filename)).scaleToHeight(px(LIVES_ICON_HEIGHT));
    icon.centreIn({0, top, width(), icon.height()});
    m_lives = &addLine(icon.bottomEdge(), "");
    return m_lives->bottomEdge();
}

double InstructionPanel::addTrafficIcons(double top, const GameConfigVO& config)
{
    const int firstWidth = px(TRAFFIC_ICON_WIDTH);
    const double scale = firstWidth / brandPicture(config.ls_gameIcon.front().filename).width();
    double left = std::round((width() - double(config.ls_gameIcon.size()) * firstWidth) / 2);
    double bottom = top;
    for (const ImageItem& picture : config.ls_gameIcon) {
        auto& icon = addAt<Image>(left, top, brandPicture(picture.filename));
        icon.scaleToWidth(std::round(icon.width() * scale));
        left = icon.rightEdge();
        bottom = icon.bottomEdge();
    }
    return bottom;
}

double InstructionPanel::addTarget(double top, int pointsForWin, const QString& prompt)
{
    const int lineHeight = px(TARGET_LINE_HEIGHT);
    auto& box = add<Quad>(px(TARGET_WIDTH), 2 * lineHeight, Config::DEFAULT_WHITE);
    box.centreIn({0, top, width(), box.height()});

    const auto addText = [&](int y, const QString& text, Font font, Qt::Alignment align) {
        box.addAt<TextField>(
            0, y, box.width(), lineHeight, text,
            textFormat(font, Config::DEFAULT_FONT_SMALL, appConfig().generalMainColour, align),
            TextField::Overflow::Shrink);
    };
    addText(0, QString("Reach %1 miles to win").arg(pointsForWin), Font::Regular, BOTTOM_CENTRE);
    addText(lineHeight, prompt, Font::Bold, TOP_CENTRE);
    return box.bottomEdge();
}

TextField& InstructionPanel::addLine(double top, const QString& text)
{
    return addAt<TextField>(
        0, top, width(), px(LINE_HEIGHT), text,
        textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, Config::DEFAULT_WHITE, TOP_CENTRE));
}

} // namespace velmora
