#pragma once

#include <QString>

// The folder that holds the program's assets and every file it reads or writes by itself.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path) : m_path(std::move(path)) {}

    // The folder chosen at start-up, and what went wrong choosing it (empty when nothing did).
    struct Choice;
    // A portable folder (the executable's folder holds the assets) stays the program folder. An installed
    // copy works in the user's data folder instead, seeded from the installed assets.
    static Choice ofApplication();
    // The same rule over given folders: the executable's, the installed assets', the user's data folder.
    static Choice choose(const QString& executableDir, const QString& installedDir, const QString& dataDir);
    // The compiled translations: a portable folder's own, or the installed ones, which are never copied to the
    // user's data folder, so an upgrade's new texts are translated at once.
    static QString translationsOfApplication();
    static QString translations(const QString& executableDir, const QString& installedDir);

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
};

struct ProgramFolder::Choice {
    ProgramFolder folder;
    QString problem;
    // The user's data folder was made and seeded just now and holds no desktop file: a first start.
    bool firstStart = false;
};
