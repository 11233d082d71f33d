// Filling an entry page in the running editor: files dropped on its bullseye and a picture pasted from the
// clipboard, each landing in its field, its preview and the changed flag, or refused with nothing changed.
#include "MainWindowFixture.h"
#include "document/EditorDocument.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "editor/PastePanel.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// A main window already switched to administration. Every test builds its own, so the changed
// flag, the recorded messages and the call log are not carried over from another test.
struct Editor : MainWindowFixture {
    Editor()
    {
        form->menuItem("Administration")->trigger();
        settlePreviews();
    }

    EditorMode& ed() const { return *form->editorMode(); }
    // A reference into the live document: it shows later changes, so a test that needs the earlier
    // state has to take a copy.
    DesktopEntry& entry(int i) const { return form->editorDocument().pages[size_t(i)]; }
    EntryPage* page(int i) const { return ed().page(i); }
    QImage preview(int i) const { return page(i)->imagePic()->pixmap().toImage(); }

    // Drags the files from outside onto page i's bullseye (or another control of the page) and lets go, as
    // the file manager does; the drag goes where the window sends it, to the first control that takes drops.
    void drop(int i, const QStringList& paths, QWidget* over = nullptr) const
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        // A text box that took the drop itself would insert this text, which is how a drop landing
        // in the wrong control becomes noticeable.
        data.setText(urls.isEmpty() ? QString() : urls.first().toString()); // as file managers add
        QWidget* target = over ? over : page(i)->picDrop();
        QPoint centre = target->rect().center();
        // Climbs from the control to the nearest parent that accepts drops. The point has to be
        // mapped before the target changes, because mapToParent works from the child's own
        // coordinates. Some control on the way up must accept drops, or the climb runs out of
        // parents.
        while (!target->acceptDrops()) {
            centre = target->mapToParent(centre);
            target = target->parentWidget();
        }
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A failure here leaves drop() only; the calling test goes on to its own checks.
        QVERIFY(enter.isAccepted());
        QDropEvent dropEvent(QPointF(centre), offered, &data, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropEvent);
        QCOMPARE(dropEvent.dropAction(), Qt::CopyAction);
        // The drop is handed on only after its event has finished, so the fields are not filled
        // until the pending events have run.
        QCoreApplication::processEvents();
        settlePreviews();
    }
    // Writes a picture of a single colour into the test folder and returns its path.
    QString picture(const QString& name, const QColor& colour) const
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(colour);
        const QString path = folder.file(name);
        // The suffix is compared with regard to case, and whatever is neither .bmp nor .png is
        // written as JPEG, so SECOND.JPG gets that format too. BMP and PNG keep the colour
        // exactly; JPEG may shift it slightly.
        img.save(path, name.endsWith(QLatin1String(".bmp")) ? "BMP" : name.endsWith(QLatin1String(".png")) ? "PNG" : "JPG");
        return path;
    }
};

QColor middle(const QImage& img)
{
    // One pixel is enough, because the test pictures have the same colour throughout.
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

bool near(const QColor& a, const QColor& b)
{
    // Allows each channel to be off by at most 11, for JPEG. Red and blue differ by 255 in two
    // channels, so an old picture cannot pass for the new one.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 && qAbs(a.blue() - b.blue()) < 12;
}
} // namespace

class TestPageFilling : public QObject {
    Q_OBJECT
private slots:
    void dropFillsOneField();
    void dropReplacesThePictureAndItsPreview();
    void damagedPictureIsNamedButNotShown();
    void refusedDropChangesNothing();
    void dropAnywhereOnThePageIsTheBullseyes_data();
    void dropAnywhereOnThePageIsTheBullseyes();
    void pastedPictureGoesToThePageShownAtSave();
    void pasteWithoutAPicture();
};

