#include "platform/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileAccess {
namespace {
const QString NotOrdinary = QStringLiteral("It is not an ordinary file");
const QString Folder = QStringLiteral("It is a folder, not a file");

void tell(QString* error, const QString& why)
{
    if (error)
        *error = why;
}
} // namespace

QString writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile out(path);
    // Unbuffered: a buffered write that the disk cuts short (full, or over the file-size limit) is flushed at
    // commit without an error, and the shortened file would replace the old one.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return out.errorString();
    if (permissions && !out.setPermissions(permissions)) {
        const QString why = out.errorString();
        out.cancelWriting();
        out.commit();
        return why;
    }
    const qint64 written = out.write(bytes);
    if (written != bytes.size()) {
        const QString why =
            written < 0 ? out.errorString()
                        : QStringLiteral("Only %1 of its %2 bytes could be written: the disk may be full")
                              .arg(written)
                              .arg(bytes.size());
        out.cancelWriting();
        out.commit(); // removes the temporary file
        return why;
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

bool openRegular(QFile& file, QString* error)
{
    const QFileInfo info(file.fileName());
    // Looked at before it is opened: opening a pipe would wait for a writer, a device could do anything.
    if (info.exists() && !info.isFile()) {
        tell(error, info.isDir() ? Folder : NotOrdinary);
        return false;
    }
    // Opened by its name, which readers that go by its suffix still see.
    if (!file.open(QIODevice::ReadOnly)) {
        tell(error, file.errorString());
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        file.close();
        tell(error, NotOrdinary);
        return false;
    }
#endif
    return true;
}

bool readWhole(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error)
{
    QFile file(path);
    if (!openRegular(file, error))
        return false;
    if (file.size() > maxBytes) {
        tell(error, QStringLiteral("It is too large (%1 bytes)").arg(file.size()));
        return false;
    }
    *bytes = file.read(maxBytes);
    if (file.error() != QFileDevice::NoError) {
        tell(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace FileAccess
