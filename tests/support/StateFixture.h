#pragma once

#include "constants/Config.h"
#include "state/AppController.h"
#include "state/GameController.h"
#include "support/Sandbox.h"
#include "support/fakes/FakeDialogs.h"
#include "support/fakes/FakeProtectedStorage.h"

#include <gmock/gmock.h>

namespace velmora {

/// A fresh run on an empty device, without a window: for tests of the state and of what builds on it.
class StateFixture : public testing::Test
{
protected:
    ~StateFixture() override { Config::setSettings({}); }

    void TearDown() override { restart(); }

    /// Ends the run. What the device stores stays.
    static void restart()
    {
        AppController::destroyInstance();
        GameController::destroyInstance();
    }

    [[nodiscard]] static AppController& app() { return AppController::getInstance(); }
    [[nodiscard]] static GameController& game() { return GameController::getInstance(); }

    Sandbox sandbox;
    FakeProtectedStorage keyring;
    FakeDialogs dialogs;
};

} // namespace velmora
