/*
 * Checks the arithmetic behind the run screen without opening a window: where the tiles lie, how
 * large a picture is shown, what the information line says, and which colours and border a tile
 * gets. Most tests come in pairs: a _data slot fills a table with inputs and expected results, and
 * the slot of the same name runs once for each of its rows. Tile and picture sizes are in twips,
 * border widths in pixels. The tests share no state, so a row can be added or changed on its own.
 */
#include "document/AppState.h"
#include "run/RunLayout.h"
#include "run/TileLook.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <tuple>

class TestRunLayout : public QObject {
    Q_OBJECT
private slots:
    void tileGrid_data();
    void tileGrid();
    void pictureFit_data();
    void pictureFit();
    void informationLine_data();
    void informationLine();
    void informationLineIsTranslatedWhole();
    void pictureRect_data();
    void pictureRect();
    void tileLooks_data();
    void tileLooks();
    void strongHighlightCaptionsReadOnEveryColour();
    void borderIsSeenOverEveryHighlightAndPicture();
    void borderLayers_data();
    void borderLayers();
};

using Tops = QList<int>;
using Lefts = QList<int>;

// The columns value is the number of entries in the last row, not the width of the grid: six
// entries give rows 2 and columns 1, ten give 2 and 5.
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

    // Left edges of a full row on a screen 15360 wide: a column gets 15360 / 5 = 3072 and its tile
    // starts 250 inside it, which leaves 3072 - 500 = 2572 for the tile. Fewer than five entries
    // share the width among themselves, so two entries give 15360 / 2 - 500 = 7180.
    const Lefts five{250, 3322, 6394, 9466, 12538};
    // A single row gets the tile height of two rows, 11520 / 2 - 1000 = 4760, and is centred:
    // (11520 - 4760) / 2 = 3380.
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
    // Three rows give tiles of 11520 / 3 - 1000 = 2840, four rows 11520 / 4 - 1000 = 1880.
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
    // Here 11523 / 2 - 1000 = 4761.5 goes up to 4762, while 11521 gives 4760.5 and goes down to
    // 4760. Rounding halves up would pass this row and fail the one before, so the two are needed
    // together.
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

    // The function takes the index of the last entry, not the number of entries, hence the 1 taken
    // off.
    const RunGeometry g = runScreenGeometry(15360, screenHeight, entries - 1);
    QCOMPARE(g.rows, rows);
    QCOMPARE(g.columns, columns);
    QCOMPARE(g.tileWidth, tileWidth);
    QCOMPARE(g.tileHeight, tileHeight);
    QCOMPARE(g.tileOrigins.size(), entries);
    // The rows of rowTop are read from index 1, while the expected list starts at 0.
    for (int r = 0; r < rows; ++r)
        QCOMPARE(g.rowTop[r + 1], rowTops.at(r));
    // Five to a row, left to right; the last row is never centred.
    for (int i = 0; i < entries; ++i) {
        // The expected list has as many lefts as the first row has tiles, so the remainder repeats
        // the columns for the rows below: entry 7 is compared with the left edge at index 2 and
        // the top at index 1.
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

    // By width the picture becomes 2072 x 1554, still taller than the 1880 - 500 = 1380 allowed,
    // so a second step brings it down to 1840 x 1380.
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
    // The sizes come from divisions, so they are compared to within a hundredth of a twip, and a
    // failure prints the size that was found.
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
    // The state is the same for each row of the table, so the scan type alone decides whether the
    // key, the rate or the delay appears in the line.
    AppState state;
    // The key table has to be filled for scanKeyIndex 36 to have a name, Space Key, to put into
    // the line.
    state.keyCodeTable.fill();
    state.desktopFileName = QStringLiteral("my & desk.swd");
    state.scanType = qint16(scanType);
    state.scanKeyIndex = 36;
    state.scanRateSeconds = 3;
    state.stepDelaySeconds = 7;
    // The leading :: reaches the free function. Without it the name would mean this test method.
    QCOMPARE(::informationLine(state), line);
}

namespace {
// A translation that puts the placeholders of the line in another order, as a language may need to.
class ReorderingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Context and source are joined so that one comparison settles both. Text that is not
        // known here gets a null string, on which Qt falls back to the source text.
        const QByteArray key = QByteArray(context) + '|' + source;
        if (key == "KeyCodeTable|Space Key")
            return QStringLiteral("Leertaste");
        if (key.startsWith("RunLayout|Desktop Filename = %1    Scan Type = Step Scanning with 2 switches."))
            return QStringLiteral("Taste %2 tastet ab; Datei %1");
        if (key.startsWith("RunLayout|Desktop Filename = %1    Scan Type = Timed Scanning."))
            return QStringLiteral("Alle %2 Sekunden; Datei %1");
        return {};
    }
    // A QTranslator that has loaded no file reports itself empty. This one has its text in code
    // and must say otherwise.
    bool isEmpty() const override { return false; }
};
} // namespace

