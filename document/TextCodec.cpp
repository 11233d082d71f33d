#include "document/TextCodec.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace TextCodec {

namespace {
QString western(QByteArrayView bytes)
{
    // 0x80..0x9F differ from Latin-1; 0 marks the five bytes that Windows-1252 leaves undefined.
    static const char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            text.append(high[b - 0x80] ? QChar(high[b - 0x80]) : QChar(b));
        else
            text.append(QChar(b));
    }
    return text;
}

// A byte-order mark counts only at the very start of the file.
QString line(QByteArrayView bytes, bool first)
{
    QStringDecoder utf8(QStringDecoder::Utf8, first ? QStringDecoder::Flag::Stateless
                                                    : QStringDecoder::Flag::Stateless |
                                                          QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? western(bytes) : text;
}
} // namespace

QString decode(const QByteArray& bytes)
{
    // Line ends are single ASCII bytes, so the file is valid UTF-8 exactly when each line is: most files are
    // decoded in one pass instead of a decoder per line.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString whole = utf8.decode(bytes);
    if (!utf8.hasError())
        return whole;
    // Line ends are the same bytes in both encodings and stay in the text for the caller to split on.
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes.at(i) != '\n' && bytes.at(i) != '\r')
            continue;
        text += line(QByteArrayView(bytes).sliced(start, i - start), start == 0);
        if (i < n)
            text += QChar(QLatin1Char(bytes.at(i)));
        start = i + 1;
    }
    return text;
}

QByteArray encode(const QString& text)
{
    return text.toUtf8();
}

} // namespace TextCodec
