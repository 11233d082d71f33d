// A run tile drawn as the screen shows it: the border and the darkening above the picture, and the caption
// above both.
#include "run/RunTile.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

namespace {
const QColor PictureBlue(0, 0, 255);

// A 200 x 150 tile whose picture covers all of it, as a filled tile's nearly does.
struct Tile {
    QWidget screen;
    RunTile* tile = new RunTile(0, &screen);

    explicit Tile(const QString& caption = QStringLiteral("Drawing"))
    {
        screen.resize(400, 300);
        tile->setGeometry(0, 0, 200, 150);
        tile->setCaption(caption);
        tile->setCaptionPointSize(10);
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(PictureBlue);
        tile->setPicture(picture);
        tile->picture()->setGeometry(0, 0, 200, 150);
        screen.show();
    }
    QImage shown() const { return tile->grab().toImage(); }
};

int pixelsOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}
} // namespace

class TestRunTile : public QObject {
    Q_OBJECT
private slots:
    void borderLiesOverThePictureEdge();
    void borderStandsOutFromAPictureOfTheHighlightColour();
    void dimmingDarkensPictureButNotTheCaption();
    void defaultLookDrawsNoLayer();
    void aFlashShowsItsLookTwiceThenTheTilesOwn();
    void captionsWrapOntoTwoLinesBeforeTheyAreShortened_data();
    void captionsWrapOntoTwoLinesBeforeTheyAreShortened();
};

void TestRunTile::borderLiesOverThePictureEdge()
{
    Tile t;
    const Rgb red{255, 0, 0};
    t.tile->setLook(TileLook{red, {0, 0, 0}, 10, false});
    const QImage image = t.shown();
    const int middle = 100;
    const QColor black(Qt::black), yellow(255, 255, 0);
    // From the edge inwards: two pixels of black, six of yellow, two of black, then the picture.
    const QList<QColor> across{black, black, yellow, yellow, yellow, yellow, yellow, yellow, black, black, PictureBlue};
    for (int x = 0; x < across.size(); ++x) {
        QCOMPARE(image.pixelColor(x, middle), across[x]);
        QCOMPARE(image.pixelColor(199 - x, middle), across[x]);
        QCOMPARE(image.pixelColor(middle, 149 - x), across[x]);
    }
    QCOMPARE(image.pixelColor(100, 100), PictureBlue);
    // The caption stands on top of the border, in black on the highlight colour.
    QVERIFY(pixelsOf(image, QRect(8, 0, 60, t.tile->captionBandHeight()), Qt::black) > 10);
    QVERIFY(pixelsOf(image, QRect(8, 0, 60, t.tile->captionBandHeight()), QColor(255, 0, 0)) > 10);

    // Without a border the picture reaches the edge.
    t.tile->setLook(TileLook{red, {255, 255, 255}, 0, false});
    QCOMPARE(t.shown().pixelColor(2, middle), PictureBlue);
}

// A picture of the highlight's own colour, the case where a border of that colour showed nothing: every pixel of
// the band below the caption changes.
void TestRunTile::borderStandsOutFromAPictureOfTheHighlightColour()
{
    Tile t;
    const Rgb blue{89, 89, 171};
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(89, 89, 171));
    t.tile->setPicture(picture);
    t.tile->setLook(TileLook{blue, {255, 255, 255}, 0, false});
    const QImage without = t.shown();
    t.tile->setLook(TileLook{blue, {255, 255, 255}, 12, false});
    const QImage with = t.shown();
    const int captionBottom = t.tile->captionBandHeight();
    int changed = 0, band = 0;
    for (int y = captionBottom; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            if (x >= 12 && x < 188 && y < 138)
                continue;
            ++band;
            changed += with.pixelColor(x, y) != without.pixelColor(x, y);
        }
    QCOMPARE(changed, band);
}

void TestRunTile::dimmingDarkensPictureButNotTheCaption()
{
    Tile t;
    t.tile->setLook(TileLook{{205, 205, 205}, {255, 255, 255}, 0, true});
    const QImage image = t.shown();
    const QColor dimmed = image.pixelColor(100, 100);
    QCOMPARE(dimmed.red(), 0);
    QVERIFY2(dimmed.blue() > 60 && dimmed.blue() < 120, qPrintable(QString::number(dimmed.blue())));
    QVERIFY(pixelsOf(image, QRect(8, 0, 60, t.tile->captionBandHeight()), Qt::white) > 10);
    // Back from dimmed: the picture is bright again.
    t.tile->setLook(TileLook{});
    QCOMPARE(t.shown().pixelColor(100, 100), PictureBlue);
}

