#include "editor/ProgramEntry.h"

#include "document/DesktopEntry.h"
#include "editor/PictureFiles.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QStandardPaths>

namespace {
bool holds(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.size() == bytes.size() && FileAccess::openRegular(file) && file.readAll() == bytes;
}
// Where the platform gives no icon theme (a headless session, a bare window manager), the standard folders
// of the desktop's icon themes are still where the launchers' icons are.
void ensureIconThemes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList standard =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& dir : standard)
        if (!paths.contains(dir))
            paths << dir;
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
    QStringList fallback = QIcon::fallbackSearchPaths();
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                        QStringLiteral("pixmaps"), QStandardPaths::LocateDirectory))
        if (!fallback.contains(dir))
            fallback << dir;
    QIcon::setFallbackSearchPaths(fallback);
}
// An icon of the hicolor theme found by its folders alone, for themes installed without their index
// (a private prefix): the largest of the "NxN/apps" sizes up to `size`, else the smallest larger one.
QString iconFromThemeFolders(const QString& icon, int size)
{
    QString best;
    int bestSize = 0;
    auto better = [size](int candidate, int current) {
        if (current == 0)
            return true;
        if (candidate <= size)
            return current > size || candidate > current;
        return current > size && candidate < current;
    };
    for (const QString& dir : QIcon::themeSearchPaths()) {
        const QDir hicolor(dir + QStringLiteral("/hicolor"));
        for (const QString& sizeDir : hicolor.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
            const int n = sizeDir.section(QLatin1Char('x'), 0, 0).toInt();
            const QString path = hicolor.filePath(sizeDir + QStringLiteral("/apps/") + icon + QStringLiteral(".png"));
            if (n > 0 && better(n, bestSize) && QFileInfo::exists(path)) {
                best = path;
                bestSize = n;
            }
        }
    }
    return best;
}
} // namespace

QImage programIcon(const QString& icon, int size)
{
    if (icon.isEmpty())
        return {};
    if (QDir::isAbsolutePath(icon)) {
        QFile file(icon);
        if (!FileAccess::openRegular(file))
            return {};
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        const QSize own = reader.size();
        // A drawing has no size of its own worth keeping: it is drawn at the size asked for.
        const bool drawing = reader.format() == "svg" || reader.format() == "svgz";
        if (own.isValid() && (drawing || own.width() > size || own.height() > size))
            reader.setScaledSize(own.scaled(size, size, Qt::KeepAspectRatio));
        // An icon is small: one whose header claims a huge picture, in a reader that cannot shrink it while
        // decoding, is not worth the memory (the program may let Qt make large pictures for a paste).
        constexpr qint64 MaxIconBytes = 64 * 1024 * 1024;
        if (!drawing && !reader.supportsOption(QImageIOHandler::ScaledSize) &&
            qint64(own.width()) * own.height() * 4 > MaxIconBytes)
            return {};
        return reader.read();
    }
    ensureIconThemes();
    const QIcon themed = QIcon::fromTheme(icon);
    if (themed.isNull()) {
        const QString found = iconFromThemeFolders(icon, size);
        return found.isEmpty() ? QImage() : programIcon(found, size);
    }
    const QSize best = themed.actualSize(QSize(size, size));
    if (best.isEmpty())
        return {};
    return themed.pixmap(best).toImage();
}

QString programPictureName(const QString& appId)
{
    QString base = appId;
    if (base.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        base.chop(8);
    QString name;
    for (const QChar c : std::as_const(base)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'.' || c == u'-' || c == u'_';
        name += plain ? c : QChar(u'_');
    }
    // Room for "-9999.bmp" within the 255 bytes a file name may have.
    name.truncate(200);
    if (name.startsWith(u'.'))
        name[0] = u'_';
    return name.isEmpty() ? QStringLiteral("program") : name;
}

QString writeProgramPicture(const QImage& picture, const QString& folder, const QString& appId,
                            QString* problem)
{
    const QString base = programPictureName(appId);
    const QByteArray bytes = bmpBytes(picture, problem);
    if (bytes.isEmpty())
        return {};
    for (int n = 1; n <= 9999; ++n) {
        const QString path = folder + QLatin1Char('/') + base +
                             (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".bmp");
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
            if (holds(path, bytes))
                return path;
            continue;
        }
        const QString failed = FileAccess::writeWhole(path, bytes, {}, FileAccess::AtLink::Replace);
        if (failed.isEmpty())
            return path;
        *problem = failed;
        return {};
    }
    //: Why a program's picture could not be saved; shown inside a longer message.
    *problem = QCoreApplication::translate("ProgramEntry", "every name for it is taken");
    return {};
}

ProgramFill fillEntryWithProgram(DesktopEntry& entry, const InstalledApp& app, const QString& folder,
                                 const QString& checkersPath)
{
    entry.shortcutFile = app.desktopFile;
    if (entry.programName.isEmpty())
        entry.programName = app.name;
    ProgramFill fill;
    const bool checkerboard = entry.graphicFile.isEmpty() || entry.graphicFile == checkersPath;
    if (!checkerboard || app.icon.isEmpty())
        return fill;
    const QImage icon = programIcon(app.icon);
    if (icon.isNull()) {
        //: %1 is the program's name, %2 the name of its icon.
        fill.problem =
            QCoreApplication::translate(
                "ProgramEntry", "The picture for %1 could not be made: its icon \"%2\" could not be loaded.\n"
                                "The page keeps the checkerboard; drop or choose a picture for it.")
                .arg(app.name, app.icon);
        return fill;
    }
    QString why;
    const QString path = writeProgramPicture(icon, folder, app.id, &why);
    if (path.isEmpty()) {
        //: %1 is the program's name, %2 the program folder, %3 why the picture could not be saved.
        fill.problem = QCoreApplication::translate(
                           "ProgramEntry", "The picture for %1 could not be saved in the program folder\n"
                                           "%2\n(%3).\nThe page keeps the checkerboard.")
                           .arg(app.name, QDir::toNativeSeparators(folder), why);
        return fill;
    }
    entry.graphicFile = path;
    fill.picture = path;
    return fill;
}

bool isTilemateItself(const InstalledApp& app)
{
    return app.id == QLatin1String("org.tilemate.Tilemate.desktop") ||
           QFileInfo(app.executable).fileName() == QLatin1String("tilemate");
}
