// What a screen reader finds in the editor: the paths of the three path boxes as their text, the bullseye's
// menu as a menu in the tree, and the timing sliders' values in words.
#include "MainWindowFixture.h"
#include "editor/BullseyeMenu.h"
#include "editor/EditorMode.h"
#include "editor/EntryPage.h"
#include "editor/SettingsPanels.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {
// The main window with the editor already open, as the tests here start from it.
struct Editor : MainWindowFixture {
    Editor() { form->menuItem("Administration")->trigger(); }
    EditorMode& ed() const { return *form->editorMode(); }
};

// The first interface below `root` (depth first) with the role and name, and the names of the way down to it.
QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role, const QString& name, QStringList* way)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // A child may be missing from the tree, so an empty place is passed over instead of ending
        // the search.
        if (!child)
            continue;
        if (child->role() == role && child->text(QAccessible::Name) == name) {
            *way << child->text(QAccessible::Name);
            return child;
        }
        // The child's name is added before going down into it and taken off again when nothing was
        // found there. After a success the list holds the path below the root, ending with the
        // match; after a failure it is as it was.
        way->append(child->text(QAccessible::Name));
        if (QAccessibleInterface* found = find(child, role, name, way))
            return found;
        way->removeLast();
    }
    return nullptr;
}
} // namespace

class TestEditorAccessibility : public QObject {
    Q_OBJECT
private slots:
    void pathBoxesReadOutTheirPath_data();
    void pathBoxesReadOutTheirPath();
    void bullseyeMenuIsAMenuInTheTree();
    void slidersTellTheirValueInWords_data();
    void slidersTellTheirValueInWords();
};

void TestEditorAccessibility::pathBoxesReadOutTheirPath_data()
{
    // The box column holds object names, and findChild is strict about letter case: labelCmd
    // starts small, the other two do not.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("shortcut") << "labelCmd" << "Shortcut Filename";
    QTest::newRow("graphic") << "LabelGraphic" << "Graphic Filename";
    QTest::newRow("wave") << "LabelWave" << "Wave Filename";
}

void TestEditorAccessibility::pathBoxesReadOutTheirPath()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    Editor e;
    // The picture's path contains a blank and an é, so a path cut short or wrongly encoded would
    // show up.
    const DesktopEntry entry{"Paint", "", "/apps/Paint.desktop", "/pictures/paint café.png", "/sounds/paint.wav"};
    e.form->editorDocument().pages[0] = entry;
    e.ed().page(0)->showEntry(entry);
    auto* label = e.ed().page(0)->findChild<QLabel*>(box);
    QVERIFY(label);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    // The caption is the name and the path is the text. Kept apart, a screen reader can tell which
    // box it is on as well as what stands in it.
    QCOMPARE(iface->text(QAccessible::Name), caption);
    QVERIFY(iface->state().readOnly);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY2(text, "the path box has no text for a screen reader");
    QCOMPARE(text->text(0, text->characterCount()), label->text());
    // Rules out that the comparison above was true merely because both texts were empty.
    QVERIFY(label->text().startsWith(QLatin1Char('/')));
    // A cleared box reads as empty.
    e.ed().page(0)->showEntry(DesktopEntry{});
    // The interface obtained earlier is asked again, so it has to follow the label's present text
    // and not a copy from when it was made.
    QCOMPARE(text->characterCount(), 0);
}

void TestEditorAccessibility::bullseyeMenuIsAMenuInTheTree()
{
    Editor e;
    QLabel* bullseye = e.ed().page(0)->picDrop();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(bullseye);
    QVERIFY(button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Drop files here"));

    // Found from the window down, under the bullseye, as a menu with its three choices.
    QStringList way;
    // The menu has not been opened at this point, so it must be in the tree while still closed.
    QAccessibleInterface* menu = find(QAccessible::queryAccessibleInterface(e.form.get()), QAccessible::PopupMenu,
                                      QStringLiteral("Choose a file for this page"), &way);
    QVERIFY2(menu, "no menu of the bullseye under the window");
    // The last name on the way is the menu's own and the one before it its parent's, which has to
    // be the bullseye.
    QVERIFY2(way.size() >= 2 && way.at(way.size() - 2) == QStringLiteral("Drop files here"), qPrintable(way.join(" > ")));
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i)
        items << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(items, (QStringList{"Choose a Picture…", "Choose a Program…", "Choose a Sound…", "Choose a Desktop File…"}));

    // Pressing the bullseye through the screen reader opens the menu.
    QVERIFY(button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* popup = bullseye->findChild<QMenu*>(QStringLiteral("BullseyeMenu"));
    // Waits for the menu, since the press need not open it before doAction returns.
    QTRY_VERIFY(popup->isVisible());
    popup->close();
}

void TestEditorAccessibility::slidersTellTheirValueInWords_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("words"); // the value label beside it
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("scanning rate: 4 seconds") << "SliderTime" << "LabelTimeValue" << 4 << "4 seconds";
    // The value 1 is there for the singular, "1 second".
    QTest::newRow("scanning rate: 1 second") << "SliderTime" << "LabelTimeValue" << 1 << "1 second";
    QTest::newRow("one-switch delay: 10 seconds") << "SliderStep" << "LabelStepValue" << 10 << "10 seconds";
    QTest::newRow("caption size: 18 pt") << "SliderTextSize" << "LabelSizeValue" << 18 << "18 pt";
    QTest::newRow("caption size: 72 pt") << "SliderTextSize" << "LabelSizeValue" << 72 << "72 pt";
}

void TestEditorAccessibility::slidersTellTheirValueInWords()
{
    QFETCH(QString, slider);
    QFETCH(QString, words);
    QFETCH(int, value);
    QFETCH(QString, shown);
    Editor e;
    // Both panels are opened because the rows cover sliders on either of them, and the value label
    // must be visible further down.
    e.ed().button("CommandScan")->click();
    e.ed().button("CmdOtherOptions")->click();
    auto* s = e.form->frameAdmin()->findChild<QSlider*>(slider);
    QVERIFY(s);
    // Kept for the last check: giving the slider a value label must not move or resize it.
    const QRect sliderPlace = s->geometry();
    // What a new desktop shows before anything is moved.
    auto* label = e.form->frameAdmin()->findChild<QLabel*>(words);
    QVERIFY2(label, "no value beside the slider");
    // The starting words differ from what each row expects, so setValue below has to change the
    // label for the test to pass.
    QCOMPARE(label->text(), slider == "SliderTextSize" ? QStringLiteral("8 pt") : QStringLiteral("2 seconds"));

    s->setValue(value);
    QCOMPARE(label->text(), shown);
    QVERIFY(label->isVisible());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(s);
    // The bare number stays available as the value, while the words with their unit go into the
    // description.
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), value);
    QCOMPARE(iface->text(QAccessible::Description), shown);
    // The words fit their place, which lies in the slider's panel and over no control of it.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
    QWidget* panel = label->parentWidget();
    QVERIFY(panel->rect().contains(label->geometry()));
    // Only direct children are compared, as their geometry is in the panel's coordinates like the
    // label's. Hidden widgets and those that let the mouse through are skipped, since they are no
    // controls the words could cover.
    for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || other->isHidden() || other->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        QVERIFY2(!other->geometry().intersects(label->geometry()), qPrintable(other->objectName()));
    }
    QCOMPARE(s->geometry(), sliderPlace);
}

QTEST_MAIN(TestEditorAccessibility)
#include "tst_editoraccessibility.moc"
