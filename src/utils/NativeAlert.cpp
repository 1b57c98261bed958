/*
 * Turns one or two options into a dialog and maps the pressed button back to its callback by
 * position, so options and callbacks must be listed in the same order.
 */
#include "utils/NativeAlert.h"

#include "platform/core/Trace.h"
#include "platform/dialogs/Dialogs.h"

namespace velmora {

namespace {

void show(Lifetime& owner, const Dialogs::Alert& alert, QList<Callback> callbacks)
{
    trace() << "Alert: " << alert.title;
    // The handler owns the callbacks and refers to no `NativeAlert`. For a number outside the list
    // `value` returns an empty callback, which `runIfSet` skips, as it does an option given
    // without one.
    Dialogs::current().showAlert(
        owner, alert, [callbacks = std::move(callbacks)](int button) { runIfSet(callbacks.value(button)); });
}

} // namespace

void NativeAlert::singleOption(const QString& title, const QString& message, const QString& option,
                               Callback callback) const
{
    show(m_owner, {title, message, {option}}, {std::move(callback)});
}

void NativeAlert::doubleOption(const QString& title, const QString& message, const QString& option1,
                               const QString& option2, Callback callback1, Callback callback2) const
{
    // Button 0 runs `callback1` and button 1 runs `callback2`.
    show(m_owner, {title, message, {option1, option2}}, {std::move(callback1), std::move(callback2)});
}

} // namespace velmora
