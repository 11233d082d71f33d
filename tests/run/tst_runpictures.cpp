// The run screen stands before its pictures are decoded: each tile shows the checkerboard until its picture
// arrives, the first entry is highlighted and announced at once, and leaving the run cancels the decoding.
#include "MainWindowFixture.h"
#include "document/DesktopFileFormat.h"
#include "pictures/TilePictureLoader.h"
#include "run/RunChooser.h"
#include "run/RunMode.h"
#include "run/RunTile.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <thread>

using namespace std::chrono_literals;

namespace {
const QColor Blue(89, 89, 171);

// A decoder that holds back the pictures whose names are listed until it is released, as a very large
// picture would, and tells whether it was asked to give up.
struct SlowDecoder {
    QStringList slow;
    std::atomic<bool> released{false};
    std::atomic<int> held{0};
    std::atomic<int> cancelledWhileHeld{0};

    TilePictureLoader::Decoder decoder()
    {
        return [this](const QString& path, qint32 w, qint32 h, qreal dpr, const std::atomic<bool>& cancelled) {
            if (slow.contains(QFileInfo(path).completeBaseName())) {
                ++held;
                while (!released && !cancelled)
                    std::this_thread::sleep_for(1ms);
                if (cancelled)
                    ++cancelledWhileHeld;
            }
            return decodeTilePicture(path, w, h, dpr, PictureDecode::Scaled, &cancelled);
        };
    }
};

struct Window : MainWindowFixture {
    RunMode& run() const { return *form->runMode(); }
    RunTile* tile(int i) const { return run().tile(i); }

    // Entries with a 40 x 30 dark green picture each, spoken by name; `broken` ones have a damaged picture
    // and `unlaunchable` ones a shortcut that does not exist.
    void writeDesktop(const QStringList& names, const QStringList& broken = {},
                      const QStringList& unlaunchable = {})
    {
        DesktopFile file;
        file.settings.scanType = qint16(ScanType::StepScan);
        file.settings.speechMode = qint16(SpeechMode::SynthesizeWhenNoWave);
        for (const QString& name : names) {
            const QString picture = folder.file(name + QStringLiteral(".png"));
            if (broken.contains(name)) {
                folder.write(name + QStringLiteral(".png"), "not a picture");
            } else {
                QImage image(40, 30, QImage::Format_RGB32);
                image.fill(Qt::darkGreen);
                image.save(picture);
            }
            const QString shortcut = unlaunchable.contains(name)
                                         ? folder.file(name + QStringLiteral(".missing"))
                                         : folder.write(name + QStringLiteral(".desktop"), "[Desktop Entry]\n");
            file.entries << DesktopEntry{name, {}, shortcut, picture, {}};
        }
        folder.write(QStringLiteral("desk.swd"), DesktopFileFormat::write(file));
    }
    void open()
    {
        form->menuItem("Run")->trigger();
        run().chooser()->fileList()->setCurrentItem(
            run().chooser()->fileList()->findItems(QStringLiteral("desk.swd"), Qt::MatchExactly).value(0));
        run().chooser()->openButton()->click();
    }
    bool showsCheckerboard(int i) const
    {
        const QImage shown = tile(i)->picture()->pixmap().toImage();
        return !shown.isNull() && qGray(shown.pixel(1, 1)) > 200 &&
               qGray(shown.pixel(1, shown.height() / 8 + 2)) < 170;
    }
    bool showsOwnPicture(int i) const
    {
        const QImage shown = tile(i)->picture()->pixmap().toImage();
        return shown.size() == QSize(40, 30) && shown.pixelColor(20, 15) == QColor(Qt::darkGreen) &&
               tile(i)->picture()->size() == QSize(40, 30);
    }
};
} // namespace

class TestRunPictures : public QObject {
    Q_OBJECT
private slots:
    void theRunStandsBeforeASlowPictureArrives();
    void messagesKeepTheirOrder();
    void leavingTheRunCancelsTheDecoding_data();
    void leavingTheRunCancelsTheDecoding();
};