// The line is one sentence for the translator, the key's name and the numbers put in wherever it places them.
void TestRunLayout::informationLineIsTranslatedWhole()
{
    ReorderingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    AppState state;
    state.keyCodeTable.fill();
    // The file name holds a %1 of its own. Filled one after the other, file name first, the
    // placeholders would put the key's name into it, giving "Spiele Leertaste.swd" and leaving %2
    // in the sentence. The expected line comes out only when they are filled together.
    state.desktopFileName = QStringLiteral("Spiele %1.swd");
    state.scanKeyIndex = 36;
    state.scanRateSeconds = 3;
    state.scanType = 1;
    const QString stepLine = ::informationLine(state);
    state.scanType = 2;
    const QString timedLine = ::informationLine(state);
    // Taken out before the comparisons, since a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(stepLine, QStringLiteral("Taste Leertaste tastet ab; Datei Spiele %1.swd"));
    QCOMPARE(timedLine, QStringLiteral("Alle 3 Sekunden; Datei Spiele %1.swd"));
}

void TestRunLayout::pictureRect_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QRectF>("rect");

    // A 2572 x 1880 tile: below a 200-twip caption band the box is 2072 x 1180 at 250, 450.
    QTest::newRow("without filling a picture is shrunk only and centred in the whole tile")
        << QSizeF(4000, 3000) << 200 << false << QRectF(366, 250, 1840, 1380);
    QTest::newRow("without filling a small picture keeps its size")
        << QSizeF(300, 200) << 200 << false << QRectF(1136, 840, 300, 200);
    // The scale is the smaller of 2072 / 300 = 6.9 and 1180 / 200 = 5.9, so the picture becomes
    // 1770 x 1180 and starts at 250 + (2072 - 1770) / 2 = 401.
    QTest::newRow("filling enlarges a small picture to the box, proportions kept")
        << QSizeF(300, 200) << 200 << true << QRectF(401, 450, 1770, 1180);
    QTest::newRow("filling shrinks a large picture to the box")
        << QSizeF(4000, 3000) << 200 << true << QRectF(250 + (2072 - 4720.0 / 3) / 2, 450, 4720.0 / 3, 1180);
    QTest::newRow("filling fits a wide picture by its width and centres it below the caption")
        << QSizeF(3000, 300) << 200 << true << QRectF(250, 450 + (1180 - 207.2) / 2, 2072, 207.2);
    QTest::newRow("a two-line caption leaves less room")
        << QSizeF(300, 200) << 600 << true << QRectF(250 + (2072 - 1170) / 2.0, 850, 1170, 780);
    // The box would be 1880 - 500 - 2000 = -620 high. Its height is held at 0, so the picture has
    // no size and lies at the middle of the box's width, 250 + 2072 / 2 = 1286.
    QTest::newRow("a caption taller than the tile leaves no room and no fault")
        << QSizeF(300, 200) << 2000 << true << QRectF(1286, 2250, 0, 0);
    // A scale worked out from a size of 0 would divide by zero. The result is a point in the
    // middle of the box, 450 + 1180 / 2 = 1040 down.
    QTest::newRow("an empty picture stays empty") << QSizeF(0, 0) << 200 << true << QRectF(1286, 1040, 0, 0);
}

