#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Service.h"

#include <QStringList>
#include <QUrl>

namespace velmora {

/// Hands links and mails to the device's other apps.
class Launcher : public Service<Launcher>
{
public:
    struct Attachment {
        QString path;
        QString contentType;
    };

    struct Mail {
        QString recipient;
        QString subject;
        QString body;
        std::vector<Attachment> attachments;
    };

    /// False if no app took the link.
    virtual bool openUrl(const QUrl& url) = 0;

    [[nodiscard]] virtual bool canComposeMail() const = 0;

    /// `done` hears whether the composer opened; what the user then does with the mail is not known.
    virtual void composeMail(Lifetime& owner, const Mail& mail, std::function<void(bool opened)> done) = 0;
};

} // namespace velmora
