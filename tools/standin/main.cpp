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
    // The conversion itself checks the range: "65536" and "-1" fail, while "0" passes and lets the
    // server take a free port.
    const int port = text.toUShort(&valid);
    if (!valid) {
        throw std::runtime_error("not a port: " + text.toStdString());
    }
    return port;
}

/// From "TEXT=SECONDS": holds the reply to the first request whose path contains TEXT for SECONDS, then sends
/// it. A demo uses it to let a reply come after the app's time-out.
FaultHook delayOnce(const QString& option)
{
    // The split is at the last '=', so TEXT may hold one itself: "a=b=2.5" gives "a=b" and 2.5
    // seconds. Without any '=' the text is empty and the option is refused.
    const QString text = option.section('=', 0, -2);
    bool valid = false;
    const double seconds = option.section('=', -1).toDouble(&valid);
    if (text.isEmpty() || !valid || seconds < 0 || seconds > 3600) {
        throw std::runtime_error("not TEXT=SECONDS: " + option.toStdString());
    }
    const std::chrono::milliseconds delay(qRound64(seconds * 1000));
    // The lambda is mutable because it remembers that it has fired. It needs no lock, as the
    // server asks the hook about one request at a time.
    return [text, delay, used = false](const Request& request) mutable -> std::optional<Fault> {
        if (used || !request.path.contains(text)) {
            return std::nullopt;
        }
        used = true;
        return Fault{.delay = delay};
    };
}

/// The file appears whole or not at all, so a script can take it as the sign that we are listening.
void writeSettings(const StandInServer& server, const QString& path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit() renames to the path. If a step fails, a
    // file already at that path stays as it was.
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
    // Must stay ahead of everything that may start a thread. A thread without this mask could
    // receive SIGINT or SIGTERM, whose default action ends the process before any destructor runs.
    const sigset_t stopSignals = blockStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption port("port", "Listen on port <N> instead of a free one.", "N", "0");
    const QCommandLineOption settings("write-settings", "Write the app's settings to <FILE> once listening.",
                                      "FILE");
    const QCommandLineOption delay("delay-once",
                                   "Hold the reply to the first request whose path contains <TEXT> for "
                                   "<SECONDS>, then send it.",
                                   "TEXT=SECONDS");
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays VELMORA's servers on loopback until it is interrupted.");
    parser.addHelpOption();
    parser.addOptions({port, settings, delay});
    parser.process(application);

    try {
        StandInServer server(parsePort(parser.value(port)));
        if (parser.isSet(delay)) {
            // The hook goes in before the settings file is written, so a script that waits for the
            // file cannot get a request in ahead of it.
            server.setFaultHook(delayOnce(parser.value(delay)));
        }
        printWelcome(server);
        if (parser.isSet(settings)) {
            writeSettings(server, parser.value(settings));
        }
        int received = 0;
        // sigwait() returns 0 once a signal has arrived, so Ctrl+C is a successful exit. Returning
        // from here also destroys the server.
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "velmora-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