void TestRunLayout::pictureRect()
{
    QFETCH(QSizeF, picture);
    QFETCH(int, band);
    QFETCH(bool, fill);
    QFETCH(QRectF, rect);
    const QRectF got = pictureRectInTile(picture, 2572, 1880, band, fill);
    auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
    QVERIFY2(near(got.x(), rect.x()) && near(got.y(), rect.y()) && near(got.width(), rect.width()) &&
                 near(got.height(), rect.height()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

// Lets a TileLook be held in a QVariant, which the table column and QFETCH rely on.
Q_DECLARE_METATYPE(TileLook)

void TestRunLayout::tileLooks_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("dim");
    QTest::addColumn<int>("scanColor"); // -1: a tile that is not highlighted; -2: the same, nothing highlighted
    QTest::addColumn<TileLook>("look");

    const Rgb grey{205, 205, 205}, black{0, 0, 0}, white{255, 255, 255};
    const Rgb blue{89, 89, 171}, red{255, 0, 0}, magenta{255, 0, 255}, green{0, 200, 0};
    QTest::newRow("defaults: a normal tile is grey with a black caption")
        << 0 << false << -1 << TileLook{grey, black, 0, false};
    for (auto [name, index, colour] : {std::tuple{"blue", 0, blue}, std::tuple{"red", 1, red},
                                       std::tuple{"magenta", 2, magenta}, std::tuple{"green", 3, green}})
        QTest::addRow("defaults: %s highlight with a white caption and no border", name)
            << 0 << false << index << TileLook{colour, white, 0, false};
    // The back colour stays grey: the dimmed flag alone carries the darkening, and the caption
    // turns white to be read on the darker tile.
    QTest::newRow("dimming darkens the tiles that are not highlighted, captions in white")
        << 0 << true << -1 << TileLook{grey, white, 0, true};
    QTest::newRow("dimming leaves tiles alone when nothing is highlighted (direct selection)")
        << 0 << true << -2 << TileLook{grey, black, 0, false};
    QTest::newRow("a border keeps the blue highlight's white caption") << 12 << false << 0
                                                                       << TileLook{blue, white, 12, false};
    // A border or dimming switches to the caption that reads better. By the WCAG formula black on
    // red gives about 5.3:1 against 4.0:1 for white, while on blue white wins with about 6.1:1
    // against 3.4:1.
    QTest::newRow("a border gives the red highlight a black caption") << 12 << false << 1
                                                                      << TileLook{red, black, 12, false};
    QTest::newRow("dimming alone gives the green highlight a black caption") << 0 << true << 3
                                                                             << TileLook{green, black, 0, false};
    QTest::newRow("a border is never drawn on a normal tile") << 40 << false << -1
                                                              << TileLook{grey, black, 0, false};
}

void TestRunLayout::tileLooks()
{
    QFETCH(int, border);
    QFETCH(bool, dim);
    QFETCH(int, scanColor);
    QFETCH(TileLook, look);
    DisplaySettings display;
    display.highlightBorderPx = border;
    display.dimOthers = dim;
    TileLook got;
    // The second argument of normalTileLook tells whether another tile is highlighted. It is true
    // for -1 and false for -2, where dimming would have nothing to set off.
    if (scanColor < 0) {
        got = normalTileLook(display, scanColor == -1);
    } else {
        Rgb colour;
        QVERIFY(highlightColor(qint16(scanColor), &colour));
        got = highlightedTileLook(colour, display);
    }
    QCOMPARE(got.back, look.back);
    QCOMPARE(got.caption, look.caption);
    QCOMPARE(got.borderPx, look.borderPx);
    QCOMPARE(got.dimmed, look.dimmed);
}

// A picture's luminance can fall anywhere between those of the two layers. The worst case is where
// both ratios are equal, at the square root of the ratio between the layers, so 4:1 there takes a
// band of about 16:1 against its edge. The loops try 18 steps for each channel, 5832 colours in
// all.
void TestRunLayout::borderIsSeenOverEveryHighlightAndPicture()
{
    // The yellow band stands 3:1 from black, and one of its layers 3:1 from each highlight colour.
    QVERIFY(contrastRatio(BorderBand, BorderEdge) >= 3);
    for (qint16 c = 0; c <= 3; ++c) {
        Rgb colour;
        QVERIFY(highlightColor(c, &colour));
        QVERIFY2(std::max(contrastRatio(BorderBand, colour), contrastRatio(BorderEdge, colour)) >= 3,
                 qPrintable(QString::number(c)));
    }
    // Over a picture of any colour one layer stands out at least 4:1.
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const Rgb picture{r, g, b};
                QVERIFY2(std::max(contrastRatio(BorderBand, picture), contrastRatio(BorderEdge, picture)) >= 4,
                         qPrintable(QStringLiteral("%1 %2 %3").arg(r).arg(g).arg(b)));
            }
}

void TestRunLayout::borderLayers_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("inner");
    QTest::newRow("no border, no layers") << 0 << 0 << 0 << 0;
    QTest::newRow("one pixel is all yellow") << 1 << 0 << 1 << 0;
    QTest::newRow("two pixels: black outside, yellow inside") << 2 << 1 << 1 << 0;
    QTest::newRow("from three pixels the yellow lies between black edges") << 3 << 1 << 1 << 1;
    // A fifth of 12 is cut down to 2, and the band takes the rest, 12 - 2 - 2 = 8. A fifth of 3
    // would be 0, yet the row above asks for edges of 1. In each row the three layers add up to
    // the border.
    QTest::newRow("the edges are a fifth of a wide border each") << 12 << 2 << 8 << 2;
    QTest::newRow("the widest border") << 40 << 8 << 24 << 8;
}

void TestRunLayout::borderLayers()
{
    QFETCH(int, border);
    QFETCH(int, outer);
    QFETCH(int, band);
    QFETCH(int, inner);
    // The braces stand in parentheses because QCOMPARE is a macro and would take their commas for
    // its own.
    QCOMPARE(::borderLayers(border), (BorderLayers{outer, band, inner}));
}

void TestRunLayout::strongHighlightCaptionsReadOnEveryColour()
{
    DisplaySettings display;
    // The border is what turns the stronger captions on. Without it the red highlight keeps its
    // white caption at about 4.0:1, which is below the 4.5 asked for here.
    display.highlightBorderPx = 8;
    for (qint16 c = 0; c <= 3; ++c) {
        Rgb colour;
        QVERIFY(highlightColor(c, &colour));
        const TileLook look = highlightedTileLook(colour, display);
        // WCAG AA for normal text.
        QVERIFY2(contrastRatio(look.back, look.caption) >= 4.5, qPrintable(QString::number(c)));
    }
    // Where the grey tile stands against the green highlight: the reason for the stronger highlight.
    QVERIFY(contrastRatio({205, 205, 205}, {0, 200, 0}) < 1.5);
}

// No test here needs a window, so a core application is enough. The translation test needs at
// least that much to install its translator.
QTEST_GUILESS_MAIN(TestRunLayout)
#include "tst_runlayout.moc"
