#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QFile;

// The one way the program reads and writes its files. A write either replaces the file whole or leaves the old
// one and says why; a read opens only ordinary files, so a pipe, a socket or a device named where a desktop
// file, a picture or a sound is expected can never leave the window waiting.
namespace FileAccess {

// What a write does when `path` is a symbolic link.
enum class AtLink {
    // Writes the file the link leads to: a link the user made to keep a file elsewhere is kept.
    Follow,
    // Replaces the link itself and never touches what it leads to: for the files the program makes in the
    // folders it looks after (thumbnails, pasted pictures, the assets it copies), where a link can only have
    // been planted to make the program overwrite another file.
    Replace,
};

// Replaces the file at `path` with `bytes`: they go to a temporary file beside it, which takes its place only
// once every byte is on disk. Empty when written; otherwise why not, and whatever was at `path` is unchanged.
// With `permissions`, the file has those from the start (a private file is never readable by others).
QString writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {},
                   AtLink atLink = AtLink::Follow);

// Opens `file` (named by its path) for reading when it is an ordinary file; anything else is refused before it
// is opened. False with *error saying why.
bool openRegular(QFile& file, QString* error = nullptr);

// The whole of an ordinary file of at most `maxBytes`; false with *error saying why when it cannot be read or
// is larger.
bool readWhole(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error = nullptr);

} // namespace FileAccess
