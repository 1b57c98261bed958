/*
 * Turns the program's arguments into a CommandLine value and leaves printing and exiting to the
 * caller. The checks run in a fixed order, and the first that applies returns: syntax, help,
 * version, stray arguments, device, size. The helpers turn a text into a value or into nothing, so
 * the wording of the messages stays in parse.
 */
#include "CommandLine.h"

#include "constants/Config.h"
#include "constants/SettingsFile.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace velmora {

namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

constexpr QLatin1String HELP{R"(Usage: velmora [options]

The VELMORA app for dealership staff.

Options:
  --settings FILE               The settings file. Default: velmora/settings.json
                                in the XDG configuration folders.
  --device desktop|ios|android  The kind of device to behave as. Default: desktop.
  --size WIDTHxHEIGHT           The window, in pixels. Default: 540x960, or the
                                largest 9:16 that fits the screen. A wider window
                                shows a 9:16 stage in its middle.
  -h, --help                    Show this help.
  --version                     Show the version.)"};

std::optional<RuntimeKind> toDevice(const QString& name)
{
    if (name == "desktop")
        return RuntimeKind::Desktop;
    if (name == "ios")
        return RuntimeKind::Ios;
    if (name == "android")
        return RuntimeKind::Android;
    return std::nullopt;
}

std::optional<QSize> toSize(const QString& text)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(\A(\d+)x(\d+)\z)").match(text);
    // A group that did not match is empty and a number too large for int does not convert; toInt
    // gives 0 for both, which the range check rejects. So 540x960 passes, while 99x960 and an
    // empty text give no size.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto fits = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
    return fits(size.width()) && fits(size.height()) ? std::optional(size) : std::nullopt;
}

CommandLine failure(const QString& error)
{
    // Line breaks and runs of spaces become single spaces, which keeps the error on one line
    // whatever the argument held.
    return {.error = error.simplified()};
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({"settings", {}, "FILE"});
    parser.addOption({"device", {}, "KIND", "desktop"});
    parser.addOption({"size", {}, "SIZE"});
    // Help and version are ordinary options, read with parse and not process, so that Qt itself
    // neither prints nor exits.
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("version"));

    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // Asked before the values are checked, so --help together with a bad --size still shows the
    // help.
    if (parser.isSet("help"))
        return {.output = HELP};
    if (parser.isSet("version"))
        return {.output = QString("velmora ") + Config::VERSION_NUMBER};
    if (!parser.positionalArguments().isEmpty())
        return failure("Unexpected argument '" + parser.positionalArguments().constFirst() + "'.");

    const std::optional<RuntimeKind> device = toDevice(parser.value("device"));
    if (!device)
        return failure("--device must be desktop, ios or android, not '" + parser.value("device") + "'.");

    // Without --size the text is empty and gives no size, which is allowed; isSet tells that case
    // from a bad value.
    const std::optional<QSize> size = toSize(parser.value("size"));
    if (parser.isSet("size") && !size) {
        return failure(QString("--size must be WIDTHxHEIGHT, each from %1 to %2, not '%3'.")
                           .arg(SMALLEST_SIDE)
                           .arg(LARGEST_SIDE)
                           .arg(parser.value("size")));
    }

    return {.settingsPath = parser.isSet("settings") ? parser.value("settings") : SettingsFile::defaultPath(),
            .device = *device,
            .size = size};
}

} // namespace velmora
