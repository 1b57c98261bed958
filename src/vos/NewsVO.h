#pragma once

#include <QString>

namespace velmora {

/// One news story.
struct NewsVO {
    int id = 0;
    QString date;
    QString category; ///< A category's id.
    QString month;    ///< A month's id, such as "jan".
    QString briefTitle;
    QString title;
    QString copy;
    QString img; ///< A file in `Config::NEWS_THUMB_IMAGES`.
    QString icon;
};

} // namespace velmora
