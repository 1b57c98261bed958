#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// Sends the answers of a finished quiz, once, and tells the user what the server made of them. It draws
/// nothing but its dialogs.
class ModuleSubmit : public BaseScreen
{
public:
    ModuleSubmit();

private:
    void build() override;
    void afterFailure() override;
    void submitted(const ApiEvent& outcome);
};

} // namespace velmora
