#pragma once

#include "screens/DetailPage.h"

namespace velmora {

/// Explains the section whose information button was tapped, in the version for the user's job role.
class HowItWorks : public BaseHowItWorks
{
public:
    HowItWorks();

private:
    [[nodiscard]] Layout preBuild() override;
    [[nodiscard]] QString url() const override;
    void backMenuBtnTriggered() override;
};

} // namespace velmora
