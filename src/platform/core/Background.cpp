#include "platform/core/Background.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace velmora {

void detail::runInBackground(Lifetime& owner, Callback work, Callback done)
{
    // The application object waits for the pool before it goes.
    QThreadPool::globalInstance()->start([application = QCoreApplication::instance(), token = owner.token(),
                                          work = std::move(work), done = std::move(done)]() mutable {
        if (token.alive())
            work();
        // `done` goes back in any case: what it captured must be released on the UI thread.
        auto finish = [token, done = std::exchange(done, {})] {
            if (token.alive())
                runIfSet(done);
        };
        QMetaObject::invokeMethod(application, std::move(finish), Qt::QueuedConnection);
    });
}

} // namespace velmora
