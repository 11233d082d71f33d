#include "editor/DropRule.h"

#include <QSysInfo>

namespace {
const QString Refused =
    QStringLiteral("Only files with the extensions .bmp, .jpg, .gif, .lnk, or .wav can be dropped here");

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
    if (extension == QLatin1String("bmp") || extension == QLatin1String("jpg") ||
        extension == QLatin1String("gif"))
        decision.field = DropDecision::Field::Graphic;
    else if (extension == QLatin1String("lnk") ||
             path.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive))
        decision.field = DropDecision::Field::Shortcut;
    else if (extension == QLatin1String("wav"))
        decision.field = DropDecision::Field::Wave;
    else {
        decision.message = Refused;
        return decision;
    }
    return decideChosenFile(decision.field, path);
}

DropDecision decideChosenFile(DropDecision::Field field, const QString& path)
{
    DropDecision decision;
    // The desktop file keeps one path a line: a name with a line break would split the entry.
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) {
        decision.message =
            QStringLiteral("The name of the dropped file holds a line break, which a desktop file "
                           "cannot keep.\nRename the file without the line break and drop it again.");
        return decision;
    }
    decision.field = field;
    decision.path = path;
    return decision;
}
