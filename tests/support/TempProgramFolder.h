#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throwaway program folder with the assets a running program finds beside it.
class TempProgramFolder {
public:
    TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // Writes a file into the folder and returns its full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QString writeChecker() const; // a small real JPEG as checkers.jpg

private:
    QTemporaryDir m_dir;
};
