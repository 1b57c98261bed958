#pragma once

#include "platform/storage/ProtectedStorage.h"

namespace velmora {

/// A protected storage in memory that is always ready.
class FakeProtectedStorage : public ProtectedStorage
{
public:
    void whenReady(Lifetime&, Callback ready) override { ready(); }
    [[nodiscard]] QString read() const override { return secret; }
    void write(const QString& newSecret) override { secret = newSecret; }

    QString secret;
};

} // namespace velmora
