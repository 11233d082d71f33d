// "About", "Show Credits" and "Show User Guide", opened from the main window's menus with recording services.
#include "MainWindowFixture.h"
#include "WindowLayout.h"
#include "app/FormAbout.h"
#include "app/FormCredits.h"
#include "host/Twips.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTest>

using namespace WindowLayout;
using Fixture = MainWindowFixture;

namespace {
// The colour comes from the widget's palette and not from drawn pixels. A widget that sets no
// colour of its own reports the one it inherits from its parent.
QColor backColour(QWidget* w)
{
    return w->palette().color(QPalette::Window);
}
QColor textColour(QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}
// The row's name goes in twice, once as the label of the row and once as the first value, because
// the test looks the widget up by that object name. The values have to follow the order and types
// of the columns in creditsLayout_data: name, text, place, points, bold.
void addFont(const char* name, const QString& text, QRectF twips, double points, bool bold)
{
    QTest::newRow(name) << QString::fromLatin1(name) << text << twips << points << bold;
}
} // namespace

// Every test builds its own fixture, opens a window by triggering the menu item, and then looks at
// the real widgets or at what the recording services noted. The layout tests run once per control,
// so a row that fails names the control at fault. Places are given in twips and go through
// Twips::toPx before they are compared with pixels.
class TestInfoWindows : public QObject {
    Q_OBJECT
private slots:
    void aboutLayout_data();
    void aboutLayout();
    void creditsLayout_data();
    void creditsLayout();
    void creditsRulesAreWhiteLinesAcrossTheirPlaces();
    void windowOpensOnceCentredAndCloseDestroysIt_data();
    void windowOpensOnceCentredAndCloseDestroysIt();
    void userGuideGoesToTheShellAndAFailureNamesItsPath_data();
    void userGuideGoesToTheShellAndAFailureNamesItsPath();
    void userGuideIsInTheLanguageOfTheMenus_data();
    void userGuideIsInTheLanguageOfTheMenus();
};

void TestInfoWindows::aboutLayout_data()
{
    // The columns have to exist before the first row is added, and their names have to match the
    // QFETCH lines in aboutLayout.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    // The frame is 2970 twips high, while aboutLayout expects a window of 2955. The two numbers
    // differ, so one cannot stand in for the other. The credits have the same 15 twips between
    // 7455 and 7440.
    addControl("FrameAbout", QString(), 0, 0, 3525, 2970);
    addControl("Label13_0", QStringLiteral("The Tilemate Project: Tilemate"), 165, 465, 3090, 285);
    addControl("Label13_1", QStringLiteral("Version " TILEMATE_VERSION), 300, 855, 2745, 285);
    addControl("Label13_3", QStringLiteral("Free software: GPL 3 or later"), 420, 1200, 2700, 390);
    addControl("Label13_2", QStringLiteral("The Tilemate contributors"), 480, 1560, 2700, 390);
    addControl("CmdInfoClose", QStringLiteral("Close"), 825, 2040, 1800, 450);
}

void TestInfoWindows::aboutLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    Fixture f;
    // Triggering the action runs its handler before the call returns, so the window can be fetched
    // on the next line without waiting for events.
    f.form->menuItem("MenuAbout")->trigger();
    auto* window = f.window<FormAbout>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("About"));
    QCOMPARE(window->size(), QSize(Twips::toPx(3525), Twips::toPx(2955)));
    const QString problem = controlProblem(window, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    auto* control = window->findChild<QWidget*>(name);
    // The cast gives null for a control that is not a label, such as the row of the "Close"
    // button, and the checks for centring, colours and height are then skipped.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QVERIFY(label->alignment() & Qt::AlignHCenter);
        QCOMPARE(textColour(label), QColor(Qt::white));
        QCOMPARE(backColour(label), QColor(0, 0, 0xC0));
        // Single lines: the label keeps its height, so the text fits on one line.
        QCOMPARE(label->height(), Twips::toPx(twips.height()));
    }
    if (name == QLatin1String("FrameAbout"))
        QCOMPARE(backColour(control), QColor(0, 0, 0xC0));
}

