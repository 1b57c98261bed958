#pragma once

#include "platform/core/Signal.h"
#include "platform/storage/ProtectedStorage.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace velmora {

/// Keeps the secret in the user's keyring, one entry for each server. Without a keyring it stays in memory.
class KeychainStorage : public ProtectedStorage
{
public:
    /// Fetches the secret once the event loop runs; `whenReady` waits for it no longer than `patience`.
    explicit KeychainStorage(const QUrl& serverRoot,
                             std::chrono::milliseconds patience = std::chrono::seconds(4));
    /// Gives writes that are under way a moment, so that signing out just before quitting holds.
    ~KeychainStorage() override;

    void whenReady(Lifetime& owner, Callback ready) override;
    [[nodiscard]] QString read() const override { return m_secret.value_or(QString()); }
    void write(const QString& secret) override;

private:
    void becomeReady();

    QString m_key;
    /// None until it is fetched or written.
    std::optional<QString> m_secret;
    /// Runs until the storage is ready.
    QTimer m_patience;
    Signal<> m_becameReady;
    QPointer<QObject> m_lastWrite;
    Lifetime m_lifetime;
};

} // namespace velmora
