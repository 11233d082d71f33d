#include "document/TextCodec.h"

#include <QStringDecoder>

namespace TextCodec {

QString decode(const QByteArray& bytes)
{
    // A leading byte-order mark is dropped by the decoder.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // 0x80..0x9F differ from Latin-1; 0 marks the five bytes that Windows-1252 leaves undefined.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString western;
    western.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            western.append(high[b - 0x80] ? QChar(high[b - 0x80]) : QChar(b));
        else
            western.append(QChar(b));
    }
    return western;
}

QByteArray encode(const QString& text)
{
    return text.toUtf8();
}

} // namespace TextCodec
