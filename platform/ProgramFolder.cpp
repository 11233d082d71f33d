#include "platform/ProgramFolder.h"

#include "document/DesktopFileFormat.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramFolder)
};

const QString TranslationsFolder = QStringLiteral("translations");
// Far above the largest asset (the user guide's pictures).
constexpr qint64 MaxAssetBytes = 64 * 1024 * 1024;

// A folder beside the executable that holds any of the assets or a desktop file is a portable program folder,
// so a user who deletes one asset does not lose the desktops beside it.
bool isPortableFolder(const QString& dir)
{
    const QStringList markers{QStringLiteral("checkers.jpg"), QStringLiteral("logo.png"),
                              QStringLiteral("stop.wav"),     QStringLiteral("movement.wav"),
                              QStringLiteral("tilemate.png"), QStringLiteral("user_guide.htm"),
                              QStringLiteral("*.swd")};
    return !QDir(dir).entryList(markers, QDir::Files).isEmpty();
}

QString cannotUse(const QString& dataDir, const QString& reason)
{
    //: %1 is the path of the folder, %2 why it cannot be written in.
    return Texts::tr("Tilemate cannot write in its data folder\n%1\n(%2).\n"
                     "Desktop files cannot be saved there until it can; what is there can still be run.")
        .arg(QDir::toNativeSeparators(dataDir), reason);
}

QString installedDirOf(const QString& executableDir)
{
    return QDir::cleanPath(executableDir + QStringLiteral("/") + QStringLiteral(TILEMATE_INSTALLED_DATA));
}

// Copies every file of `from` that `to` lacks, but the translations, which are read where they are installed; a
// file the user has is never replaced. Returns the first failure, or an empty text.
QString seed(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        const QString target = to + QLatin1Char('/') + relative;
        // A link there, even one that leads nowhere, is the user's: it is not replaced, nor written through.
        if (relative.startsWith(TranslationsFolder + QLatin1Char('/')) || QFileInfo::exists(target) ||
            QFileInfo(target).isSymLink())
            continue;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            //: Why Tilemate cannot write in its data folder: %1 is a file it was copying there.
            return Texts::tr("the folder of %1 could not be made").arg(QDir(to).relativeFilePath(target));
        QByteArray bytes;
        QString why;
        if (!FileAccess::readWhole(source, MaxAssetBytes, &bytes, &why) ||
            !(why = FileAccess::writeWhole(target, bytes, {}, FileAccess::AtLink::Replace)).isEmpty())
            //: Why Tilemate cannot write in its data folder: %1 is a file it was copying there, %2 why.
            return Texts::tr("%1 could not be copied there: %2").arg(QDir(to).relativeFilePath(target), why);
    }
    return {};
}
} // namespace

ProgramFolder::Choice ProgramFolder::choose(const QString& executableDir, const QString& installedDir,
                                            const QString& dataDir)
{
    if (isPortableFolder(executableDir))
        return {ProgramFolder(executableDir), {}};

    // Without a data folder the installed assets are still there to read: the banner, the sounds and
    // whatever desktops come with them.
    if (dataDir.isEmpty())
        return {ProgramFolder(installedDir),
                //: Why Tilemate cannot write in its data folder.
                cannotUse(QStringLiteral("~/.local/share/tilemate"), Texts::tr("there is no home folder"))};
    const bool existed = QFileInfo::exists(dataDir);
    if (!QDir().mkpath(dataDir))
        //: Why Tilemate cannot write in its data folder.
        return {ProgramFolder(installedDir), cannotUse(dataDir, Texts::tr("it cannot be created"))};
    const QString path = QDir(dataDir).absolutePath();
    const QString problem = seed(installedDir, path);
    if (!problem.isEmpty())
        return {ProgramFolder(path), cannotUse(path, problem)};
    QTemporaryFile probe(path + QStringLiteral("/.write-test-XXXXXX"));
    if (!probe.open())
        return {ProgramFolder(path), cannotUse(path, probe.errorString())};
    const bool noDesktops = DesktopFileFormat::desktopFilesIn(path).isEmpty();
    return {ProgramFolder(path), {}, !existed && noDesktops};
}

QString ProgramFolder::translations(const QString& executableDir, const QString& installedDir)
{
    return (isPortableFolder(executableDir) ? executableDir : installedDir) + QLatin1Char('/') + TranslationsFolder;
}

QString ProgramFolder::translationsOfApplication()
{
    const QString executableDir = QCoreApplication::applicationDirPath();
    return translations(executableDir, installedDirOf(executableDir));
}

ProgramFolder::Choice ProgramFolder::ofApplication()
{
    const QString executableDir = QCoreApplication::applicationDirPath();
    const QString installedDir = installedDirOf(executableDir);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return choose(executableDir, installedDir,
                  dataHome.isEmpty() ? QString() : dataHome + QStringLiteral("/tilemate"));
}
