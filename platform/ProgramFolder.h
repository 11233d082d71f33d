#pragma once

#include <QString>

// The folder that holds the program and every file it reads or writes by itself.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}
    // The folder of the running executable.
    static ProgramFolder ofApplication();

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
};
