#include "standin/StandInServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTextStream>

#include <csignal>
#include <stdexcept>

using namespace velmora::standin;

namespace {

int parsePort(const QString& text)
{
    bool valid = false;
    const int port = text.toUShort(&valid);
    if (!valid) {
        throw std::runtime_error("not a port: " + text.toStdString());
    }
    return port;
}

/// The file appears whole or not at all, so a script can take it as the sign that we are listening.
void writeSettings(const StandInServer& server, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(server.settings()).toJson()) < 0
        || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void printWelcome(const StandInServer& server)
{
    QTextStream out(stdout);
    out << "The stand-in server is listening at " << server.root() << "\nDemo accounts (e-mail, password):\n";
    for (const Account* account : accounts::all) {
        out << "  " << account->email.leftJustified(24) << account->password << "  " << account->purpose
            << '\n';
    }
}

/// Call it before any thread starts: threads inherit the mask, which leaves the signals to sigwait().
sigset_t blockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

} // namespace

int main(int argc, char* argv[])
{
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Listen on port <N> instead of a free one.", "N", "0");
    const QCommandLineOption settings("write-settings", "Write the app's settings to <FILE> once listening.",
                                      "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays VELMORA's servers on loopback until it is interrupted.");
    parser.addHelpOption();
    parser.addOptions({port, settings});
    parser.process(application);

    try {
        const StandInServer server(parsePort(parser.value(port)));
        printWelcome(server);
        if (parser.isSet(settings)) {
            writeSettings(server, parser.value(settings));
        }
        int received = 0;
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "velmora-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
