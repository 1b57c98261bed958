#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// The web page of the chosen campaign centre. It drives a web view of its own, because this page's messages
/// are bare addresses and it can call nothing in the app.
class Campaign : public BaseScreen
{
private:
    void build() override;

    void openPage(const QRectF& area, DisplayObject& loadingText);
    [[nodiscard]] static QString address();
};

} // namespace velmora
