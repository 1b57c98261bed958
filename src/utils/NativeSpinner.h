#pragma once

#include "platform/core/Lifetime.h"

#include <QString>

namespace velmora {

/// A modal busy indicator, which stays until it is hidden or this object goes. The desktop shows none.
class NativeSpinner
{
public:
    void show(const QString& message = {});
    void hide() { m_shown.end(); }

private:
    Lifetime m_shown;
};

} // namespace velmora
