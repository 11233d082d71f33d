#include "platform/GioShell.h"

#include "platform/GioOpener.h"

#include <QFile>

Shell::Result GioShell::open(const QString& path, const QString& verb)
{
    // "" and "open" are the same default action here.
    Q_UNUSED(verb);
    const QByteArray native = QFile::encodeName(path);
    const GioOpener::Outcome outcome =
        GioOpener::openPath(std::string(native.constData(), size_t(native.size())));
    return {outcome.ok, QString::fromStdString(outcome.error), qint64(outcome.pid)};
}
