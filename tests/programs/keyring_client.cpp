// keyring_client SERVER [SECRET...]: prints the stored secret, writes each SECRET, prints the secret again
// and quits at once.

#include "platform/storage/KeychainStorage.h"

#include <QCoreApplication>

#include <iostream>

using namespace velmora;

// libsecret keeps its connection until the process ends.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int patience = qEnvironmentVariable("PATIENCE_MS", "60000").toInt();
    KeychainStorage storage(arguments[1], std::chrono::milliseconds(patience));
    Lifetime lifetime;
    storage.whenReady(lifetime, [&] {
        std::cout << '[' << qPrintable(storage.read()) << '>';
        for (const QString& secret : arguments.mid(2))
            storage.write(secret);
        std::cout << qPrintable(storage.read()) << ']';
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
