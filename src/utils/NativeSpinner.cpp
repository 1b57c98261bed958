/*
 * Puts up a busy indicator on phones, after ending the one shown before it.
 */
#include "utils/NativeSpinner.h"

#include "platform/dialogs/Dialogs.h"
#include "utils/NativeDialogs.h"

namespace velmora {

void NativeSpinner::show(const QString& message)
{
    hide();
    if (hasNativeDialogs())
        Dialogs::current().showSpinner(m_shown, message);
}

} // namespace velmora
