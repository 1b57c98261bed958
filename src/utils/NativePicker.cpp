/*
 * Ends any picker this object still has up, then on a phone opens a new one and turns its outcome
 * into one of the two callbacks.
 */
#include "utils/NativePicker.h"

#include "platform/dialogs/Dialogs.h"
#include "utils/NativeDialogs.h"

namespace velmora {

void NativePicker::show(const QString& title, const QString& cancelLabel, const QString& acceptLabel,
                        const QStringList& rows, int selectedRow, std::function<void(int)> accepted,
                        Callback cancelled)
{
    m_shown.end();
    if (!hasNativeDialogs())
        return;

    const auto closed = [accepted = std::move(accepted),
                         cancelled = std::move(cancelled)](std::optional<int> row) {
        // Tests for an absent row, not for zero: picking the first row calls accepted(0).
        if (!row)
            runIfSet(cancelled);
        else if (accepted)
            accepted(*row);
    };
    Dialogs::current().showPicker(m_shown, {title, cancelLabel, acceptLabel, rows, selectedRow}, closed);
}

} // namespace velmora
