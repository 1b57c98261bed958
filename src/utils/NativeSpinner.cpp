#include "utils/NativeSpinner.h"

#include "platform/dialogs/Dialogs.h"
#include "utils/NativeDialogs.h"

namespace velmora {

void NativeSpinner::show(const QString& message)
{
    open(message, {});
}

void NativeSpinner::showLeftByBackKey(Callback backPressed)
{
    if (AppController::getInstance().getDevice() != AppController::ANDROID)
        return open({}, {});
    open({}, [this, backPressed = std::move(backPressed)] {
        hide();
        backPressed();
    });
}

void NativeSpinner::open(const QString& message, Callback cancelled)
{
    hide();
    if (hasNativeDialogs())
        Dialogs::current().showSpinner(m_shown, message, std::move(cancelled));
}

} // namespace velmora
