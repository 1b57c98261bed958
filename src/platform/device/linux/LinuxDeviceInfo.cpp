/*
 * Answers from the firmware's files in sysfs, Qt's system information and the primary screen,
 * asked afresh at each call. The kind of device changes only the prefix of the runtime version;
 * the other answers describe the real computer.
 */
#include "platform/device/linux/LinuxDeviceInfo.h"

#include "platform/storage/Files.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora {

namespace {

std::optional<QString> firmwareValue(const QString& name)
{
    // An unreadable file ends up like a blank one, as none.
    const QString value = Files::read("/sys/class/dmi/id/" + name).value_or(QByteArray()).trimmed();
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

QString LinuxDeviceInfo::runtimeVersion() const
{
    const QString platform = m_kind == RuntimeKind::Ios       ? "IOS"
                             : m_kind == RuntimeKind::Android ? "AND"
                                                              : "LNX";
    return platform + ' ' + qVersion();
}

QString LinuxDeviceInfo::operatingSystem() const
{
    return QSysInfo::productType() + ' ' + QSysInfo::productVersion();
}

std::optional<DeviceInfo::Details> LinuxDeviceInfo::details() const
{
    // Null without a screen. Qt counts size() in device-independent pixels, so 1280 x 720 at a
    // ratio of 1.5 gives 1920 x 1080.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return Details{
        .brand = firmwareValue("board_vendor"),
        .manufacturer = firmwareValue("sys_vendor"),
        .device = QSysInfo::currentCpuArchitecture(),
        .model = firmwareValue("product_name"),
        .product = firmwareValue("product_family"),
        .screenSize = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0),
        .osName = QSysInfo::prettyProductName(),
        .osType = QSysInfo::kernelType(),
        .osVersion = QSysInfo::kernelVersion(),
    };
}

} // namespace velmora