void TestPageFilling::dropFillsOneField()
{
    Editor e;
    const QString launcher = e.folder.write(QStringLiteral("Paint.DESKTOP"), "[Desktop Entry]\n");
    const QString wave = e.folder.write(QStringLiteral("hello.wav"), "RIFF");
    const QString cat = e.picture(QStringLiteral("cat.bmp"), Qt::red);

    // The launcher comes first, so the picture behind it has to be ignored; the check that the
    // graphic is still checkers.jpg proves it.
    e.drop(0, {launcher, cat});
    QCOMPARE(e.entry(0).shortcutFile, launcher);
    QCOMPARE(e.page(0)->labelCmd()->text(), launcher);
    QCOMPARE(e.entry(0).programName, QString());
    QCOMPARE(e.entry(0).graphicFile, e.folder.file(QStringLiteral("checkers.jpg")));
    // QCOMPARE wants the same type on both sides, hence the qint16.
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));
    QCOMPARE(e.log.calls, QStringList());

    e.drop(0, {wave});
    QCOMPARE(e.entry(0).waveFile, wave);
    QCOMPARE(e.page(0)->labelWave()->text(), wave);
    // The log has been collecting since the start, so this also says that the launcher made no
    // sound and the wave was played exactly once.
    QCOMPARE(e.log.calls, QStringList{QStringLiteral("sound.play ") + wave});
    QCOMPARE(e.entry(0).shortcutFile, launcher);

    e.drop(0, {cat});
    QCOMPARE(e.entry(0).graphicFile, cat);
    QCOMPARE(e.page(0)->labelGraphic()->text(), cat);
    QVERIFY(e.page(0)->imagePic()->isVisible());
    QVERIFY(e.form->editorDocument().previewVisible[0]);
    // Exact equality is possible because a BMP stores the colour without loss.
    QCOMPARE(middle(e.preview(0)), QColor(Qt::red));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestPageFilling::dropReplacesThePictureAndItsPreview()
{
    Editor e;
    // A red picture comes first so that a preview left unchanged would be caught by the check for
    // blue.
    e.drop(0, {e.picture(QStringLiteral("first.bmp"), Qt::red)});
    const QString second = e.picture(QStringLiteral("SECOND.JPG"), Qt::blue);
    e.drop(0, {second});
    QCOMPARE(e.entry(0).graphicFile, second);
    QVERIFY(near(middle(e.preview(0)), Qt::blue));
}

void TestPageFilling::damagedPictureIsNamedButNotShown()
{
    Editor e;
    e.drop(0, {e.picture(QStringLiteral("first.bmp"), Qt::red)});
    // The bytes are no picture, but the name ends in .gif and the name is what the drop goes by,
    // so the field is still filled.
    const QString damaged = e.folder.write(QStringLiteral("damaged.gif"), "not a picture at all");
    // The first drop has already set the flag; unless it is cleared, the check for 1 at the end
    // would prove nothing about the second.
    e.form->state().changesNotSaved = 0;
    e.drop(0, {damaged});
    QCOMPARE(e.entry(0).graphicFile, damaged);
    // The field names the damaged file while the preview keeps the last picture that could be
    // read.
    QCOMPARE(middle(e.preview(0)), QColor(Qt::red));
    QVERIFY(e.page(0)->imagePic()->isVisible());
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestPageFilling::refusedDropChangesNothing()
{
    Editor e;
    // A copy, because entry() returns a reference that would follow any change and then always
    // compare equal.
    const DesktopEntry before = e.entry(0);
    e.drop(0, {e.folder.write(QStringLiteral("notes.txt"), "x")});
    QCOMPARE(e.messages.texts(),
             QStringList{QStringLiteral("Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .desktop, "
                                        ".swd, or .wav can be dropped here")});
    QCOMPARE(e.entry(0), before);
    QCOMPARE(e.form->state().changesNotSaved, qint16(0));
    QCOMPARE(e.log.calls.filter(QStringLiteral("sound.")), QStringList());
}

void TestPageFilling::dropAnywhereOnThePageIsTheBullseyes_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("on the Program Name box beside the bullseye") << "LabelDesc";
    QTest::newRow("on the phonetic spelling box") << "PhoenDesc";
    QTest::newRow("on the caption") << "Label37";
    QTest::newRow("on a button") << "Cmdpaste";
    QTest::newRow("on the page's own frame") << "FrameScan0";
}

