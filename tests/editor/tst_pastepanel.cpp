// "Save a Pasted Graphic": its layout, the proposed pict names, the clipboard without a picture, and
// saving: overwriting, refused names and a folder that cannot be written.
#include "ControlGeometry.h"
#include "FileSizeLimit.h"
#include "RecordingMessageBoxes.h"
#include "TempProgramFolder.h"
#include "editor/PastePanel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>

namespace {
const QString NoPicture = QStringLiteral("The Clipboard did not contain a picture");

// The order of the members matters, because they are built from top to bottom: the panel is given
// the folder path, the message recorder and the window, and the spy needs a finished panel to
// connect to. Destruction runs the other way round, so the window goes while the recorder and the
// folder still exist.
struct Fixture {
    TempProgramFolder folder;
    RecordingMessageBoxes messages;
    QWidget window; // the editor's window, 5710 × 8590 twips
    PastePanel* panel;
    QSignalSpy saved;

    // An empty path stands for the fixture's own temporary folder. A test passes another path to
    // make saving fail; pictures() goes on listing the fixture's own folder even then.
    explicit Fixture(const QString& folderPath = QString())
        : panel(new PastePanel(messages, folderPath.isEmpty() ? folder.path() : folderPath, &window)),
          saved(panel, &PastePanel::pictureSaved)
    {
        window.setGeometry(Twips::rect(0, 0, 5710, 8590));
        // A child widget counts as visible only while its ancestors are shown, so without this the
        // checks for an open panel would fail whatever the panel does.
        window.show();
    }
    void paste() { panel->paste(window.size()); }
    // Lists names ending in .bmp, so the checkers.jpg that the temporary folder starts with does
    // not count. An empty list means that no bitmap was saved there.
    QStringList pictures() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files);
    }
};

// A 4 × 3 picture: red, except one fully transparent pixel at (1, 1).
QImage pictureWithHole()
{
    QImage img(4, 3, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the whole picture is filled before the single
    // pixel is set.
    img.fill(QColor(200, 0, 0));
    // The transparent pixel carries black as its colour. If saving merely dropped the alpha
    // channel, this pixel would come out black, which the save test can tell from the white it
    // expects.
    img.setPixel(1, 1, qRgba(0, 0, 0, 0));
    return img;
}
} // namespace

// Qt Test runs each slot on its own and calls a slot once per row of the function with the same
// name plus "_data". Each run builds a new Fixture, but the clipboard belongs to the whole
// application and keeps its content between runs, so a test that pastes has to fill or clear the
// clipboard first.
class TestPastePanel : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void placedInTheMiddleOfTheWindow();
    void proposesTheFirstFreeNumber();
    void clipboardWithoutAPicture_data();
    void clipboardWithoutAPicture();
    void picturesUpTo8000By8000AreTakenLargerOnesTold_data();
    void picturesUpTo8000By8000AreTakenLargerOnesTold();
    void aPanelClosedWhileReadingNeitherWaitsNorLeavesTheWaitCursor();
    void saveWritesTheBitmapOnWhite();
    void existingNameIsAskedAbout_data();
    void existingNameIsAskedAbout();
    void emptyNameSavesNothing();
    void refusedNames_data();
    void refusedNames();
    void unwritableFolder();
    void aFullDiskSavesNothingAndTellsWhy();
    void cancelHidesAndKeepsNothing();
};

void TestPastePanel::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    addControl(
        "LabelSaveGraphic",
        QStringLiteral("Enter a meaningful name for your pasted graphic without an extension or you can just "
                       "use the automatically generated name.  The extenstion .bmp will be added "
                       "automatically."),
        765, 405, 2475, 1260);
    addControl("TextSaveGraphic", QString(), 780, 1815, 2475, 360);
    addControl("Label16", QStringLiteral("Graphic to be Saved"), 840, 2160, 2415, 255);
    addControl("ImPaste", QString(), 780, 2520, 2430, 1530);
    addControl("CmdSaveFilePaste", QStringLiteral("Save"), 480, 4440, 1290, 480);
    addControl("CmdcancelFileSave", QStringLiteral("Cancel"), 2040, 4440, 1290, 480);
    // One pixel in size, since 15 twips make a pixel here. layout() expects this control to exist
    // and to stay hidden.
    addControl("PicPaste", QString(), 3195, 225, 15, 15);
}

