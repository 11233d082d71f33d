// Files dragged onto a page's bullseye: what the drag is told while over it, and which field the first
// dropped item fills, delivered as the drop events the platform sends.
#include "editor/DropRule.h"
#include "editor/FileDropTarget.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// Lets the enum travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(DropDecision::Field)

namespace {
const QString Refused = QStringLiteral(
    "Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd, or .wav can be dropped here");

// Members are initialised in the order they are declared: the target needs the label's address and
// the spy needs the target, so the three must not be reordered.
struct Target {
    QLabel bullseye;
    FileDropTarget* drops = new FileDropTarget(&bullseye);
    QSignalSpy spy{drops, &FileDropTarget::dropped};
};

// Drags the data onto the target and drops it there; returns the action reported at the drop.
Qt::DropAction dragAndDrop(Target& t, QMimeData* data,
                           Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    const QPoint centre = t.bullseye.rect().center();
    QDragEnterEvent enter(centre, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t.bullseye, &enter);
    // A widget that turns down the enter event gets no move or drop from Qt, so the sequence stops
    // here and reports that nothing was done.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(centre, offered, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t.bullseye, &move);
    // Accepting is not enough: the target must also have settled on copying, even where the source
    // offers to move as well.
    if (!move.isAccepted() || move.dropAction() != Qt::CopyAction)
        return Qt::IgnoreAction;
    // The button is given as released, because letting go is what causes the drop. QDropEvent
    // takes a QPointF where the two events before it take a QPoint.
    QDropEvent drop(QPointF(centre), offered, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&t.bullseye, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}
} // namespace

class TestFileDrops : public QObject {
    Q_OBJECT
private slots:
    void firstDroppedItemDecides_data();
    void firstDroppedItemDecides();
    void dragsAreOnlyEverCopies();
};

void TestFileDrops::firstDroppedItemDecides_data()
{
    // The raw bytes of a text/uri-list, with percent codes and CR LF line ends, so that Qt's own
    // parsing and decoding of the addresses is part of what is tested.
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<DropDecision::Field>("field");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    using F = DropDecision::Field;
    // Stands for both "no path" and "no message". A null QString compares equal to an empty one,
    // so the rows do not tell the two apart.
    const QString none;
    QTest::newRow("a bmp file becomes the graphic")
        << QByteArray("file:///pictures/cat.bmp\r\n") << F::Graphic << QStringLiteral("/pictures/cat.bmp")
        << none;
    QTest::newRow("JPG in capitals is a picture too")
        << QByteArray("file:///pictures/DOG.JPG\r\n") << F::Graphic << QStringLiteral("/pictures/DOG.JPG")
        << none;
    QTest::newRow("a gif file becomes the graphic")
        << QByteArray("file:///pictures/sun.gif\r\n") << F::Graphic << QStringLiteral("/pictures/sun.gif")
        << none;
    QTest::newRow("the last three letters decide, with no dot before them")
        << QByteArray("file:///pictures/sunjpg\r\n") << F::Graphic << QStringLiteral("/pictures/sunjpg")
        << none;
    QTest::newRow("a spaced name arrives decoded")
        << QByteArray("file:///pictures/my%20cat.bmp\r\n") << F::Graphic
        << QStringLiteral("/pictures/my cat.bmp") << none;
    QTest::newRow("a png file becomes the graphic, as when chosen")
        << QByteArray("file:///pictures/fox.png\r\n") << F::Graphic << QStringLiteral("/pictures/fox.png") << none;
    // The last three letters are "peg" here, so a rule that looks at three letters has to treat
    // this ending separately.
    QTest::newRow("a jpeg file becomes the graphic, as when chosen")
        << QByteArray("file:///pictures/dog.jpeg\r\n") << F::Graphic << QStringLiteral("/pictures/dog.jpeg")
        << none;
    QTest::newRow("JPEG in capitals is a picture too")
        << QByteArray("file:///pictures/DOG.JPEG\r\n") << F::Graphic << QStringLiteral("/pictures/DOG.JPEG")
        << none;
    QTest::newRow("a text file is refused, naming the types taken")
        << QByteArray("file:///notes/list.txt\r\n") << F::None << none << Refused;
    QTest::newRow("an lnk file becomes the shortcut")
        << QByteArray("file:///apps/paint.lnk\r\n") << F::Shortcut << QStringLiteral("/apps/paint.lnk")
        << none;
    QTest::newRow("a .desktop launcher becomes the shortcut")
        << QByteArray("file:///usr/share/applications/paint.desktop\r\n") << F::Shortcut
        << QStringLiteral("/usr/share/applications/paint.desktop") << none;
    QTest::newRow("a desktop file, in any letter case, becomes the shortcut that links to it")
        << QByteArray("file:///home/carer/tilemate/Games.SWD\r\n") << F::Shortcut
        << QStringLiteral("/home/carer/tilemate/Games.SWD") << none;
    QTest::newRow("a .DESKTOP launcher in capitals becomes the shortcut")
        << QByteArray("file:///apps/PAINT.DESKTOP\r\n") << F::Shortcut
        << QStringLiteral("/apps/PAINT.DESKTOP") << none;
    QTest::newRow("a wav file becomes the sound") << QByteArray("file:///sounds/hello.wav\r\n") << F::Wave
                                                  << QStringLiteral("/sounds/hello.wav") << none;
    QTest::newRow("a folder is refused")
        << QByteArray("file:///home/carer/Music\r\n") << F::None << none << Refused;
    // The decoded path is "/a", too short to have three last letters, and must still end in an
    // ordinary refusal.
    QTest::newRow("a name of two characters is refused")
        << QByteArray("file:///a\r\n") << F::None << none << Refused;
    // Each of the three files would be taken on its own, for a different field; their order in the
    // list decides, not their type.
    QTest::newRow("of three files only the first counts")
        << QByteArray("file:///sounds/hello.wav\r\nfile:///pictures/cat.bmp\r\nfile:///apps/paint.lnk\r\n")
        << F::Wave << QStringLiteral("/sounds/hello.wav") << none;
    QTest::newRow("a refused first file is not made up for by the next")
        << QByteArray("file:///notes/list.txt\r\nfile:///pictures/cat.bmp\r\n") << F::None << none << Refused;
    QTest::newRow("a web address is no file")
        << QByteArray("https://example.org/cat.bmp\r\n") << F::None << none << Refused;
    // Scheme and ending are those of an accepted picture, so the host name alone has to cause the
    // refusal.
    QTest::newRow("a file of another machine is no file")
        << QByteArray("file://elsewhere.example.org/pictures/cat.bmp\r\n") << F::None << none << Refused;
    // The host is dropped on the way: the expected path starts at /pictures, just as for an
    // address with no host.
    QTest::newRow("a file of localhost is a local file")
        << QByteArray("file://localhost/pictures/cat.bmp\r\n") << F::Graphic
        << QStringLiteral("/pictures/cat.bmp") << none;
    // The empty list makes the test below send plain text instead of addresses.
    QTest::newRow("a drop without files is refused") << QByteArray() << F::None << none << Refused;
    // %0A decodes to a line feed inside a name that still ends in .bmp. The break has to win over
    // the ending, and its message differs from the usual refusal.
    QTest::newRow("a name with a line break is refused, as it would split the desktop file")
        << QByteArray("file:///pictures/two%0Alines.bmp\r\n") << F::None << none
        << QStringLiteral(
               "The name of the dropped file holds a line break, which a desktop file cannot keep.\n"
               "Rename the file without the line break and drop it again.");
    QTest::newRow("a carriage return is a line break too")
        << QByteArray("file:///sounds/a%0Db.wav\r\n") << F::None << none
        << QStringLiteral(
               "The name of the dropped file holds a line break, which a desktop file cannot keep.\n"
               "Rename the file without the line break and drop it again.");
}

void TestFileDrops::firstDroppedItemDecides()
{
    QFETCH(QByteArray, uriList);
    QFETCH(DropDecision::Field, field);
    QFETCH(QString, path);
    QFETCH(QString, message);

    Target t;
    auto* data = new QMimeData;
    // An empty array marks the row without files. Such a drag carries text only, with no uri-list
    // format at all.
    if (uriList.isEmpty())
        data->setText(QStringLiteral("just some text"));
    else
        data->setData(QStringLiteral("text/uri-list"), uriList);
    // The events merely point at the data and do not delete it, so the test keeps ownership until
    // the end of the slot.
    const std::unique_ptr<QMimeData> owner(data);
    // Holds for the refused rows as well: the drag is accepted as a copy whatever it carries, and
    // the refusal comes later, from decideDrop.
    QCOMPARE(dragAndDrop(t, data), Qt::CopyAction);
    // Handed on after the drop has finished.
    QCOMPARE(t.spy.count(), 0);
    // Runs the event loop until the signal arrives. The count of 0 just before shows that it was
    // not sent from within the drop event.
    QTRY_COMPARE(t.spy.count(), 1);

    // The signal carries the list of addresses, not a decision, so the rule is applied here to the
    // first argument of the first recorded signal.
    const DropDecision decision = decideDrop(t.spy.at(0).at(0).value<QList<QUrl>>());
    QCOMPARE(decision.field, field);
    QCOMPARE(decision.path, path);
    QCOMPARE(decision.message, message);
}

void TestFileDrops::dragsAreOnlyEverCopies()
{
    Target t;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/pictures/cat.bmp"))});
    // A file manager that offers only to move the file gets no drop: the file stays where it is.
    QCOMPARE(dragAndDrop(t, &data, Qt::MoveAction), Qt::IgnoreAction);
    QCOMPARE(dragAndDrop(t, &data, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction), Qt::CopyAction);
    // The spy has watched both drags, and the one signal expected belongs to the second; the
    // move-only drag returned before any drop event was sent.
    QTRY_COMPARE(t.spy.count(), 1);
    // A QLabel does not accept drops by default, so the target must have switched this on when it
    // was attached.
    QVERIFY(t.bullseye.acceptDrops());
}

QTEST_MAIN(TestFileDrops)
#include "tst_filedrops.moc"
