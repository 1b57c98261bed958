#include "utils/NativeProgress.h"

#include "utils/NativeDialogs.h"

namespace velmora {

namespace {

/// Short of 1, because n steps of 1/n need not add up to it.
constexpr double COMPLETE = 0.99;

} // namespace

void NativeProgress::show(const QString& title, const QString& message)
{
    hide();
    m_total = 0;
    if (hasNativeDialogs())
        m_bar = Dialogs::current().showProgress(m_shown, title, message);
}

void NativeProgress::update(double step)
{
    if (!m_bar)
        return;
    m_total += step;
    m_bar(m_total);
    if (m_total >= COMPLETE)
        hide();
}

void NativeProgress::hide()
{
    m_bar = {};
    m_shown.end();
}

} // namespace velmora
