#pragma once

#include "screens/BaseScreen.h"

namespace velmora {

/// The screen of Ruri zu Vad. It plays the spins of the last launch and completes the pending result; there
/// is no other way out of it.
class GameSlotMachine : public BaseScreen
{
public:
    /// Whether the brand's settings and pictures give a machine that can be played. Ask before a launch
    /// spends a credit.
    [[nodiscard]] static bool canBeLaidOut();

    void garbageCollect() override;

private:
    void build() override;
    void storeResults();
};

} // namespace velmora
