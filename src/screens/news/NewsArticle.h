#pragma once

#include "screens/DetailPage.h"

namespace velmora {

/// The story that was chosen in the news list.
class NewsArticle : public BaseNewsArticle
{
public:
    NewsArticle();

private:
    [[nodiscard]] Layout preBuild() override;
    [[nodiscard]] QString url() const override;
    void backMenuBtnTriggered() override;
};

} // namespace velmora
