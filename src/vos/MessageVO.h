#pragma once

#include <QString>

namespace velmora {

/// One alert of the home screen.
struct MessageVO {
    int id = 0;
    QString subject;
    QString content; ///< Simple HTML.
    QString date;
};

} // namespace velmora
