#pragma once

#include <QByteArray>
#include <QString>

// Desktop files are written as UTF-8. Older files come from Western-European Windows machines,
// so bytes that are not valid UTF-8 are read as Windows-1252.
namespace TextCodec {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);
} // namespace TextCodec
