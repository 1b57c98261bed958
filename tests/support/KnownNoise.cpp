#include "support/KnownNoise.h"

#include <QMessageLogContext>

#include <gtest/gtest.h>

#include <iostream>

namespace velmora::knownNoise {

namespace {

QtMessageHandler s_next = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& line)
{
    if (!isKnown(line))
        s_next(type, context, line);
}

} // namespace

bool isKnown(const QString& line)
{
    static const QStringList LINES = [] {
        QStringList lines{"No suitable graphics backend found", "Sandboxing disabled by user.",
                          "libpng error: Read Error"};
        for (const char* type :
             {"QWebEngineCertificateError", "QWebEngineFullScreenRequest", "QWebEngineLoadingInfo"})
            lines << QString(type)
                         + " is neither a QObject, nor default- and copy-constructible. You should not "
                           "use it as a QML type.";
        return lines;
    }();
    // Some of them end with a line break of their own.
    return LINES.contains(line.endsWith('\n') ? line.chopped(1) : line);
}

QString withoutKnownLines(const QString& text)
{
    QStringList lines = text.split('\n');
    lines.removeIf([](const QString& line) { return isKnown(line); });
    return lines.join('\n');
}

void silence()
{
    if (!s_next)
        s_next = qInstallMessageHandler(filter);
}

QuietStandardError::QuietStandardError()
{
    testing::internal::CaptureStderr();
}

QuietStandardError::~QuietStandardError()
{
    std::cerr
        << withoutKnownLines(QString::fromStdString(testing::internal::GetCapturedStderr())).toStdString();
}

} // namespace velmora::knownNoise
