#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileAccess {
namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileAccess)
};

// The reasons are looked up as they are given, in the language installed by then.
QString notOrdinary()
{
    //: Why a file cannot be used: it is a device, a pipe or the like.
    return Texts::tr("It is not an ordinary file");
}
QString folder()
{
    //: Why a file cannot be used.
    return Texts::tr("It is a folder, not a file");
}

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
        QString why = out.errorString();
        if (written >= 0)
            //: Why a file could not be written: %1 and %2 are numbers of bytes.
            why = Texts::tr("Only %1 of its %2 bytes could be written: the disk may be full")
                      .arg(QString::number(written), QString::number(bytes.size()));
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
        tell(error, info.isDir() ? folder() : notOrdinary());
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
        tell(error, notOrdinary());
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
        //: Why a file cannot be used: %1 is its size in bytes.
        tell(error, Texts::tr("It is too large (%1 bytes)").arg(file.size()));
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
