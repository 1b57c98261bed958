/*
 * Moves a panel inside an overlay that itself stays put: `init()` parks the panel one full height
 * above, and `show()` lets it drop to 0. The constructor fills the panel with a gradient, a
 * picture and a text field, and each popup adds its button through `addButton()`. The two popups
 * differ in nothing but that button's size and margin.
 */
#include "screens/game/utility/GameEndOverlay.h"

#include "platform/core/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/kit/PushButton.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int MARGIN = 20;
constexpr int PICTURE_TOP = 100;
constexpr int PICTURE_WIDTH = 400;
constexpr int TEXT_HEIGHT = 450;
constexpr int FONT_SIZE = 64;
constexpr double DROP_SECONDS = 0.5;

} // namespace

GameEndOverlay::GameEndOverlay(int width, int height, const Content& content)
    : DisplayObject(width, height)
    , m_panel(add<DisplayObject>(width, height))
    , m_message(content.message)
{
    m_panel.add<Quad>(width, height, content.topColour, content.bottomColour);
    auto& picture = m_panel.add<Image>(brandPicture(content.picture)).scaleToWidth(px(PICTURE_WIDTH));
    picture.moveTo(std::round((width - picture.width()) / 2), px(PICTURE_TOP));
    // Made empty, as `show()` puts the message in. Two margins stay free on either side, hence the
    // four taken off the width.
    m_text =
        &m_panel.addAt<TextField>(2 * px(MARGIN), picture.bottomEdge() + px(MARGIN), width - 4 * px(MARGIN),
                                  px(TEXT_HEIGHT), "", textFormat(Font::Bold, FONT_SIZE, content.fontColour));
    init();
}

void GameEndOverlay::addButton(QSize size, int margin, Callback continuePressed)
{
    // The lost game's button is 150 high with a margin of 50, so before scaling its top edge lies
    // 200 above the panel's bottom.
    m_panel.addAt<PushButton>(std::round((width() - size.width()) / 2), height() - margin - size.height(),
                              size.width(), size.height(), "Continue", std::move(continuePressed));
}

void GameEndOverlay::init()
{
    m_panel.setY(-height());
}

void GameEndOverlay::show()
{
    bringToFront();
    m_text->setText(m_message);
    // Begins wherever the panel is now, so showing a panel that is already down does not make it
    // drop again.
    FrameClock::current().tween(lifetime(), {.from = m_panel.y(),
                                             .to = 0,
                                             .duration = DROP_SECONDS,
                                             .easing = Easing::OutBounce,
                                             .onUpdate = [this](double y) { m_panel.setY(y); }});
}

GameCompletedPopup::GameCompletedPopup(int width, int height, const Content& content,
                                       Callback continuePressed)
    : GameEndOverlay(width, height, content)
{
    constexpr QSize BUTTON(400, 200);
    addButton({px(BUTTON.width()), px(BUTTON.height())}, px(MARGIN), std::move(continuePressed));
}

GameEndPopup::GameEndPopup(int width, int height, const Content& content, Callback continuePressed)
    : GameEndOverlay(width, height, content)
{
    constexpr int BUTTON_HEIGHT = 150;
    constexpr int BUTTON_MARGIN = 50;
    addButton({width - 2 * px(BUTTON_MARGIN), px(BUTTON_HEIGHT)}, px(BUTTON_MARGIN),
              std::move(continuePressed));
}

} // namespace velmora
