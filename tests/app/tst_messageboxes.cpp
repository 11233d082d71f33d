// The real message boxes: over a run, a switch user's own input answers them.
#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// The window behind the box; counts what reaches it.
struct Behind : QWidget {
    int inputs = 0;
    void keyPressEvent(QKeyEvent*) override { ++inputs; }
    void mousePressEvent(QMouseEvent*) override { ++inputs; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++inputs; }
};

QMessageBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}
} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void switchAnswersOverARun_data();
    void switchAnswersOverARun();
    void boxesOverARunWaitTheirTurn();
    void closingTheWindowUnderABoxTakesTheBoxWithIt_data();
    void closingTheWindowUnderABoxTakesTheBoxWithIt();
};

void TestMessageBoxes::switchAnswersOverARun_data()
{
    QTest::addColumn<bool>("runShown");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("answered");
    QTest::newRow("a letter answers OK") << true << "key A" << true;
    QTest::newRow("Space answers OK") << true << "key Space" << true;
    QTest::newRow("a click on the screen behind answers OK") << true << "click behind" << true;
    QTest::newRow("Ctrl is no switch") << true << "key Control" << false;
    QTest::newRow("Alt is no switch") << true << "key Alt" << false;
    QTest::newRow("a key still held from before is no new press") << true << "repeat A" << false;
    QTest::newRow("Esc closes the box as it always does") << true << "key Escape" << true;
    QTest::newRow("away from a run the box is modal: a click behind does nothing")
        << false << "click behind" << false;
    QTest::newRow("a controller's button answers OK") << true << "button" << true;
    QTest::newRow("away from a run a controller's button does nothing") << false << "button" << false;
}

void TestMessageBoxes::switchAnswersOverARun()
{
    QFETCH(bool, runShown);
    QFETCH(QString, input);
    QFETCH(bool, answered);
    Behind behind;
    behind.resize(400, 300);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    QtMessageBoxes boxes(&behind);
    boxes.setSwitchAnswersWhile([&] { return runShown; });

    bool openAfterInput = true;
    QString text;
    int closedHandled = 0;
    boxes.setSwitchBoxHandlers({}, [&] { ++closedHandled; });
    const auto answer = [&] {
        QMessageBox* box = openBox();
        QVERIFY(box);
        text = box->text();
        const QStringList parts = input.split(' ');
        if (parts.first() == "button") {
            QCOMPARE(boxes.takeSwitchPress(), runShown);
        } else if (parts.first() == "click") {
            QWindow* window = behind.windowHandle();
            const QPointF at(200, 150);
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                QEvent::MouseButtonPress, {}, 1000);
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, {}, 1001);
        } else {
            const int key = parts.last() == "A"        ? Qt::Key_A
                            : parts.last() == "Space"   ? Qt::Key_Space
                            : parts.last() == "Control" ? Qt::Key_Control
                            : parts.last() == "Alt"     ? Qt::Key_Alt
                                                        : Qt::Key_Escape;
            qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, key, {}, QString(), parts.first() == "repeat");
        }
        QCoreApplication::processEvents();
        openAfterInput = openBox() != nullptr;
        if (QMessageBox* still = openBox())
            still->done(QMessageBox::Ok);
    };
    if (runShown) {
        // Over a run the box does not hold the caller: it is up when inform() returns, and the run is told when
        // it has gone.
        boxes.inform(QStringLiteral("Could't find file /x/movement.wav"), QStringLiteral("Tilemate"));
        QVERIFY(boxes.isShowing());
        answer();
        QTRY_COMPARE(closedHandled, 1);
        QVERIFY(!boxes.isShowing());
    } else {
        QTimer::singleShot(50, answer);
        boxes.inform(QStringLiteral("Could't find file /x/movement.wav"), QStringLiteral("Tilemate"));
        QVERIFY(!boxes.isShowing());
        QCOMPARE(closedHandled, 0);
    }

    QCOMPARE(text, QStringLiteral("Could't find file /x/movement.wav"));
    QCOMPARE(!openAfterInput, answered);
    QCOMPARE(behind.inputs, 0); // the input that answered went no further
    QVERIFY(!boxes.takeSwitchPress()); // no box is left to answer
}

// Boxes asked for over a run while one is up come one after another, each read out as it comes up; the ones
// still waiting when the run is left never come.
void TestMessageBoxes::boxesOverARunWaitTheirTurn()
{
    Behind behind;
    behind.resize(400, 300);
    behind.show();
    QVERIFY(QTest::qWaitForWindowExposed(&behind));
    QtMessageBoxes boxes(&behind);
    boxes.setSwitchAnswersWhile([] { return true; });
    QStringList shown;
    int closed = 0;
    boxes.setSwitchBoxHandlers([&](const QString& text) { shown << text; }, [&] { ++closed; });
    boxes.inform(QStringLiteral("first"), QStringLiteral("Tilemate"));
    boxes.inform(QStringLiteral("second"), QStringLiteral("Tilemate"));
    boxes.inform(QStringLiteral("third"), QStringLiteral("Tilemate"));
    QCOMPARE(shown, QStringList{"first"});
    QCOMPARE(openBox()->text(), QStringLiteral("first"));
    QVERIFY(boxes.takeSwitchPress());
    QTRY_COMPARE(shown, (QStringList{"first", "second"}));
    QCOMPARE(openBox()->text(), QStringLiteral("second"));
    QCOMPARE(closed, 0);
    boxes.dropWaiting();
    QVERIFY(boxes.takeSwitchPress());
    QTRY_COMPARE(closed, 1);
    QCOMPARE(shown, (QStringList{"first", "second"}));
    QVERIFY(!openBox());
}

void TestMessageBoxes::closingTheWindowUnderABoxTakesTheBoxWithIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a message") << "message";
    QTest::newRow("a question counts as answered No") << "question";
    QTest::newRow("a message a switch may answer") << "switch";
}

void TestMessageBoxes::closingTheWindowUnderABoxTakesTheBoxWithIt()
{
    QFETCH(QString, kind);
    QWidget main;
    QtMessageBoxes boxes(&main);
    boxes.setSwitchAnswersWhile([&] { return kind == "switch"; });
    // A secondary window that deletes itself when closed, as the settings and speech windows do; a screen
    // reader can close it while its box is up.
    QPointer<QWidget> owner = new QWidget(&main, Qt::Window);
    owner->setAttribute(Qt::WA_DeleteOnClose);
    owner->show();
    owner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(owner));

    bool overTheOwner = false;
    QTimer::singleShot(50, [&] {
        overTheOwner = openBox() && openBox()->parentWidget() == owner;
        owner->close();
    });
    // Should the box outlive its window, the test fails instead of waiting for ever.
    QTimer::singleShot(3000, [] {
        if (QMessageBox* still = openBox())
            still->done(QMessageBox::Yes);
    });
    bool yes = false;
    if (kind == "question")
        yes = boxes.askYesNo(QStringLiteral("Warning"), QStringLiteral("Replace it?"));
    else
        boxes.inform(QStringLiteral("The settings could not be saved"), QStringLiteral("Tilemate"));
    // A box a switch may answer has not held the caller: it is still up over its window.
    if (kind == "switch")
        QTRY_VERIFY(!owner);

    QVERIFY(overTheOwner);
    QVERIFY(!owner);
    QVERIFY(!openBox());
    QVERIFY(!yes);
    QVERIFY(!boxes.takeSwitchPress());
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
