#pragma once

#include <QByteArray>
#include <QString>

// Desktop files are written as UTF-8. Older files come from Western-European Windows machines, and carers
// edit files by hand, so each line is read on its own: as UTF-8 when its bytes are valid UTF-8, otherwise
// as Windows-1252. One stray byte then changes only the line it stands in.
namespace TextCodec {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& text);
} // namespace TextCodec
