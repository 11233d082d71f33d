#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

QString cutShort(qint64 written, qint64 size)
{
    //: Why a file could not be written: %1 and %2 are numbers of bytes.
    return Texts::tr("Only %1 of its %2 bytes could be written: the disk may be full")
        .arg(QString::number(written), QString::number(size));
}

#ifdef Q_OS_UNIX
mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto& [permission, bit] : bits)
        if (p.testFlag(permission))
            mode |= bit;
    return mode;
}

// The temporary file is made under a fresh name that nothing can have planted (O_EXCL, O_NOFOLLOW), and then
// renamed over `path`: a rename replaces whatever name stands there, a link included, and never what a link
// leads to.
QString replaceName(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return qt_error_string(errno);
    const mode_t mode = permissions ? modeOf(permissions) : mode_t(0666);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = '.' + name.left(200) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const QString why = qt_error_string(errno);
        ::close(dir);
        return why;
    }
    QString why;
    // Exactly the permissions asked for, whatever the user's umask takes away.
    if (permissions && ::fchmod(fd, mode) != 0)
        why = qt_error_string(errno);
    qint64 written = 0;
    while (why.isEmpty() && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0)
            written += n;
        else if (n < 0 && errno != EINTR)
            why = written > 0 || errno == ENOSPC ? cutShort(written, bytes.size()) : qt_error_string(errno);
        else if (n == 0)
            why = cutShort(written, bytes.size());
    }
    if (why.isEmpty() && ::fsync(fd) != 0)
        why = qt_error_string(errno);
    if (::close(fd) != 0 && why.isEmpty())
        why = qt_error_string(errno);
    if (why.isEmpty() && ::renameat(dir, temporary.constData(), dir, name.constData()) != 0)
        why = qt_error_string(errno);
    if (!why.isEmpty())
        ::unlinkat(dir, temporary.constData(), 0);
    ::close(dir);
    return why;
}
#endif
} // namespace

QString writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions,
                   AtLink atLink)
{
#ifdef Q_OS_UNIX
    if (atLink == AtLink::Replace)
        return replaceName(path, bytes, permissions);
#else
    Q_UNUSED(atLink);
#endif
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
            why = cutShort(written, bytes.size());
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