void TestPastePanel::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    // controlProblem() describes what is wrong and gives an empty string when the control matches.
    // Comparing with an empty string makes a failure print that description.
    QCOMPARE(controlProblem(f.panel, name, text, twips), QString());
    QCOMPARE(f.panel->title(), QStringLiteral("Save a Pasted Graphic"));
    QCOMPARE(f.panel->size(), Twips::rect(0, 0, 3855, 5280).size());
    QCOMPARE(f.panel->palette().color(QPalette::Window), QColor(0, 0, 192));
    QCOMPARE(f.panel->palette().color(QPalette::WindowText), QColor(Qt::white));
    // isHidden() asks for the panel's own state. The window around it is already shown, so this
    // proves that a new panel waits for a paste before it appears.
    QVERIFY(f.panel->isHidden());
    QVERIFY(f.panel->findChild<QWidget*>(QStringLiteral("PicPaste"))->isHidden());
}

// The expected corner is half of what the panel leaves free in the window: (5710 − 3855) / 2 =
// 927.5 and (8590 − 5280) / 2 = 1655 twips.
void TestPastePanel::placedInTheMiddleOfTheWindow()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    QVERIFY(f.panel->isVisible());
    // (927.5, 1655) twips in the editor's window.
    QCOMPARE(f.panel->pos(), QPoint(Twips::toPx(927.5), Twips::toPx(1655)));
    QCOMPARE(f.panel->picture().size(), QSize(4, 3));
}

void TestPastePanel::proposesTheFirstFreeNumber()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    QCOMPARE(f.panel->textSaveGraphic()->text(), QStringLiteral("pict0001"));

    // The content is no picture on purpose: a file with the name is enough to make the number
    // taken. With 1 and 3 in use the gap at 2 is proposed, not the number after the highest one.
    f.folder.write(QStringLiteral("pict0001.bmp"), "x");
    f.folder.write(QStringLiteral("pict0003.bmp"), "x");
    // The panel is still open from the first paste. Pasting again works out a new proposal and
    // replaces the text in the name field.
    f.paste();
    QCOMPARE(f.panel->textSaveGraphic()->text(), QStringLiteral("pict0002"));
}

void TestPastePanel::clipboardWithoutAPicture_data()
{
    // The number picks the branch in the test that fills the clipboard; any value other than 0 to
    // 3 ends in the last branch, the copied files.
    QTest::addColumn<int>("kind");
    QTest::newRow("text on the clipboard") << 0;
    QTest::newRow("an empty clipboard") << 1;
    QTest::newRow("an empty picture") << 2;
    QTest::newRow("a picture of one pixel counts as none") << 3;
    QTest::newRow("copied files are no picture") << 4;
}

void TestPastePanel::clipboardWithoutAPicture()
{
    QFETCH(int, kind);
    Fixture f;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (kind == 0) {
        clipboard->setText(QStringLiteral("a picture of a cat"));
    } else if (kind == 1) {
        clipboard->clear();
    } else if (kind == 2) {
        // This offers an image that is null, so the panel has to look at the picture itself and
        // not only at whether one is offered.
        clipboard->setImage(QImage());
    } else if (kind == 3) {
        // A valid picture that is not null, yet the panel is expected to treat it like an empty
        // clipboard. The 4 × 3 picture of the other tests is taken.
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::blue);
        clipboard->setImage(dot);
    } else {
        auto* files = new QMimeData;
        // The address leads to a picture file that does exist in the folder, which shows that the
        // panel does not load a picture through a copied file's address.
        files->setUrls({QUrl::fromLocalFile(f.folder.file(QStringLiteral("checkers.jpg")))});
        // The clipboard takes ownership of the mime data, so the test must not delete it.
        clipboard->setMimeData(files);
    }
    f.paste();
    QCOMPARE(f.messages.texts(), QStringList{NoPicture});
    QVERIFY(f.panel->isHidden());
    // No name is proposed either: the field is still as empty as in a new panel.
    QCOMPARE(f.panel->textSaveGraphic()->text(), QString());
}