void TestRunTile::defaultLookDrawsNoLayer()
{
    Tile plain;
    Tile looked;
    looked.tile->setLook(TileLook{{205, 205, 205}, {0, 0, 0}, 0, false});
    QCOMPARE(looked.shown(), plain.shown());
    looked.tile->setLook(TileLook{{89, 89, 171}, {255, 255, 255}, 0, false});
    plain.tile->setColours(QColor(89, 89, 171), Qt::white);
    QCOMPARE(looked.shown(), plain.shown());
}

void TestRunTile::aFlashShowsItsLookTwiceThenTheTilesOwn()
{
    Tile t;
    t.tile->picture()->setGeometry(50, 50, 100, 50); // the back colour shows around it
    const TileLook blue{{89, 89, 171}, {255, 255, 255}, 0, false};
    const TileLook red{{255, 0, 0}, {255, 255, 255}, 0, false};
    t.tile->setLook(blue);
    const TileLook flash = selectionFlashLook(blue);
    QCOMPARE(flash.back, (Rgb{166, 166, 84}));
    QCOMPARE(flash.caption, (Rgb{0, 0, 0}));

    // Timed by the tile's own timer, which fires at most once each time events are processed: note each look
    // it shows until the flash is over.
    QElapsedTimer clock;
    clock.start();
    t.tile->flash(flash);
    QCOMPARE(t.shown().pixelColor(20, 120), QColor(166, 166, 84));
    t.tile->setLook(red); // the highlight moved on meanwhile: shown once the flash is done
    QCOMPARE(t.tile->look(), red);
    QList<Rgb> seen{t.tile->shownLook().back};
    while (t.tile->isFlashing() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents();
        if (!(seen.last() == t.tile->shownLook().back))
            seen << t.tile->shownLook().back;
        QTest::qSleep(1);
    }
    QCOMPARE(seen, (QList<Rgb>{flash.back, red.back, flash.back, red.back}));
    QVERIFY(clock.elapsed() >= 3 * RunTile::FlashMs - 20);
    QCOMPARE(t.shown().pixelColor(20, 120), QColor(255, 0, 0));
    QCOMPARE(t.tile->shownLook(), red);
}

void TestRunTile::captionsWrapOntoTwoLinesBeforeTheyAreShortened_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<QString>("joinedBy"); // how the lines make up the caption; "..." when shortened
    QTest::addColumn<int>("count");

    QTest::newRow("a short caption stays on one line") << "Drawing" << true << "" << 1;
    QTest::newRow("without wrapping a long caption is shortened on one line")
        << "Story time with Grandma and Grandpa" << false << "..." << 1;
    QTest::newRow("a long caption wraps at a space") << "Story time with Grandma and Grandpa" << true << " " << 2;
    QTest::newRow("a caption too long for two lines is shortened on the second")
        << "Story time with Grandma and Grandpa on a Sunday afternoon in the garden" << true << "..." << 2;
    QTest::newRow("one long word wraps anywhere") << "Pneumonoultramicroscopicsilicovolcanoconiosis" << true << ""
                                                  << 2;
}

void TestRunTile::captionsWrapOntoTwoLinesBeforeTheyAreShortened()
{
    QFETCH(QString, caption);
    QFETCH(bool, wraps);
    QFETCH(QString, joinedBy);
    QFETCH(int, count);
    Tile t(caption);
    t.tile->setCaptionWraps(wraps);
    const QStringList got = t.tile->captionLines();
    const QFontMetrics fm(t.tile->font());
    QCOMPARE(got.size(), count);
    for (const QString& line : got)
        QVERIFY2(fm.horizontalAdvance(line) <= 200 - 16, qPrintable(line));
    if (joinedBy == u"...") {
        QVERIFY2(got.last().endsWith(QChar(0x2026)), qPrintable(got.last()));
        QVERIFY(caption.startsWith(got.first().chopped(got.size() == 1 ? 1 : 0)));
    } else {
        QCOMPARE(got.join(joinedBy), caption);
    }
    QCOMPARE(t.tile->captionBandHeight(), fm.height() * count);
}

QTEST_MAIN(TestRunTile)
#include "tst_runtile.moc"
