#pragma once

#include "platform/core/Service.h"

namespace velmora {

/// Stops the screen from dimming and locking while the user is idle.
class KeepAwake : public Service<KeepAwake>
{
public:
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace velmora
