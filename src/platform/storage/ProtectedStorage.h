#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <QString>

namespace velmora {

/// The app's one secret, kept across runs where the device can protect it, and otherwise for this run only.
class ProtectedStorage : public Service<ProtectedStorage>
{
public:
    /// Calls back once `read` knows the stored secret, or the device has taken too long to give it: during
    /// the call if that is so already.
    virtual void whenReady(Lifetime& owner, Callback ready) = 0;

    /// Empty if there is none.
    [[nodiscard]] virtual QString read() const = 0;

    /// An empty secret removes the entry. `read` gives the new value at once.
    virtual void write(const QString& secret) = 0;
};

} // namespace velmora
