#pragma once

#include "platform/display/DisplayObject.h"
#include "vos/CampaignVO.h"

namespace velmora {

class Shape;

/// A campaign's card: its picture at the left, its name and date at the right. An inactive one is darkened
/// and ignores touches.
class CampaignMenuItem : public DisplayObject
{
public:
    /// How far the shadow reaches below the card, in design units.
    static constexpr int SHADOW_DEPTH = 10;

    CampaignMenuItem(int width, int height, const CampaignVO& campaign, std::function<void(int id)> callback);

    /// Shows the press highlight.
    void selectModule();

private:
    /// The highlight of an active card, or the shade of an inactive one.
    Shape* m_veil;
};

} // namespace velmora
