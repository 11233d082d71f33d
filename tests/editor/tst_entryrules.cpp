/*
 * Calls the page functions directly on plain values, with no widget in between. Qt Test pairs a
 * slot with the slot of the same name plus _data and runs it once per row, so check and lineBreaks
 * see one table row at a time. The expected messages are constants compared as whole texts, so a
 * change of wording has to be made here too. The page counter and the swap have no table and build
 * their input in place.
 */
#include "document/EditorDocument.h"
#include "editor/EntryRules.h"

#include <QTest>

// The rules of the entry pages that need no window: the check before a page is left, the page counter,
// the swap of a move and the line-break rule of the name boxes.
class TestEntryRules : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void pageCounter();
    void swapCarriesAllFiveTexts();
    void lineBreaks_data();
    void lineBreaks();
};

namespace {
// The blank before the second line break belongs to the expected text, since QCOMPARE matches the
// whole string.
const QString GraphicRequired = QStringLiteral("A graphic is required\nIf you do not want a graphic, \n"
                                               "then click on the No Graphic button next to the graphic preview");
const QString NameRequired = QStringLiteral("A Program Name is required");
const QString ShortcutRequired = QStringLiteral("A shortcut is required");
} // namespace

void TestEntryRules::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("graphic");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("message");
    const QString g = QStringLiteral("/p/checkers.jpg");
    QTest::newRow("a blank page passes") << "" << g << "" << "" << "";
    QTest::newRow("a page with only a graphic passes") << "" << "/p/x.jpg" << "" << "" << "";
    QTest::newRow("a page with no graphic text and no name passes") << "" << "" << "" << "" << "";
    QTest::newRow("name, graphic and shortcut pass") << "Paint" << g << "" << "/s/p.desktop" << "";
    QTest::newRow("name, graphic, wave and shortcut pass") << "Paint" << g << "/w/p.wav" << "/s/p.desktop" << "";
    QTest::newRow("only a name needs a shortcut") << "Paint" << g << "" << "" << ShortcutRequired;
    // A name trimmed to nothing would pass like the first row; two blanks have to count as a name
    // and so ask for a shortcut.
    QTest::newRow("a name of blanks is a name") << "  " << g << "" << "" << ShortcutRequired;
    QTest::newRow("name and shortcut with an empty graphic: the graphic message first")
        << "Paint" << "" << "" << "/s/p.desktop" << GraphicRequired;
    // Graphic and shortcut are both missing here, so this row fixes the order: the graphic is
    // asked for before the shortcut.
    QTest::newRow("name alone with an empty graphic: the graphic message") << "Paint" << "" << "" << ""
                                                                           << GraphicRequired;
    QTest::newRow("a wave without a name needs a name") << "" << g << "/w/p.wav" << "" << NameRequired;
    QTest::newRow("a shortcut without a name needs a name") << "" << g << "" << "/s/p.desktop" << NameRequired;
    // The empty graphic is not what gets reported: with a wave but no name, the missing name comes
    // first.
    QTest::newRow("a wave with an empty graphic and no name needs a name") << "" << "" << "/w/p.wav" << ""
                                                                           << NameRequired;
}

void TestEntryRules::check()
{
    QFETCH(QString, name);
    QFETCH(QString, graphic);
    QFETCH(QString, wave);
    QFETCH(QString, shortcut);
    QFETCH(QString, message);
    // The members are filled in the order name, spelling, shortcut, graphic, wave, which is not
    // the order of the columns. The spelling is never empty, so the blank-page row also shows that
    // a spelling alone demands nothing.
    DesktopEntry page{name, QStringLiteral("spelling"), shortcut, graphic, wave};
    QCOMPARE(incompleteEntryMessage(page), message);
}

void TestEntryRules::pageCounter()
{
    // The argument counts from 0 and the text from 1, so the last index, 19, gives 20.
    QCOMPARE(pageCounterText(0), QStringLiteral("1 of 20"));
    QCOMPARE(pageCounterText(9), QStringLiteral("10 of 20"));
    QCOMPARE(pageCounterText(19), QStringLiteral("20 of 20"));
}

void TestEntryRules::swapCarriesAllFiveTexts()
{
    EditorDocument doc;
    const DesktopEntry a{"A", "ay", "/s/a", "/g/a", "/w/a"};
    const DesktopEntry b{"B", "bee", "/s/b", "/g/b", "/w/b"};
    doc.pages[3] = a;
    doc.pages[4] = b;
    // Only the flag at index 4 is set, and it is expected there after the swap too: the texts
    // change places, the preview flags stay with their position.
    doc.previewVisible[4] = true;
    swapPages(doc, 4, 3);
    QCOMPARE(doc.pages[3], b);
    QCOMPARE(doc.pages[4], a);
    QCOMPARE(doc.previewVisible[3], false);
    QCOMPARE(doc.previewVisible[4], true);
}

void TestEntryRules::lineBreaks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a text without breaks stays as it is") << " Paint & Draw " << " Paint & Draw ";
    QTest::newRow("a break inside becomes one space") << "Story\nTime" << "Story Time";
    // CR LF has to count as one break; replacing each character by itself would leave two spaces.
    QTest::newRow("CR LF inside becomes one space") << "Story\r\nTime" << "Story Time";
    QTest::newRow("a lone CR inside becomes one space") << "Story\rTime" << "Story Time";
    QTest::newRow("breaks at either end go") << "\r\nPaint\n" << "Paint";
    QTest::newRow("only breaks leave nothing") << "\n\r\n" << "";
    // The blank before, the space put in for the break and the blank after add up to three spaces.
    QTest::newRow("blanks beside a break stay") << "A \n B" << "A   B";
}

void TestEntryRules::lineBreaks()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(withoutLineBreaks(typed), kept);
    QVERIFY(!hasLineBreak(withoutLineBreaks(typed)));
}

// This main creates no QApplication, so a test added here cannot build a widget.
QTEST_GUILESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
