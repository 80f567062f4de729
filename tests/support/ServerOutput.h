#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

namespace vistrel::testing {

// The lines a test server of tests/servers prints on its standard output, read as they come.
// Each fault server prints "fault NAME DETAIL" when a scenario actually misbehaves, before the
// client can see it, and "server-error …" for an exception it did not mean to raise.
class ServerOutput {
public:
    explicit ServerOutput(QProcess& process)
        : m_process(process) {}

    // Every whole line so far, the pipe read first.
    const QStringList& lines() {
        m_process.waitForReadyRead(0);
        take();
        return m_lines;
    }

    // Waits on the pipe until a line from the `from`-th on satisfies `wanted`; false when the
    // server ended first or stayed silent for `boundMs` (which only turns a hang into a failure).
    bool waitFor(const std::function<bool(const QString&)>& wanted, qsizetype from = 0,
                 int boundMs = 20000) {
        for (qsizetype checked = from;;) {
            take();
            for (; checked < m_lines.size(); ++checked)
                if (wanted(m_lines[checked]))
                    return true;
            if (!m_process.waitForReadyRead(boundMs))
                return false;
        }
    }

    // The details of the "fault `name` …" lines so far, in order ("" for a line with none).
    QStringList faults(const QString& name) {
        lines();
        return faultsRead(name);
    }

    // Calls `then` once, from the event loop, as soon as the fault `name` has fired: for a test
    // that acts at the moment the server misbehaves.
    void onFault(const QString& name, std::function<void()> then) {
        auto pending = std::make_shared<std::function<void()>>(std::move(then));
        auto check = [this, name, pending] {
            take();
            if (*pending && !faultsRead(name).isEmpty())
                std::exchange(*pending, nullptr)();
        };
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, check);
        check();
    }

    // The details of the fault `name` once it has fired at least once; fails the test, naming
    // the fault and every fault that did fire, when the server ends or stays silent first.
    QStringList waitForFault(const QString& name) {
        const bool fired =
            waitFor([&name](const QString& line) { return faultDetail(line, name).has_value(); });
        if (!fired) {
            ADD_FAILURE() << "the fault server never reported the fault \"" << name.toStdString()
                          << "\"; what it reported: "
                          << lines().filter(QStringLiteral("fault ")).join(u"; ").toStdString();
        }
        return faults(name);
    }

    // Reads what is left once the server has ended and fails the test with each exception it
    // reported.
    void expectNoServerErrors(const char* server) {
        take();
        m_pending += m_process.readAllStandardOutput();
        if (!m_pending.isEmpty())
            m_pending += '\n';
        take();
        for (const QString& line : m_lines)
            if (line.startsWith(QStringLiteral("server-error ")))
                ADD_FAILURE() << server << " raised an exception it did not mean to: "
                              << line.mid(13).toStdString()
                              << " (its traceback is on standard error)";
    }

private:
    QStringList faultsRead(const QString& name) const {
        QStringList details;
        for (const QString& line : m_lines)
            if (const auto detail = faultDetail(line, name))
                details << *detail;
        return details;
    }

    static std::optional<QString> faultDetail(const QString& line, const QString& name) {
        const QString prefix = QStringLiteral("fault ") + name;
        if (!line.startsWith(prefix))
            return std::nullopt;
        if (line.size() == prefix.size())
            return QString();
        if (line[prefix.size()] != u' ')
            return std::nullopt;
        return line.mid(prefix.size() + 1);
    }

    void take() {
        m_pending += m_process.readAllStandardOutput();
        qsizetype end = 0;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
        }
    }

    QProcess& m_process;
    QByteArray m_pending;
    QStringList m_lines;
};

} // namespace vistrel::testing
