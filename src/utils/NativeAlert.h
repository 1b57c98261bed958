#pragma once

#include "platform/core/Lifetime.h"

#include <QString>

namespace velmora {

/// Shows a modal alert and runs the callback of the button that closes it. The alert belongs to `owner`, not
/// to this object, which may be a temporary.
class NativeAlert
{
public:
    explicit NativeAlert(Lifetime& owner)
        : m_owner(owner)
    {}

    void singleOption(const QString& title, const QString& message, const QString& option,
                      Callback callback = {}) const;
    void doubleOption(const QString& title, const QString& message, const QString& option1,
                      const QString& option2, Callback callback1 = {}, Callback callback2 = {}) const;

private:
    Lifetime& m_owner;
};

} // namespace velmora
