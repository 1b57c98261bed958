#pragma once

#include "screens/SectionScreen.h"
#include "vos/CampaignVO.h"

namespace velmora {

class ScrollContainer;

/// Lists the user's campaign centres as cards and opens an active one. It has the drawer menu of a section,
/// but bars of its own.
class CampaignSelection : public SectionScreen
{
public:
    CampaignSelection();

private:
    void build() override;

    /// Gives the lower edge of the bars.
    [[nodiscard]] double buildBars();
    void showCards(const std::vector<CampaignVO>& campaigns);
    void openCampaign(int id);

    ScrollContainer* m_scroller = nullptr;
};

} // namespace velmora