void TestInfoWindows::creditsLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The braces are left, top, width and height in twips. This heading is the one label that
    // creditsLayout expects to be centred.
    addFont("Label20", QStringLiteral("Credits"), {210, 315, 7905, 585}, 21.75, false);
    addFont("Label21_0", QStringLiteral("Reviewers"), {1200, 1320, 1575, 375}, 14.25, true);
    addFont("Label21_1", QStringLiteral("The carers who build the desktops"), {1560, 1920, 5295, 375}, 12, false);
    addFont("Label21_2", QStringLiteral("The teachers who try them in class"), {1560, 2280, 5295, 375}, 12, false);
    addFont("Label21_3", QStringLiteral("The switch users who tell us what works"), {1560, 2640, 5295, 375}, 12,
            false);
    addFont("Label21_4", QStringLiteral("Everyone who reports a problem"), {1560, 3000, 5295, 375}, 12, false);
    addFont("Label21_5", QStringLiteral("Programmer"), {1200, 3600, 1935, 375}, 14.25, true);
    addFont("Label21_6", QStringLiteral("The Tilemate contributors"), {1560, 4080, 5295, 375}, 12, false);
    addFont("Label21_7", QStringLiteral("Technical Asssistance"), {1200, 4620, 3495, 375}, 14.25, true);
    // At 615 twips this label is taller than the 375 of the other 12-point lines, which leaves
    // room for its long sentence to wrap. The two literals are joined into one text.
    addFont("Label21_8",
            QStringLiteral("Thank you to the people behind Qt, libsndfile, SDL, eSpeak NG and GLib, on whose "
                           "work Tilemate is built."),
            {1560, 5160, 5895, 615}, 12, false);
}

void TestInfoWindows::creditsLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRectF, twips);
    QFETCH(double, points);
    QFETCH(bool, bold);
    Fixture f;
    f.form->menuItem("MenuShowCredits")->trigger();
    auto* window = f.window<FormCredits>();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Credits"));
    QCOMPARE(window->size(), QSize(Twips::toPx(8280), Twips::toPx(7440)));
    // The frame and the "Close" button have no rows of their own, so they are checked again with
    // every label.
    QString problem = controlProblem(window, QStringLiteral("FrameCredits"), QString(), {0, 0, 8280, 7455});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = controlProblem(window, QStringLiteral("cmdclosecredits"), QStringLiteral("Close"),
                             {3240, 6120, 1935, 495});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    problem = controlProblem(window, name, text, twips);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    auto* label = window->findChild<QLabel*>(name);
    // QFont reports the family that was asked for and not the one the system puts in its place, so
    // this holds on a machine without Arial too.
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    // The size is read with its fraction, as in 14.25. A font sized in pixels would report -1
    // here, so the labels have to be given their fonts in points.
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(textColour(label), QColor(Qt::white));
    // This works both ways: Label20 must be centred and the other labels must not be. The cast
    // turns the flags into a bool, as QCOMPARE needs the same type on both sides.
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), name == QLatin1String("Label20"));
    // The text is all there: the label is as tall as its wrapped text needs.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
}

void TestInfoWindows::creditsRulesAreWhiteLinesAcrossTheirPlaces()
{
    Fixture f;
    f.form->menuItem("MenuShowCredits")->trigger();
    auto* window = f.window<FormCredits>();
    const struct {
        int left, top, right;
    } rules[] = {{0, 1110, 8280}, {1200, 1710, 4560}, {1200, 4020, 4560}, {1200, 5040, 4560}};
    // The index ties each entry of the array to the name of its line, Line4_0 to Line4_3, so the
    // order of the entries matters and the bound has to change with their number.
    for (int i = 0; i < 4; ++i) {
        auto* line = window->findChild<QFrame*>(QStringLiteral("Line4_%1").arg(i));
        QVERIFY(line);
        // The third number of an entry is the right edge, not a width. Both edges are converted
        // first and then subtracted: the second rule is toPx(4560) - toPx(1200) pixels wide.
        // Converting the length of 3360 instead could be a pixel off where the edges round.
        QCOMPARE(line->geometry(), QRect(Twips::toPx(rules[i].left), Twips::toPx(rules[i].top),
                                         Twips::toPx(rules[i].right) - Twips::toPx(rules[i].left), 1));
        // Grabbing the line draws it, so this checks the colour that appears on the screen and not
        // just a palette entry.
        const QImage pixels = line->grab().toImage();
        QCOMPARE(pixels.pixelColor(pixels.width() / 2, 0), QColor(Qt::white));
    }
}

void TestInfoWindows::windowOpensOnceCentredAndCloseDestroysIt_data()
{
    QTest::addColumn<QByteArray>("menuItem");
    QTest::addColumn<QString>("closeName");
    QTest::newRow("About") << QByteArray("MenuAbout") << QStringLiteral("CmdInfoClose");
    QTest::newRow("Show Credits") << QByteArray("MenuShowCredits") << QStringLiteral("cmdclosecredits");
}