void TestPageFilling::dropAnywhereOnThePageIsTheBullseyes()
{
    QFETCH(QString, where);
    Editor e;
    // The name is typed first, so that text inserted by a stray drop would show up beside it.
    QTest::keyClicks(e.page(0)->labelDesc(), QStringLiteral("Paint"));
    const QString fox = e.picture(QStringLiteral("fox.png"), Qt::red);
    // findChild looks at descendants only and would not find the page itself by its own name, so
    // the frame row is handled separately.
    QWidget* over = where == "FrameScan0" ? e.page(0) : e.page(0)->findChild<QWidget*>(where);
    QVERIFY(over);
    e.drop(0, {fox}, over);
    QCOMPARE(e.entry(0).graphicFile, fox);
    QCOMPARE(middle(e.preview(0)), QColor(Qt::red));
    // The name box keeps the typed name: no address of the file lands in it.
    QCOMPARE(e.page(0)->labelDesc()->text(), QStringLiteral("Paint"));
    QCOMPARE(e.page(0)->phoenDesc()->text(), QString());
    QCOMPARE(e.entry(0).programName, QStringLiteral("Paint"));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestPageFilling::pastedPictureGoesToThePageShownAtSave()
{
    Editor e;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(picture);
    QTest::mouseClick(e.page(0)->button("Cmdpaste"), Qt::LeftButton);
    PastePanel* panel = e.ed().pastePanel();
    QVERIFY(panel->isVisible());
    // The panel suggests a name without a suffix; the file written further down is pict0001.bmp.
    QCOMPARE(panel->textSaveGraphic()->text(), QStringLiteral("pict0001"));

    // The panel is not modal: the carer may move on to the next page before saving.
    e.ed().scrollBar()->setValue(1);
    QCOMPARE(e.form->state().currentEntry, qint16(1));
    QVERIFY(panel->isVisible());
    // ... and the panel stays in front of the page that came up.
    QWidget* inFront = panel->parentWidget()->childAt(panel->geometry().center());
    QVERIFY(inFront == panel || panel->isAncestorOf(inFront));
    QTest::mouseClick(panel->saveButton(), Qt::LeftButton);

    const QString path = e.folder.file(QStringLiteral("pict0001.bmp"));
    QVERIFY(panel->isHidden());
    // The page is chosen when the picture is saved, not when it is pasted: page 1 gets the
    // graphic, and page 0, where the button was clicked, keeps its own.
    QCOMPARE(e.entry(1).graphicFile, path);
    QCOMPARE(e.page(1)->labelGraphic()->text(), path);
    QCOMPARE(e.entry(0).graphicFile, e.folder.file(QStringLiteral("checkers.jpg")));
    QVERIFY(e.page(1)->imagePic()->isVisible());
    QCOMPARE(middle(e.preview(1)), QColor(Qt::darkCyan));
    // The picture is saved at its own 40 x 30 pixels, whatever size the preview has.
    QCOMPARE(QImage(path).size(), QSize(40, 30));
    QCOMPARE(e.form->state().changesNotSaved, qint16(1));
    QCOMPARE(e.messages.texts(), QStringList());
}

void TestPageFilling::pasteWithoutAPicture()
{
    Editor e;
    // The clipboard outlives the window of the previous test and may still hold its picture;
    // setting a text replaces that.
    QGuiApplication::clipboard()->setText(QStringLiteral("Paint"));
    QTest::mouseClick(e.page(0)->button("Cmdpaste"), Qt::LeftButton);
    QCOMPARE(e.messages.texts(), QStringList{QStringLiteral("The Clipboard did not contain a picture")});
    QVERIFY(e.ed().pastePanel()->isHidden());
    QCOMPARE(e.form->state().changesNotSaved, qint16(0));
}

QTEST_MAIN(TestPageFilling)
#include "tst_pagefilling.moc"