void TestRunPictures::theRunStandsBeforeASlowPictureArrives()
{
    Window w;
    SlowDecoder slow;
    slow.slow = {"B"};
    w.run().setPictureDecoder(slow.decoder());
    w.writeDesktop({"A", "B", "C"});
    w.log.calls.clear();
    w.open();

    // Everything is up while B is still being decoded.
    QVERIFY(w.run().isLive());
    for (int i = 0; i < 3; ++i)
        QVERIFY(w.tile(i)->isVisible());
    QCOMPARE(w.tile(0)->backColour(), Blue);
    QVERIFY(w.log.calls.contains(QStringLiteral("speech.after A")));
    QVERIFY(w.showsCheckerboard(1));
    QTRY_VERIFY(w.showsOwnPicture(0) && w.showsOwnPicture(2));
    QVERIFY(w.showsCheckerboard(1));
    QVERIFY(!w.run().picturesDone());

    // Scanning goes on meanwhile.
    w.clock.advance(300ms);
    QTest::keyClick(w.form.get(), Qt::Key_Return);
    QCOMPARE(w.tile(1)->backColour(), Blue);

    slow.released = true;
    QTRY_VERIFY(w.run().picturesDone());
    QVERIFY(w.showsOwnPicture(1));
    QCOMPARE(w.tile(1)->backColour(), Blue); // the picture's arrival leaves the highlight alone
    QCOMPARE(w.messages.texts(), QStringList());
}

// The reader's message first, then each picture that cannot be read in entry order, however the
// decoding finishes.
void TestRunPictures::messagesKeepTheirOrder()
{
    Window w;
    SlowDecoder slow;
    slow.slow = {"B"};
    w.run().setPictureDecoder(slow.decoder());
    w.writeDesktop({"A", "B", "C", "D"}, {"B", "C"}, {"A"});
    w.open();
    QCOMPARE(w.messages.texts().size(), 1);
    QVERIFY(w.messages.texts().at(0).startsWith(QStringLiteral("The Shortcut File ")));
    QTest::qWait(100); // C is long done by now, but its message waits for B's
    QCOMPARE(w.messages.texts().size(), 1);
    slow.released = true;
    QTRY_VERIFY(w.run().picturesDone());
    const QStringList texts = w.messages.texts();
    QCOMPARE(texts.size(), 3);
    QVERIFY(texts.at(1).startsWith("The Graphic File " + w.folder.file("B.png") + " could not be read for entry B"));
    QVERIFY(texts.at(2).startsWith("The Graphic File " + w.folder.file("C.png") + " could not be read for entry C"));
    QVERIFY(w.showsCheckerboard(1) && w.showsCheckerboard(2) && w.showsOwnPicture(3));
    QCOMPARE(w.form->state().entryProblem, qint16(1));
}

void TestRunPictures::leavingTheRunCancelsTheDecoding_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("another run") << QStringLiteral("run");
    QTest::newRow("the editor") << QStringLiteral("editor");
    QTest::newRow("quit") << QStringLiteral("quit");
}

void TestRunPictures::leavingTheRunCancelsTheDecoding()
{
    QFETCH(QString, how);
    SlowDecoder slow;
    slow.slow = {"A", "B"};
    auto w = std::make_unique<Window>();
    w->run().setPictureDecoder(slow.decoder());
    w->writeDesktop({"A", "B", "C"});
    w->open();
    QVERIFY(w->run().isLive());
    QTRY_COMPARE(slow.held.load(), 2);
    if (how == "run") {
        w->form->menuItem("Run")->trigger();
        QVERIFY(w->run().chooser()->isVisible());
    } else if (how == "editor") {
        w->form->setMode(Form1::Mode::Editor);
    } else {
        w->form->menuItem("Quit")->trigger();
        QCOMPARE(w->exits, 1);
        w.reset(); // the window goes as the program ends
    }
    // Both held decodes were told to give up, and none of them reaches a tile.
    QTRY_COMPARE(slow.cancelledWhileHeld.load(), 2);
    if (w) {
        QTest::qWait(50);
        QCOMPARE(w->messages.texts(), QStringList());
    }
}

QTEST_MAIN(TestRunPictures)
#include "tst_runpictures.moc"
