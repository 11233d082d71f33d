#include "platform/GioTrash.h"

#include "platform/GioTrasher.h"

#include <QFile>

Trash::Result GioTrash::moveToTrash(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const GioTrasher::Outcome outcome =
        GioTrasher::trashPath(std::string(native.constData(), size_t(native.size())));
    return {outcome.ok, QString::fromStdString(outcome.error)};
}
