#pragma once

#include <QString>

namespace velmora {

/// A category or a month by which the news can be narrowed.
struct NewsFilterVO {
    QString id;
    QString label;
    int count = 0;
};

using NewsFilterCategoryVO = NewsFilterVO;
using NewsFilterMonthVO = NewsFilterVO;

/// An entry of the month chooser.
struct FilterDataVO {
    int id = 0; ///< Its position, counted from 1.
    QString label;
};

} // namespace velmora
