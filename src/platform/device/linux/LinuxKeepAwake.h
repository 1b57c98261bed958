#pragma once

#include "platform/device/KeepAwake.h"

#include <QObject>

#include <optional>

namespace velmora {

/// Inhibits the desktop's screen saver over D-Bus, without waiting for it. The desktop lifts the inhibition
/// by itself when the app ends.
class LinuxKeepAwake : public KeepAwake
{
public:
    void setEnabled(bool enabled) override;

private:
    void inhibit();
    void release();

    bool m_enabled = false;
    bool m_awaitingCookie = false;
    std::optional<uint> m_cookie;
    QObject m_pendingCalls;
};

} // namespace velmora