void TestInfoWindows::windowOpensOnceCentredAndCloseDestroysIt()
{
    QFETCH(QByteArray, menuItem);
    QFETCH(QString, closeName);
    Fixture f;
    // A row opens one of the two windows, so the lambda asks for both and returns the one that is
    // there.
    auto openWindow = [&]() -> QWidget* {
        f.form->menuItem(menuItem.constData())->trigger();
        QWidget* about = f.window<FormAbout>();
        QWidget* credits = f.window<FormCredits>();
        return about ? about : credits;
    };
    // QPointer becomes null when the window is destroyed, which the wait after "Close" relies on.
    // A plain pointer would be left dangling.
    QPointer<QWidget> window = openWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->pos(), centredOnScreen(window));
    auto* close = window->findChild<QPushButton*>(closeName);
    // This asks the window which of its children has the focus, which has an answer even when the
    // window is not the active one.
    QCOMPARE(window->focusWidget(), close);

    // Chosen again while open: the same window, centred again; the main window stays usable.
    window->move(3, 4);
    QCOMPARE(openWindow(), window.data());
    // The sum over both classes must be one, so a second window would be noticed even if it were
    // hidden.
    QCOMPARE(f.form->findChildren<FormAbout*>().size() + f.form->findChildren<FormCredits*>().size(), 1);
    QCOMPARE(window->pos(), centredOnScreen(window));
    QVERIFY(!window->isModal());

    // The switch reaches "Close": it holds the focus, so Space presses it.
    QTest::keyClick(close, Qt::Key_Space);
    // The window may be deleted only once control is back in the event loop, so the test keeps
    // handling events until the pointer is null.
    QTRY_VERIFY(window.isNull());
    QPointer<QWidget> again = openWindow();
    QVERIFY(again && again->isVisible());
    QVERIFY(f.log.calls.isEmpty());
}

void TestInfoWindows::userGuideGoesToTheShellAndAFailureNamesItsPath_data()
{
    QTest::addColumn<bool>("fails");
    QTest::newRow("the guide opens") << false;
    QTest::newRow("a guide no program opens is named in a message") << true;
}

void TestInfoWindows::userGuideGoesToTheShellAndAFailureNamesItsPath()
{
    QFETCH(bool, fails);
    Fixture f;
    const QString guide = f.folder.file(QStringLiteral("user_guide.htm"));
    // The path has to be marked as failing before the menu item is triggered, since the shell is
    // asked during that call.
    if (fails)
        f.shell.failing().insert(guide);
    f.form->menuItem("showUserGuide")->trigger();
    // The shell is asked first in both rows. The number of calls is checked only where the guide
    // opens.
    QCOMPARE(f.log.calls.first(), QStringLiteral("shell.open ") + guide);
    if (!fails) {
        QCOMPARE(f.log.calls.size(), 1);
        QVERIFY(f.messages.boxes().isEmpty());
        return;
    }
    // Comparing with a list of one text also proves that exactly one message was shown.
    QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("The user guide could not be opened (refused).\nIt is "
                                                            "the file ") +
                                             guide + QStringLiteral("\nOpen it with a web browser to read it.")});
    QCOMPARE(f.messages.boxes().first().title, QStringLiteral("Tilemate"));
}

void TestInfoWindows::userGuideIsInTheLanguageOfTheMenus_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("hasOwnGuide");
    QTest::addColumn<QString>("opened");
    QTest::newRow("German with its guide") << "de" << true << "user_guide.de.htm";
    QTest::newRow("French without its guide: the English one") << "fr" << false << "user_guide.htm";
    // The test writes user_guide.en.htm for this row, yet the plain user_guide.htm is expected:
    // English uses the name without a language code even when such a file exists.
    QTest::newRow("English") << "en" << true << "user_guide.htm";
}

void TestInfoWindows::userGuideIsInTheLanguageOfTheMenus()
{
    QFETCH(QString, language);
    QFETCH(bool, hasOwnGuide);
    QFETCH(QString, opened);
    Fixture f(true, nullptr, nullptr, language);
    // The guide is written after the fixture has made the main window, so the German row passes
    // only if the file is looked for later than that.
    if (hasOwnGuide)
        f.folder.write(QStringLiteral("user_guide.%1.htm").arg(language), "<html></html>");
    f.form->menuItem("showUserGuide")->trigger();
    QCOMPARE(f.log.calls, QStringList{QStringLiteral("shell.open ") + f.folder.file(opened)});
}

QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