void TestPastePanel::picturesUpTo8000By8000AreTakenLargerOnesTold_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("taken");
    // 8000 × 8000 is exactly the 64 million pixels allowed. At one bit a pixel the picture needs
    // only about 8 million bytes, so the limit on the size can be tried without much memory.
    QTest::newRow("8000 × 8000 is taken") << QSize(8000, 8000) << int(QImage::Format_Mono) << true;
    QTest::newRow("one column more is too large") << QSize(8001, 8000) << int(QImage::Format_Mono) << false;
    // 30000 × 2500 makes 75 million pixels, so the strip is refused although one side is far below
    // 8000.
    QTest::newRow("a long strip of more pixels is too large") << QSize(30000, 2500) << int(QImage::Format_Mono)
                                                              << false;
    // 4200 × 4200 pixels of 8 bytes are about 141 million bytes, more than the 128 MB Qt's image
    // reader allows by default, while 17.64 million pixels are well within the panel's own limit.
    // The row depends on allowPastedPictureSizes() having been called.
    QTest::newRow("16 bits a channel, beyond Qt's usual limit, is taken")
        << QSize(4200, 4200) << int(QImage::Format_RGBX64) << true;
}

void TestPastePanel::picturesUpTo8000By8000AreTakenLargerOnesTold()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(bool, taken);
    PastePanel::allowPastedPictureSizes(); // as the program does at start
    QByteArray png;
    {
        QImage picture(size, QImage::Format(format));
        picture.fill(Qt::color1);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setCompression(9);
        QVERIFY(writer.write(picture));
    }
    Fixture f;
    // As another program offers it: the bytes of a picture file.
    auto* offered = new QMimeData;
    // Encoded bytes have to be decoded by the panel, which it does in the background. The tests
    // that use setImage() look at the picture right after paste() and rely on that way being
    // finished by then.
    offered->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(offered);
    f.paste();
    // The window goes on while the picture is read, and a second paste meanwhile does nothing.
    QVERIFY(f.panel->isReading());
    // In the rows that are refused, a second reading would bring a second message, and the
    // comparison with a list of one text would fail.
    f.paste();
    // The check is repeated while events are processed, which lets the result of the reading reach
    // the panel. The minute is an upper limit; the test goes on as soon as the reading ends.
    QTRY_VERIFY_WITH_TIMEOUT(!f.panel->isReading(), 60000);
    if (taken) {
        QCOMPARE(f.messages.texts(), QStringList());
        QVERIFY(f.panel->isVisible());
        QCOMPARE(f.panel->picture().size(), size);
        QCOMPARE(f.panel->textSaveGraphic()->text(), QStringLiteral("pict0001"));
    } else {
        QCOMPARE(f.messages.texts(),
                 QStringList{QStringLiteral("The picture on the Clipboard is too large to paste: it is %1 × %2 "
                                            "pixels, and a pasted picture can have at most 8000 × 8000 (64 "
                                            "million pixels).\nCopy a smaller picture.")
                                 .arg(size.width())
                                 .arg(size.height())});
        QVERIFY(f.panel->isHidden());
    }
}

// The editor may go while a large picture is read: the window does not wait for the reading, the wait cursor
// goes with the panel, and the reading thread ends by itself.
void TestPastePanel::aPanelClosedWhileReadingNeitherWaitsNorLeavesTheWaitCursor()
{
    PastePanel::allowPastedPictureSizes();
    QByteArray png;
    {
        // The picture is this large so that its reading is still under way when the panel is
        // deleted a few lines further down.
        QImage picture(QSize(4200, 4200), QImage::Format_RGBX64);
        picture.fill(Qt::color1);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&buffer, "png").write(picture));
    }
    // Linux keeps one directory here for each thread of the process, so the number of entries is
    // the number of threads. The folder is listed anew at each call.
    const auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    // Counted before the paste, so that the reading thread is not part of the number the count has
    // to return to.
    const qsizetype before = threads();
    Fixture f;
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(offered);
    f.paste();
    QVERIFY(f.panel->isReading());
    QVERIFY(QGuiApplication::overrideCursor());
    // From here on f.panel points to a deleted object and must not be used. A deleted child leaves
    // its parent, so the window does not delete it a second time.
    delete f.panel;
    // Checked before any event is processed, so the cursor has to be restored by the deletion
    // itself and not by the end of the reading.
    QVERIFY(!QGuiApplication::overrideCursor());
    QTRY_COMPARE_WITH_TIMEOUT(threads(), before, 60000);
    QCOMPARE(f.messages.texts(), QStringList());
}

