/*
 * Keeps links and mails in the order they came and answers both from the one `opens` flag, so a
 * test makes them succeed or fail together.
 */
#pragma once

#include "platform/device/Launcher.h"

namespace velmora {

/// Records links and mails. The composer answers during the call.
class FakeLauncher : public Launcher
{
public:
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return opens;
    }

    [[nodiscard]] bool canComposeMail() const override { return hasComposer; }

    void composeMail(Lifetime&, const Mail& mail, std::function<void(bool)> done) override
    {
        mails.push_back(mail);
        // Calling an empty std::function would throw.
        if (done)
            done(opens);
    }

    bool hasComposer = true;
    bool opens = true;
    std::vector<QUrl> urls;
    std::vector<Mail> mails;
};

} // namespace velmora
