#include "document/AppState.h"
#include "run/RunLayout.h"

#include <QTest>

class TestRunLayout : public QObject {
    Q_OBJECT
private slots:
    void tileGrid_data();
    void tileGrid();
    void pictureFit_data();
    void pictureFit();
    void informationLine_data();
    void informationLine();
};

using Tops = QList<int>;
using Lefts = QList<int>;

void TestRunLayout::tileGrid_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");
    QTest::addColumn<Tops>("rowTops");
    QTest::addColumn<Lefts>("firstRowLefts");

    const Lefts five{250, 3322, 6394, 9466, 12538};
    QTest::newRow("one entry fills one centred row")
        << 11520 << 1 << 1 << 1 << 14860 << 4760 << Tops{3380} << Lefts{250};
    QTest::newRow("two entries share the width")
        << 11520 << 2 << 1 << 2 << 7180 << 4760 << Tops{3380} << Lefts{250, 7930};
    QTest::newRow("three entries") << 11520 << 3 << 1 << 3 << 4620 << 4760 << Tops{3380}
                                   << Lefts{250, 5370, 10490};
    QTest::newRow("five entries") << 11520 << 5 << 1 << 5 << 2572 << 4760 << Tops{3380} << five;
    QTest::newRow("six entries make two rows from the top")
        << 11520 << 6 << 2 << 1 << 2572 << 4760 << Tops{50, 5510} << five;
    QTest::newRow("ten entries") << 11520 << 10 << 2 << 5 << 2572 << 4760 << Tops{50, 5510} << five;
    QTest::newRow("eleven entries make three rows")
        << 11520 << 11 << 3 << 1 << 2572 << 2840 << Tops{50, 3590, 6930} << five;
    QTest::newRow("fifteen entries") << 11520 << 15 << 3 << 5 << 2572 << 2840 << Tops{50, 3590, 6930} << five;
    QTest::newRow("sixteen entries make four rows")
        << 11520 << 16 << 4 << 1 << 2572 << 1880 << Tops{50, 2630, 5010, 7640} << five;
    QTest::newRow("twenty entries") << 11520 << 20 << 4 << 5 << 2572 << 1880 << Tops{50, 2630, 5010, 7640}
                                    << five;
    // H / 2 - 250 ends in .5 on an odd height and goes to the even neighbour.
    QTest::newRow("odd height rounds the half down to even")
        << 11521 << 7 << 2 << 2 << 2572 << 4760 << Tops{50, 5510} << five;
    QTest::newRow("odd height rounds the half up to even")
        << 11523 << 7 << 2 << 2 << 2572 << 4762 << Tops{50, 5512} << five;
}

void TestRunLayout::tileGrid()
{
    QFETCH(int, screenHeight);
    QFETCH(int, entries);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);
    QFETCH(Tops, rowTops);
    QFETCH(Lefts, firstRowLefts);

    const RunGeometry g = runScreenGeometry(15360, screenHeight, entries - 1);
    QCOMPARE(g.rows, rows);
    QCOMPARE(g.columns, columns);
    QCOMPARE(g.tileWidth, tileWidth);
    QCOMPARE(g.tileHeight, tileHeight);
    QCOMPARE(g.tileOrigins.size(), entries);
    for (int r = 0; r < rows; ++r)
        QCOMPARE(g.rowTop[r + 1], rowTops.at(r));
    // Five to a row, left to right; the last row is never centred.
    for (int i = 0; i < entries; ++i) {
        QCOMPARE(g.tileOrigins.at(i).x(), firstRowLefts.at(i % firstRowLefts.size()));
        QCOMPARE(g.tileOrigins.at(i).y(), rowTops.at(i / 5));
    }
}

void TestRunLayout::pictureFit_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<int>("tileWidth");
    QTest::addColumn<int>("tileHeight");
    QTest::addColumn<QSizeF>("shown");

    QTest::newRow("a wide photograph is scaled by width, then by height")
        << QSizeF(4000, 3000) << 2572 << 1880 << QSizeF(1380 * 4000.0 / 3000, 1380);
    QTest::newRow("a small picture keeps its size") << QSizeF(1500, 900) << 2572 << 1880 << QSizeF(1500, 900);
    QTest::newRow("a picture exactly 500 twips smaller than its tile is not scaled")
        << QSizeF(2072, 1380) << 2572 << 1880 << QSizeF(2072, 1380);
    QTest::newRow("a tall picture is scaled by height only")
        << QSizeF(1000, 4000) << 2572 << 1880 << QSizeF(345, 1380);
    QTest::newRow("a very wide picture is scaled by width only")
        << QSizeF(8288, 1000) << 2572 << 1880 << QSizeF(2072, 250);
}

void TestRunLayout::pictureFit()
{
    QFETCH(QSizeF, picture);
    QFETCH(int, tileWidth);
    QFETCH(int, tileHeight);
    QFETCH(QSizeF, shown);
    const QSizeF fit = fitPictureInTile(picture, tileWidth, tileHeight);
    QVERIFY2(qAbs(fit.width() - shown.width()) < 0.01, qPrintable(QString::number(fit.width())));
    QVERIFY2(qAbs(fit.height() - shown.height()) < 0.01, qPrintable(QString::number(fit.height())));
}

void TestRunLayout::informationLine_data()
{
    QTest::addColumn<int>("scanType");
    QTest::addColumn<QString>("line");
    QTest::newRow("step scanning with 2 switches names the scan key")
        << 1
        << "Desktop Filename = my & desk.swd    Scan Type = Step Scanning with 2 switches.    The Space Key "
           "scans and any other key will launch the program";
    QTest::newRow("timed scanning gives the rate")
        << 2
        << "Desktop Filename = my & desk.swd    Scan Type = Timed Scanning.    Scanning Rate = 3 seconds.   "
           "Pressing any key will launch the program";
    QTest::newRow("step scanning with 1 switch gives the delay")
        << 3
        << "Desktop Filename = my & desk.swd    Scan Type = Step Scanning with 1 switch.   Pressing any key "
           "will scan.    Waiting 7 seconds will run the program.";
    QTest::newRow("direct selection")
        << 4
        << "Desktop Filename = my & desk.swd    Program launched by clicking the mouse or pressing a touch "
           "screen directly on the program.  ";
    QTest::newRow("an unknown scan type adds nothing") << 9 << "Desktop Filename = my & desk.swd";
}

void TestRunLayout::informationLine()
{
    QFETCH(int, scanType);
    QFETCH(QString, line);
    AppState state;
    state.keyCodeTable.fill();
    state.desktopFileName = QStringLiteral("my & desk.swd");
    state.scanType = qint16(scanType);
    state.scanKeyIndex = 36;
    state.scanRateSeconds = 3;
    state.stepDelaySeconds = 7;
    QCOMPARE(::informationLine(state), line);
}

QTEST_GUILESS_MAIN(TestRunLayout)
#include "tst_runlayout.moc"
