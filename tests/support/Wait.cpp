/*
 * Waits by running a local event loop in short slices, so that timers, sockets and the web view
 * make progress between two checks of a condition.
 */
#include "support/Wait.h"

#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace velmora {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        waitFor(std::chrono::milliseconds(2));
    }
    return true;
}

void waitFor(std::chrono::milliseconds length)
{
    // What was disposed outside any event loop is otherwise never deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop loop;
    QTimer::singleShot(length, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool pagesHaveClosed()
{
    WebView::letPagesClose();
    return WebView::pagesClosing() == 0;
}

} // namespace velmora
