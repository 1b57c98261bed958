#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

namespace velmora {

/// Switches the debug trace on and keeps its lines, with Qt's own warnings, for as long as it lives.
class TraceRecorder
{
public:
    TraceRecorder() { QLoggingCategory::setFilterRules("velmora*.debug=true"); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    ~TraceRecorder()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_previous);
        const QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }

    [[nodiscard]] QStringList lines() const
    {
        const QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& line)
    {
        const QMutexLocker lock(&s_mutex);
        s_lines += line;
    }

    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = qInstallMessageHandler(record);
};

} // namespace velmora
