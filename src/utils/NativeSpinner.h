#pragma once

#include "platform/core/Lifetime.h"

#include <QString>

namespace velmora {

/// A modal busy indicator, which stays until it is hidden or this object goes. The desktop shows none.
class NativeSpinner
{
public:
    void show(const QString& message = {});

    /// As `show`, for a wait that the user may leave: on a phone with a back key, the key closes the spinner
    /// and then runs `backPressed`, which decides where the key leads. Elsewhere the spinner takes every key.
    void showLeftByBackKey(Callback backPressed);

    void hide() { m_shown.end(); }

private:
    void open(const QString& message, Callback cancelled);

    Lifetime m_shown;
};

} // namespace velmora
