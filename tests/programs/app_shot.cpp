// Runs a program on the X display that this one was given, with its debug trace on, until the program has
// traced a line that holds MARK and the screen, once it shows more than a plain ground, has then stayed the
// same for a moment. It saves a picture of
// the screen as FILE, ends the program, and prints "running", or how the program ended if it ended before
// that, and below it each line that the program wrote on standard error, less its debug trace. It gives up
// with status 1 if the screen has not settled within a minute.
//
// Usage: app_shot FILE MARK PROGRAM [ARGUMENT...]

#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <iostream>

namespace {

constexpr auto LOOK_EVERY = std::chrono::milliseconds(100);
constexpr int SETTLED_LOOKS = 5;
constexpr qint64 PATIENCE_MS = 60'000;
constexpr int ENDING_MS = 5000;
/// Marks each line of the trace, so that the rest can be told from it.
constexpr char TRACE[] = "trace: ";

/// Whether every pixel is of one colour, as the screen is before the program has drawn on it.
bool isPlain(const QImage& screen)
{
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) != screen.pixel(0, 0))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    const QByteArray mark = arguments[2].toUtf8();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "velmora*.debug=true");
    environment.insert(
        "QT_MESSAGE_PATTERN",
        QString("%{if-debug}%1%{endif}%{if-category}%{category}: %{endif}%{message}").arg(TRACE));
    program.setProcessEnvironment(environment);
    program.start(arguments[3], arguments.mid(4));
    if (!program.waitForStarted()) {
        std::cout << "could not start " << arguments[3].toStdString() << std::endl;
        return 1;
    }

    QImage last;
    int sameLooks = 0;
    QEventLoop loop;
    QTimer look;
    look.callOnTimeout([&] {
        if (program.state() != QProcess::Running || !program.peek(program.bytesAvailable()).contains(mark))
            return;
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        if (isPlain(screen))
            return; // on a busy machine the first frame may come a good while after the mark
        sameLooks = screen == last ? sameLooks + 1 : 0;
        last = screen;
        if (sameLooks == SETTLED_LOOKS)
            loop.quit();
    });
    program.setReadChannel(QProcess::StandardError);
    QObject::connect(&program, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(PATIENCE_MS, &loop, &QEventLoop::quit);
    look.start(LOOK_EVERY);
    loop.exec();
    look.stop();

    const bool running = program.state() == QProcess::Running;
    if (running && sameLooks < SETTLED_LOOKS) {
        std::cout << "the screen did not settle within " << PATIENCE_MS << " ms" << std::endl;
        return 1;
    }
    if (running && !last.save(arguments[1]))
        return 1;
    program.terminate();
    if (!program.waitForFinished(ENDING_MS)) {
        program.kill();
        program.waitForFinished(ENDING_MS);
    }
    if (running)
        std::cout << "running\n";
    else if (program.exitStatus() == QProcess::CrashExit)
        std::cout << "ended by a signal\n";
    else
        std::cout << "ended with status " << program.exitCode() << '\n';
    for (const QByteArray& line : program.readAllStandardError().split('\n')) {
        if (!line.startsWith(TRACE) && !line.isEmpty())
            std::cout << line.toStdString() << '\n';
    }
    return 0;
}
