#include "editor/DropRule.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <algorithm>

namespace {
// The launchers of this platform come first in what the refusal names; .lnk files are still taken elsewhere.
QString refused()
{
#ifdef Q_OS_WIN
    return QCoreApplication::translate("DropRule", "Only files with the extensions .bmp, .jpg, .jpeg, .gif, "
                                                   ".png, .lnk, .swd, or .wav can be dropped here");
#else
    return QCoreApplication::translate("DropRule", "Only files with the extensions .bmp, .jpg, .jpeg, .gif, "
                                                   ".png, .desktop, .swd, or .wav can be dropped here");
#endif
}

// The last letters decide, with no dot needed before them: three of them, or "jpeg".
bool isPicture(const QString& path)
{
    const QString lower = path.toLower();
    const QStringList extensions = pictureExtensions();
    return std::any_of(extensions.begin(), extensions.end(), [&lower](const QString& e) {
        return e.size() == 3 ? lower.endsWith(e) : lower.endsWith(QLatin1Char('.') + e);
    });
}

// A file URI may name its machine; a file of another machine is no file here.
bool onThisMachine(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QString host = url.host();
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}
} // namespace

QStringList pictureExtensions()
{
    return {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
            QStringLiteral("png")};
}

QString firstDroppedPath(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !onThisMachine(urls.first()))
        return {};
    QUrl url = urls.first();
    url.setHost(QString()); // or the path would come back as a network share
    return url.toLocalFile();
}

DropDecision decideDrop(const QList<QUrl>& urls)
{
    const QString path = firstDroppedPath(urls);
    const QString extension = path.size() >= 3 ? path.right(3).toLower() : QString();
    DropDecision decision;
    if (isPicture(path))
        decision.field = DropDecision::Field::Graphic;
    else if (extension == QLatin1String("lnk") || extension == QLatin1String("swd") ||
             path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        decision.field = DropDecision::Field::Shortcut;
    else if (extension == QLatin1String("wav"))
        decision.field = DropDecision::Field::Wave;
    else {
        decision.message = refused();
        return decision;
    }
    return decideChosenFile(decision.field, path);
}

DropDecision decideChosenFile(DropDecision::Field field, const QString& path)
{
    DropDecision decision;
    // The desktop file keeps one path a line: a name with a line break would split the entry.
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
        decision.message = QCoreApplication::translate(
            "DropRule", "The name of the dropped file holds a line break, which a desktop file "
                        "cannot keep.\nRename the file without the line break and drop it again.");
        return decision;
    }
    decision.field = field;
    decision.path = path;
    return decision;
}
