/*
 * Remembers the last setting, so that a test can read it.
 */
#pragma once

#include "platform/device/KeepAwake.h"

namespace velmora {

class FakeKeepAwake : public KeepAwake
{
public:
    void setEnabled(bool newEnabled) override { enabled = newEnabled; }

    bool enabled = false;
};

} // namespace velmora