void TestPastePanel::saveWritesTheBitmapOnWhite()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    // Replaces the proposed pict0001. The name is typed without an extension, and saving adds
    // .bmp, which gives "my cat.bmp".
    f.panel->textSaveGraphic()->setText(QStringLiteral("my cat"));
    QTest::mouseClick(f.panel->saveButton(), Qt::LeftButton);

    const QString path = f.folder.file(QStringLiteral("my cat.bmp"));
    QCOMPARE(f.messages.texts(), QStringList());
    QVERIFY(f.panel->isHidden());
    QCOMPARE(f.saved.count(), 1);
    QCOMPARE(f.saved.at(0).at(0).toString(), path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first two bytes of a bitmap file are "BM", so the content is a bitmap and not just a
    // file with that extension.
    QCOMPARE(file.read(2), QByteArray("BM"));
    // Read back from the disk. The comparison with the signal's picture further down turns both
    // sides into RGB32 first, because two QImages of different formats are unequal even when they
    // show the same pixels.
    const QImage written(path);
    QCOMPARE(written.size(), QSize(4, 3));
    QCOMPARE(QColor(written.pixel(0, 0)), QColor(200, 0, 0));
    QCOMPARE(QColor(written.pixel(1, 1)), QColor(Qt::white));
    // What the page is given to show is what was written.
    QCOMPARE(f.saved.at(0).at(1).value<QImage>().convertToFormat(QImage::Format_RGB32),
             written.convertToFormat(QImage::Format_RGB32));
    // Nothing else is left in the folder: no half-written temporary file.
    QCOMPARE(f.pictures(), QStringList{QStringLiteral("my cat.bmp")});
}

void TestPastePanel::existingNameIsAskedAbout_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes replaces the file") << true;
    QTest::newRow("No keeps the file and the panel with its name") << false;
}

void TestPastePanel::existingNameIsAskedAbout()
{
    QFETCH(bool, yes);
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    const QString path = f.folder.write(QStringLiteral("dog.bmp"), "an older picture");
    f.panel->textSaveGraphic()->setText(QStringLiteral("dog"));
    // The answer has to be set before save(), which asks its question and acts on the answer
    // within the same call.
    f.messages.answerNext(yes);
    f.panel->save();

    QCOMPARE(f.messages.boxes().size(), 1);
    QCOMPARE(f.messages.boxes().at(0).question, true);
    QCOMPARE(f.messages.boxes().at(0).title, QStringLiteral("Warning - Changes not saved"));
    QCOMPARE(f.messages.boxes().at(0).text,
             QStringLiteral("Warning: File already exists.\nClick Yes to Continue, Click No to Cancel"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (yes)
        QCOMPARE(QImage::fromData(file.readAll()).size(), QSize(4, 3));
    else
        QCOMPARE(file.readAll(), QByteArray("an older picture"));
    // After "No" the panel stays open for another name; after "Yes" it closes as with a new name.
    // The name field keeps its text in both cases.
    QCOMPARE(f.panel->isVisible(), !yes);
    QCOMPARE(f.saved.count(), yes ? 1 : 0);
    QCOMPARE(f.panel->textSaveGraphic()->text(), QStringLiteral("dog"));
}

void TestPastePanel::emptyNameSavesNothing()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    f.panel->textSaveGraphic()->clear();
    // An empty name is passed over without a message and the panel stays open, unlike the refused
    // names, which are explained.
    f.panel->save();
    QCOMPARE(f.messages.texts(), QStringList());
    QVERIFY(f.panel->isVisible());
    QCOMPARE(f.saved.count(), 0);
    QCOMPARE(f.pictures(), QStringList());
}

void TestPastePanel::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("advice");
    // Shared by the rows about characters and dots. A control character such as the tab gets this
    // advice too, although the list of characters does not mention it.
    const QString characters =
        QStringLiteral("Type a name that does not start with a dot, without \"..\" and without "
                       "any of these characters: \\ / : * ? \" < > |");
    QTest::newRow("a separator would leave the folder") << QStringLiteral("sub/cat") << characters;
    QTest::newRow("a climb out of the folder") << QStringLiteral("../cat") << characters;
    QTest::newRow("a reserved character") << QStringLiteral("cat?") << characters;
    QTest::newRow("a control character") << QStringLiteral("cat\tdog") << characters;
    QTest::newRow("a hidden file would count as missing in a run") << QStringLiteral(".cat") << characters;
    // 260 letters are more than the 255 bytes that common Linux file systems allow for a name,
    // even before .bmp is added. The characters are fine, so the advice is about the length.
    QTest::newRow("a name too long for the file system")
        << QString(260, QLatin1Char('c')) << QStringLiteral("Type a shorter name.");
}

