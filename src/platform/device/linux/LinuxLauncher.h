#pragma once

#include "platform/device/Launcher.h"

namespace velmora {

/// Opens links with the desktop's handlers, and mails with `xdg-email`.
class LinuxLauncher : public Launcher
{
public:
    bool openUrl(const QUrl& url) override;
    [[nodiscard]] bool canComposeMail() const override;
    void composeMail(Lifetime& owner, const Mail& mail, std::function<void(bool)> done) override;
};

} // namespace velmora
