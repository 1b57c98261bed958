#pragma once

#include "platform/audio/OpenAlAudio.h"
#include "platform/device/linux/LinuxCrashCapture.h"
#include "platform/device/linux/LinuxDeviceInfo.h"
#include "platform/device/linux/LinuxKeepAwake.h"
#include "platform/device/linux/LinuxLauncher.h"
#include "platform/device/linux/LinuxPushService.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/KeychainStorage.h"

namespace velmora {

/// The real services, current for as long as this lives. Making it starts no thread and opens no device or
/// connection. It needs the application object, with its name set.
struct LinuxServices {
    struct Options {
        RuntimeKind runtime = RuntimeKind::Desktop;
        QUrl serverRoot;
        QUrl pushServiceUrl;
        QString pushAppId;
    };

    explicit LinuxServices(const Options& options)
        : protectedStorage(options.serverRoot)
        , push(options.runtime, options.pushServiceUrl, options.pushAppId)
        , deviceInfo(options.runtime)
    {}

    /// First, so that it goes last: it may run the event loop to finish a write.
    KeychainStorage protectedStorage;
    HttpClient http;
    OpenAlAudio audio;
    LinuxLauncher launcher;
    LinuxCrashCapture crashCapture;
    LinuxPushService push;
    LinuxKeepAwake keepAwake;
    LinuxDeviceInfo deviceInfo;
};

} // namespace velmora
