#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// Passes straight on to Home, which is so built afresh.
class Refresh : public BaseScreen
{
private:
    void build() override { raise("refreshscreen_home"); }
};

} // namespace velmora
