#include "platform/storage/KeychainStorage.h"

#include "platform/core/Trace.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace velmora {

namespace {

constexpr std::chrono::seconds FAREWELL(2);

/// Jobs run one at a time, in the order started, and delete themselves: the keyring may answer one after the
/// storage has gone.
template <typename Job>
Job* startJob(const QString& key)
{
    auto* job = new Job(QCoreApplication::applicationName());
    job->setKey(key);
    job->setInsecureFallback(false);
    QObject::connect(job, &Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            trace() << "Keyring: " << job->errorString();
    });
    // The job begins in the next turn of the event loop, so the caller can still set it up.
    job->start();
    return job;
}

} // namespace

KeychainStorage::KeychainStorage(const QUrl& serverRoot, std::chrono::milliseconds patience)
    : m_key(serverRoot.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded))
{
    auto* job = startJob<QKeychain::ReadPasswordJob>(m_key);
    QObject::connect(job, &QKeychain::Job::finished, job, m_lifetime.guard([this, job](QKeychain::Job*) {
        if (!m_secret)
            m_secret = job->textData();
        becomeReady();
    }));
    // A coarse timer may fall due early, and leave the user signed out.
    m_patience.setTimerType(Qt::PreciseTimer);
    m_patience.callOnTimeout([this] { becomeReady(); });
    m_patience.start(patience);
}

KeychainStorage::~KeychainStorage()
{
    m_lifetime.end();
    m_patience.stop();
    if (!m_lastWrite)
        return;
    QEventLoop loop;
    QObject::connect(m_lastWrite, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(FAREWELL, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void KeychainStorage::whenReady(Lifetime& owner, Callback ready)
{
    if (m_patience.isActive())
        m_becameReady.connect(owner, std::move(ready));
    else
        ready();
}

void KeychainStorage::write(const QString& secret)
{
    m_secret = secret;
    if (secret.isEmpty()) {
        m_lastWrite = startJob<QKeychain::DeletePasswordJob>(m_key);
        return;
    }
    auto* job = startJob<QKeychain::WritePasswordJob>(m_key);
    job->setTextData(secret);
    m_lastWrite = job;
}

void KeychainStorage::becomeReady()
{
    m_patience.stop();
    std::exchange(m_becameReady, {}).notify();
}

} // namespace velmora
