/*
 * Passes a path to the GIO side in the file system's encoding and turns the answer into a result
 * with words for the user.
 */
#include "platform/GioTrash.h"

#include "platform/GioTrasher.h"

#include <QCoreApplication>
#include <QFile>

namespace {
// Gives tr() its translation context without a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GioTrash)
};
} // namespace

Trash::Result GioTrash::moveToTrash(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const GioTrasher::Outcome outcome =
        GioTrasher::trashPath(std::string(native.constData(), size_t(native.size())));
    if (outcome.ok)
        return {true, {}};
    // GIO's own words when it gave any.
    return {false, outcome.error.empty() ? Texts::tr("The file could not be moved to the trash")
                                         : QString::fromStdString(outcome.error)};
}
