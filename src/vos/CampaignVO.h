#pragma once

#include <QString>

namespace velmora {

/// One campaign centre.
struct CampaignVO {
    int id = 0;
    QString name;
    QString date;  ///< Free text, such as a period.
    QString image; ///< A file in `Config::CAMPAIGN_IMAGES`.
    bool active = false;
};

} // namespace velmora
