/*
 * Runs the asset generator once into a temporary folder, then checks the files it left there.
 * Pictures are judged by their size and a few sample pixels, sounds by the header fields and
 * length that readWave() finds. initTestCase() has to succeed first, since the other tests only
 * read from m_dir.
 */
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {
// All zeros mean the file could not be opened or is not a RIFF wave; cues() then fails at the
// format.
struct WaveFacts {
    int format = 0, channels = 0, rate = 0, bits = 0;
    qint64 frames = 0;
};

// Reads the format and data chunks of a RIFF wave file.
WaveFacts readWave(const QString& path)
{
    QFile f(path);
    WaveFacts w;
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    if (!b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    // Chunks follow the 12-byte RIFF header, and each starts with a 4-byte name and a 4-byte size.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(b.constData() + at + 4);
        if (id == "fmt ") {
            w.format = qFromLittleEndian<quint16>(b.constData() + at + 8);
            w.channels = qFromLittleEndian<quint16>(b.constData() + at + 10);
            w.rate = int(qFromLittleEndian<quint32>(b.constData() + at + 12));
            w.bits = qFromLittleEndian<quint16>(b.constData() + at + 22);
        } else if (id == "data" && w.channels && w.bits) {
            // The fmt chunk has to come first, as its values are the divisor: 16-bit mono takes 2
            // bytes a frame, so 8820 bytes are 4410 frames.
            w.frames = size / (w.channels * w.bits / 8);
        }
        // A chunk of odd size is followed by a padding byte: size 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}
} // namespace

// The files the build puts beside the program, made by the project's own generator.
class TestAssets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void logoAndCheckerboard();
    void cues_data();
    void cues();
    void iconInEveryThemeSize();

private:
    QTemporaryDir m_dir;
};

void TestAssets::initTestCase()
{
    QProcess gen;
    gen.start(QStringLiteral(MAKEASSETS), {m_dir.path(), m_dir.filePath(QStringLiteral("hicolor"))});
    QVERIFY(gen.waitForFinished(30000));
    QCOMPARE(gen.exitCode(), 0);
}

void TestAssets::logoAndCheckerboard()
{
    QImageReader logo(m_dir.filePath("logo.png"));
    QCOMPARE(logo.size(), QSize(330, 201));
    QVERIFY(!logo.read().isNull());
    const QImage checkers = QImageReader(m_dir.filePath("checkers.jpg")).read();
    QVERIFY(!checkers.isNull());
    // Squares alternate light and dark.
    QVERIFY(qGray(checkers.pixel(10, 10)) - qGray(checkers.pixel(40, 10)) > 50);
    // The check before went along a row and this one goes down a column, so plain stripes would
    // not pass.
    QVERIFY(qGray(checkers.pixel(40, 40)) - qGray(checkers.pixel(40, 10)) > 50);

    // The drop target's bullseye: rings of black, blue, red and yellow from the outside in, on white.
    const QImage bullseye = QImageReader(m_dir.filePath("bullseye.png")).read();
    QCOMPARE(bullseye.size(), QSize(65, 62));
    // Column 32 is the middle of 65. The samples run along this row at 31, 26, 19, 12 and 0 pixels
    // from it, one in each colour.
    const int cy = 31;
    QCOMPARE(bullseye.pixelColor(1, cy), QColor(Qt::white));
    QCOMPARE(bullseye.pixelColor(32 - 26, cy), QColor(Qt::black));
    QCOMPARE(bullseye.pixelColor(32 - 19, cy), QColor(Qt::blue));
    QCOMPARE(bullseye.pixelColor(32 - 12, cy), QColor(Qt::red));
    QCOMPARE(bullseye.pixelColor(32, cy), QColor(Qt::yellow));
}

void TestAssets::cues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("maxMs");
    QTest::newRow("the step sound is crisp: 150 ms at most") << "stop.wav" << 150;
    QTest::newRow("the movement sound is soft and short") << "movement.wav" << 600;
}

void TestAssets::cues()
{
    QFETCH(QString, file);
    QFETCH(int, maxMs);
    const WaveFacts w = readWave(m_dir.filePath(file));
    QCOMPARE(w.format, 1); // PCM
    QCOMPARE(w.bits, 16);
    QVERIFY(w.rate > 0);
    QVERIFY(w.frames > 0);
    // Whole milliseconds, rounded down: at 22050 frames a second, 3329 frames count as 150 and
    // pass the step sound's limit, while 3330 count as 151 and fail.
    QVERIFY2(w.frames * 1000 / w.rate <= maxMs, qPrintable(QString::number(w.frames * 1000 / w.rate)));
}

void TestAssets::iconInEveryThemeSize()
{
    // The window icon beside the program, and the icon theme's sizes for installing; corners see through.
    QStringList files{QStringLiteral("tilemate.png")};
    QList<int> sizes{256};
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        files << QStringLiteral("hicolor/%1x%1/apps/tilemate.png").arg(size);
        sizes << size;
    }
    // Both lists must stay in step, since files[i] is checked against sizes[i].
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QImage icon = QImageReader(m_dir.filePath(files[i])).read();
        QVERIFY2(!icon.isNull(), qPrintable(files[i]));
        QCOMPARE(icon.size(), QSize(sizes[i], sizes[i]));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(sizes[i] / 2, sizes[i] / 2)), 255);
    }
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"
