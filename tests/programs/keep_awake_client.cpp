// Switches keep-awake on and off against a screen saver of its own, which prints the calls that it gets.

#include "platform/device/linux/LinuxKeepAwake.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <iostream>

namespace {

class ScreenSaver : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }

    // Prints the method with its first argument, and hands out 7 in the reply; a client that keeps
    // to the protocol passes that cookie back, so its release shows up as UnInhibit(7).
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override
    {
        std::cout << qPrintable(call.member()) << '(' << qPrintable(call.arguments()[0].toString()) << ')';
        // quit() ends the loop only after this handler has returned, so the reply below still goes
        // out.
        if (call.member() == "UnInhibit")
            QCoreApplication::quit();
        return bus.send(call.createReply(uint{7}));
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    ScreenSaver screenSaver;
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "desktop");
    // The object comes before the name, so whoever finds the service also finds the object.
    bus.registerVirtualObject("/org/freedesktop/ScreenSaver", &screenSaver);
    bus.registerService("org.freedesktop.ScreenSaver");

    velmora::LinuxKeepAwake keepAwake;
    for (const bool enabled : {true, false, true, false})
        keepAwake.setEnabled(enabled);
    return QCoreApplication::exec();
}
