/*
 * Builds a campaign's card in layers: body and texts as one `RenderSprite`, then the picture, then
 * a veil over everything. The veil serves two purposes, as the lasting shade of an inactive card
 * and as the press highlight of an active one. Touch handlers are connected for active cards
 * alone, and a tap reports the campaign's id.
 */
#include "screens/campaign/CampaignMenuItem.h"

#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/kit/ImageLoader.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"
#include "ui/RenderSprite.h"

namespace velmora {

namespace {

constexpr int RADIUS = 2 * Config::CORNER_RADIUS;
constexpr int PICTURE_INSET = 20;
constexpr int TEXT_INSET = 30;
constexpr int LINE_GAP = 8;
constexpr QRgb BLACK = 0x000000;
constexpr QRgb DATE_COLOUR = 0x44474A; // dark enough to read on a darkened card
constexpr double SHADOW_OPACITY = 0.12;
constexpr double VEIL_OPACITY = 0.5;

void drawBody(DisplayObject& look)
{
    const double width = look.width();
    const double height = look.height();
    const int outline = std::max(1, px(Config::DEFAULT_THIN_LINE));
    // As large as the card but moved down, so it reaches below the item's own height. A list of
    // cards has to leave room for it.
    look.addAt<RoundedRectangle>(0, px(CampaignMenuItem::SHADOW_DEPTH), width, height, px(RADIUS), BLACK)
        .setOpacity(SHADOW_OPACITY);
    look.add<RoundedRectangle>(width, height, px(RADIUS), Config::DEFAULT_LIGHT_GREY);
    // The white shape covers the grey one except for the outline. Its radius is smaller by the
    // same amount, which keeps the ring equally thick round the corners.
    look.addAt<RoundedRectangle>(outline, outline, width - 2 * outline, height - 2 * outline,
                                 px(RADIUS) - outline, Config::DEFAULT_WHITE);
}

/// The name ends, and the date begins, at the card's middle.
void drawTexts(DisplayObject& look, const CampaignVO& campaign)
{
    // On a card of 800 by 240 pixels with insets of 30 and a line gap of 8, both texts start at
    // 430 and are 340 wide, ending 30 before the edge. Both are 82 high: the name covers 30 to 112
    // and the date 128 to 210.
    const QPoint middle(int(look.width()) / 2, int(look.height()) / 2);
    const int left = middle.x() + px(TEXT_INSET);
    const int width = middle.x() - 2 * px(TEXT_INSET);
    const int height = middle.y() - px(TEXT_INSET) - px(LINE_GAP);
    look.addAt<TextField>(
        left, px(TEXT_INSET), width, height, campaign.name,
        textFormat(Font::Bold, Config::DEFAULT_FONT_SMALL, Config::QEL_BLUE, Qt::AlignLeft | Qt::AlignBottom),
        TextField::Overflow::Shrink);
    look.addAt<TextField>(left, middle.y() + px(LINE_GAP), width, height, campaign.date,
                          textFormat(Font::Regular, Config::DEFAULT_FONT_SMALL, DATE_COLOUR, ALIGN_TOP_LEFT),
                          TextField::Overflow::Shrink);
}

} // namespace

CampaignMenuItem::CampaignMenuItem(int width, int height, const CampaignVO& campaign,
                                   std::function<void(int)> callback)
    : DisplayObject(width, height)
{
    auto look = std::make_unique<DisplayObject>(width, height);
    drawBody(*look);
    drawTexts(*look, campaign);
    add<RenderSprite>(std::move(look));

    const int inset = px(PICTURE_INSET);
    const QUrl address(Config::settings().BASE_ADMIN_URL + Config::CAMPAIGN_IMAGES + campaign.image);
    // Fills the left half less its inset: on a card of 800 by 240 with an inset of 20, it is 360
    // by 200 and ends 20 before the middle. Its black shows until the picture covers it.
    auto& area = addAt<Quad>(inset, inset, width / 2 - 2 * inset, height - 2 * inset, BLACK);
    area.add<ImageLoader>(area.width(), area.height(), address, ImageLoader::Fit::Width);

    // Added last so that it darkens the picture too. On an active card it starts fully
    // transparent.
    m_veil = &add<RoundedRectangle>(width, height, px(RADIUS), campaign.active ? Config::QEL_BLUE : BLACK);
    m_veil->setOpacity(campaign.active ? 0 : VEIL_OPACITY);
    // Leaving here connects no handler, so `callback` is never run for an inactive card.
    if (!campaign.active)
        return;
    onPressedChange(*this, tapRule(*this),
                    [this](bool pressed) { pressed ? selectModule() : m_veil->setOpacity(0); });
    // Copies the id, because `campaign` is a reference that need not outlive the constructor.
    onTap(*this, tapRule(*this), [id = campaign.id, callback = std::move(callback)] { callback(id); });
}

void CampaignMenuItem::selectModule()
{
    m_veil->setOpacity(VEIL_OPACITY);
}

} // namespace velmora
