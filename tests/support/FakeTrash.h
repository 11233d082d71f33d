#pragma once

#include "CallLog.h"
#include "platform/Trash.h"

#include <QFile>
#include <QSet>

// Records each file moved to the trash and takes it out of its folder, as the desktop's trash does; paths
// listed in refusing() stay where they are and report failure, as where there is no trash.
class FakeTrash final : public Trash {
public:
    explicit FakeTrash(CallLog* log) : m_log(log) {}
    Result moveToTrash(const QString& path) override
    {
        m_log->add(QStringLiteral("trash ") + path);
        if (m_refusing.contains(path))
            return {false, QStringLiteral("no trash here")};
        QFile file(path);
        return {file.remove(), file.errorString()};
    }
    QSet<QString>& refusing() { return m_refusing; }

private:
    CallLog* m_log;
    QSet<QString> m_refusing;
};
