#pragma once

#include "CallLog.h"
#include "platform/Shell.h"

#include <QSet>

// Records each open; paths listed in failing() report failure.
class FakeShell final : public Shell {
public:
    explicit FakeShell(CallLog* log) : m_log(log) {}
    Result open(const QString& path) override
    {
        m_log->add(QStringLiteral("shell.open %1").arg(path));
        if (m_failing.contains(path))
            return {false, QStringLiteral("refused")};
        return {true, {}, pid};
    }
    QSet<QString>& failing() { return m_failing; }
    qint64 pid = 0; // what a launch reports as started

private:
    CallLog* m_log;
    QSet<QString> m_failing;
};
