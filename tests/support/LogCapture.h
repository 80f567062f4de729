#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>

namespace vistrel::testing {

// Every message logged while it lives, from any thread, as "<category> <level>: <message>"
// lines, through the process's message handler (one capture at a time). The categories that
// `rules` switch on (QLoggingCategory::setFilterRules) are on for that time, and the rules are
// cleared after.
class LogCapture {
public:
    explicit LogCapture(const QString& rules) {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
        QLoggingCategory::setFilterRules(rules);
    }
    ~LogCapture() {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    static const char* levelName(QtMsgType type) {
        switch (type) {
        case QtDebugMsg:
            return "debug";
        case QtInfoMsg:
            return "info";
        case QtWarningMsg:
            return "warning";
        case QtCriticalMsg:
            return "critical";
        case QtFatalMsg:
            break;
        }
        return "fatal";
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        LogCapture* capture = s_current.load();
        if (!capture)
            return;
        const QString line = QString::fromUtf8(context.category ? context.category : "default") +
                             u' ' + QString::fromLatin1(levelName(type)) + QStringLiteral(": ") +
                             message;
        const std::lock_guard lock(capture->m_mutex);
        capture->m_lines.append(line);
    }

    static inline std::atomic<LogCapture*> s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

} // namespace vistrel::testing
