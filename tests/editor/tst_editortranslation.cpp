// Every text the editor shows, or gives a screen reader, goes through translation as one whole sentence: with
// a translator installed that puts each text it is asked for between « and », every text of the editor panel
// and its panels, the program chooser and the messages built around a path or a name comes out as one marked
// text.
#include "MainWindowFixture.h"
#include "document/DesktopEntry.h"
#include "editor/EditorMode.h"
#include "editor/FilePanels.h"
#include "editor/PathBox.h"
#include "editor/PictureFiles.h"
#include "editor/ProgramChooser.h"
#include "editor/ProgramEntry.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
};

bool isOneMarkedText(const QString& text)
{
    return text.startsWith(u'«') && text.endsWith(u'»') && text.count(u'«') == 1;
}

// The texts under `root` that did not come whole out of the translator, each with where it was found.
QStringList unmarkedTexts(QWidget* root)
{
    QStringList found;
    const auto check = [&found](const QObject* where, const char* what, const QString& text) {
        if (!text.trimmed().isEmpty() && !isOneMarkedText(text))
            found << QStringLiteral("%1 %2: %3").arg(where->objectName(), QLatin1String(what), text);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // The key names come from the key table with the desktop file's own values.
        if (w->objectName().startsWith(QLatin1String("OptKeys")))
            continue;
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        // A path box shows a path; only its caption is the program's text.
        if (auto* label = qobject_cast<QLabel*>(w); label && !qobject_cast<PathBox*>(w))
            check(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, "text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            check(w, "title", box->title());
        for (const QAction* action : w->actions())
            check(w, "menu item", action->text());
    }
    return found;
}
} // namespace

class TestEditorTranslation : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::installTranslator(&m_marker); }
    void cleanup() { QCoreApplication::removeTranslator(&m_marker); }
    void everyTextOfTheEditorIsTranslated();
    void theProgramChooserIsTranslated();
    void messagesWithAPathOrANameAreOneSentence();

private:
    MarkingTranslator m_marker;
};

void TestEditorTranslation::everyTextOfTheEditorIsTranslated()
{
    MainWindowFixture e;
    e.form->menuItem("Administration")->trigger();
    EditorMode& ed = *e.form->editorMode();
    QVERIFY(ed.labelCount()->text().contains(QLatin1String("1 of 20")));
    const QStringList unmarked = unmarkedTexts(e.form->frameAdmin());
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
}

void TestEditorTranslation::theProgramChooserIsTranslated()
{
    InstalledApp shell{QStringLiteral("shell.desktop"),
                       QStringLiteral("Shell"),
                       QStringLiteral("/apps/shell.desktop"),
                       QString(),
                       {},
                       true,
                       QStringLiteral("sh")};
    ProgramChooser chooser({shell}, nullptr);
    QStringList unmarked = unmarkedTexts(&chooser);
    for (const QString& text : {chooser.windowTitle(), chooser.accessibleName()})
        if (!isOneMarkedText(text))
            unmarked << text;
    QCOMPARE(chooser.shownNames(), QStringList{QStringLiteral("«Shell (runs in a terminal)»")});
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(u'\n')));
}

void TestEditorTranslation::messagesWithAPathOrANameAreOneSentence()
{
    MainWindowFixture e;
    e.form->menuItem("Administration")->trigger();
    QFile desktop(e.folder.file(QStringLiteral("a.swd")));
    QVERIFY(desktop.open(QIODevice::WriteOnly));
    desktop.close();
    e.form->menuItem("MenuDelete")->trigger();
    e.form->editorMode()->deletePanel()->actionButton()->click();

    DesktopEntry entry;
    InstalledApp app{QStringLiteral("paint.desktop"),
                     QStringLiteral("Paint"),
                     QStringLiteral("/apps/paint.desktop"),
                     QStringLiteral("no-such-icon-anywhere"),
                     {},
                     false,
                     QStringLiteral("paint")};
    const ProgramFill fill = fillEntryWithProgram(entry, app, e.folder.path(), QString());

    QCOMPARE(e.messages.texts().size(), 1);
    const QStringList messages{e.messages.texts().first(), refusedPictureNameMessage(QStringLiteral("a/b")),
                               fill.problem};
    const QStringList pieces{e.folder.file(QStringLiteral("a.swd")), QStringLiteral("\"a/b\""),
                             QStringLiteral("no-such-icon-anywhere")};
    for (qsizetype i = 0; i < messages.size(); ++i) {
        QVERIFY2(isOneMarkedText(messages.at(i)), qPrintable(messages.at(i)));
        QVERIFY2(messages.at(i).contains(pieces.at(i)), qPrintable(messages.at(i)));
    }
}

QTEST_MAIN(TestEditorTranslation)
#include "tst_editortranslation.moc"