void TestPastePanel::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, advice);
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    f.panel->textSaveGraphic()->setText(name);
    f.panel->save();
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("The name \"%1\" cannot be used for a picture file.\n").arg(name) +
                         advice});
    QVERIFY(f.panel->isVisible());
    QCOMPARE(f.saved.count(), 0);
    // Hidden entries and folders are listed as well, so a ".cat.bmp" or a new "sub" folder would
    // show up next to the checkers.jpg that was there from the start.
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("checkers.jpg")});
}

void TestPastePanel::unwritableFolder()
{
    TempProgramFolder other;
    // A folder path that runs through a file cannot be written, whoever runs the test.
    const QString blocked = other.file(QStringLiteral("checkers.jpg")) + QStringLiteral("/pictures");
    Fixture f(blocked);
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    f.panel->save();
    // The number is checked first because at(0) needs an entry; a failed QCOMPARE leaves the test
    // here.
    QCOMPARE(f.messages.boxes().size(), 1);
    QVERIFY2(f.messages.texts().at(0).startsWith(
                 QStringLiteral("The picture could not be saved as %1/pict0001.bmp:\n").arg(blocked)),
             qPrintable(f.messages.texts().at(0)));
    // Only the beginning and the end of the message are compared. The reason between them is left
    // open, and a failure of the check above prints the whole text.
    QVERIFY(f.messages.texts().at(0).endsWith(QStringLiteral("\nNothing was written.")));
    QVERIFY(f.panel->isVisible());
    QCOMPARE(f.saved.count(), 0);
}

void TestPastePanel::aFullDiskSavesNothingAndTellsWhy()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    // Room for the bitmap's header, not its pixels.
    QVERIFY(inChildWithFileSizeLimit(50, [&] {
        f.panel->save();
        // The conditions are joined into one result because QVERIFY returns without a value and so
        // cannot be used in a function that returns bool. The size comes first, which keeps at(0)
        // from being reached with an empty list.
        return f.messages.texts().size() == 1 &&
               f.messages.texts().at(0).startsWith(
                   QStringLiteral("The picture could not be saved as %1/pict0001.bmp:\n").arg(f.folder.path())) &&
               f.panel->isVisible() && f.saved.count() == 0;
    }));
    // Looks at the folder itself: a save that breaks off must not leave a partly written bitmap
    // under the proposed name.
    QCOMPARE(f.pictures(), QStringList());
}

void TestPastePanel::cancelHidesAndKeepsNothing()
{
    Fixture f;
    QGuiApplication::clipboard()->setImage(pictureWithHole());
    f.paste();
    QTest::mouseClick(f.panel->cancelButton(), Qt::LeftButton);
    QVERIFY(f.panel->isHidden());
    QCOMPARE(f.saved.count(), 0);
    QCOMPARE(f.pictures(), QStringList());
}

// Supplies main() with the application object that widgets and the clipboard need. The moc file
// below is included here because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TestPastePanel)
#include "tst_pastepanel.moc"
