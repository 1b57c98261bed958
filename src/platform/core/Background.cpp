#include "platform/core/Background.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

namespace velmora {

namespace {

/// Carries a call from the pool to the UI thread. The event is the only owner of the call, and Qt deletes
/// a posted event on its receiver's thread, whether it was delivered or dropped with the receiver. So what
/// the call captured is released on the UI thread in every case.
class CallEvent : public QEvent
{
public:
    explicit CallEvent(Callback call)
        : QEvent(type())
        , m_call(std::move(call))
    {}

    [[nodiscard]] static Type type()
    {
        static const auto registered = static_cast<Type>(registerEventType());
        return registered;
    }

    void run() { runIfSet(m_call); }

private:
    Callback m_call;
};

/// Runs the calls posted to it. It lives on the UI thread, as a child of the application object, which
/// waits for the pool before it deletes its children.
class CallReceiver : public QObject
{
public:
    using QObject::QObject;

    bool event(QEvent* event) override
    {
        if (event->type() != CallEvent::type())
            return QObject::event(event);
        static_cast<CallEvent*>(event)->run();
        return true;
    }
};

/// Made on the first call, which, like every call, comes from the UI thread.
QObject& receiver()
{
    static QPointer<CallReceiver> current;
    if (!current)
        current = new CallReceiver(QCoreApplication::instance());
    return *current;
}

} // namespace

void detail::runInBackground(Lifetime& owner, Callback work, Callback done)
{
    Q_ASSERT(QCoreApplication::instance()
             && QThread::currentThread() == QCoreApplication::instance()->thread());
    // Unlike `QMetaObject::invokeMethod` with a functor, a posted event leaves the pool thread no reference
    // to `done` that could turn out to be the last.
    QThreadPool::globalInstance()->start([&receiver = receiver(), token = owner.token(),
                                          work = std::move(work), done = std::move(done)]() mutable {
        if (token.alive())
            work();
        work = {}; // it may hold a share of what `done` reads, which must not be released last here
        Callback finish = [token, done = std::exchange(done, {})] {
            if (token.alive())
                runIfSet(done);
        };
        QCoreApplication::postEvent(&receiver, new CallEvent(std::move(finish)));
    });
}

} // namespace velmora
