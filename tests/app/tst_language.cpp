// The language Tilemate starts in: chosen from the desktop's LANGUAGE and LANG or the user's own choice, with
// the voice that goes with it, and its translations installed before the first window.
#include "MainWindowFixture.h"
#include "app/FormSettings.h"
#include "platform/Language.h"
#include "run/RunLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>

namespace {
// The child process that reads the desktop's languages as the program does, from its own environment.
constexpr const char* ChildOption = "--language-of-desktop";

// The macro is a string literal, so the path is put together at compile time. It leads to the
// translations below the program's build folder.
QString translationsOfTheBuild()
{
    return QStringLiteral(TILEMATE_PROGRAM_DIR "/translations");
}
} // namespace

// Translators are installed on the one application object that all these tests share, so each test
// has to leave it without them. The choice made from the environment is tested in a child process,
// which gets variables of its own; the other tests call the program's classes directly in this
// process.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void chosenFromTheDesktopOrTheUser_data();
    void chosenFromTheDesktopOrTheUser();
    void germanIsInstalledForOurTextsAndQtsButtons();
    void aLanguageWithoutTranslationKeepsEnglish();
    void eachLanguageReachesEveryKindOfText_data();
    void eachLanguageReachesEveryKindOfText();
    void theLanguagesVoiceSpeaksUnlessTheUserChoseOne_data();
    void theLanguagesVoiceSpeaksUnlessTheUserChoseOne();
};

// Qt Test calls this slot after every test function and after every data row, so German texts from
// one row cannot leak into the next. It finds the translators as children of the application, so
// it relies on installTranslations giving them that parent.
void TestLanguage::cleanup()
{
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestLanguage::chosenFromTheDesktopOrTheUser_data()
{
    // An empty LANGUAGE means that the variable is not set at all, and an empty choice that the
    // user has chosen nothing. The last two columns are the two words the child prints.
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<QString>("chosen");   // [display] language
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("voice");

    QTest::newRow("a German desktop") << "" << "de_DE.UTF-8" << "" << "de" << "de";
    QTest::newRow("a French desktop") << "" << "fr_FR.UTF-8" << "" << "fr" << "fr";
    QTest::newRow("a Spanish desktop") << "" << "es_ES.UTF-8" << "" << "es" << "es";
    QTest::newRow("an Austrian desktop reads German") << "" << "de_AT.UTF-8" << "" << "de" << "de";
    // The language of the texts and the voice are separate results: English texts are "en", but
    // the voice that goes with them is "en-us".
    QTest::newRow("an English desktop keeps en-us") << "" << "en_GB.UTF-8" << "" << "en" << "en-us";
    QTest::newRow("the C locale is English") << "" << "C.UTF-8" << "" << "en" << "en-us";
    QTest::newRow("LANGUAGE goes before LANG") << "fr" << "de_DE.UTF-8" << "" << "fr" << "fr";
    // LANGUAGE is a list separated by colons. For "it:es" there are no Italian texts, so the texts
    // come from "es", while the voice follows the first entry, "it". The child prints "es it".
    QTest::newRow("LANGUAGE's first translated language for the texts, its first language for the voice")
        << "it:es" << "it_IT.UTF-8" << "" << "es" << "it";
    QTest::newRow("an unknown language is English; espeak-ng speaks a voice it lacks as en-us")
        << "" << "xx_YY.UTF-8" << "" << "en" << "xx";
    QTest::newRow("the user's choice goes before the desktop's")
        << "" << "fr_FR.UTF-8" << "de" << "de" << "de";
    // The user's choice wins over LANGUAGE as well as LANG, for the texts and for the voice.
    QTest::newRow("the user's English on a German desktop") << "de" << "de_DE.UTF-8" << "en" << "en" << "en-us";
    QTest::newRow("the user's choice without a translation is English, spoken in its own voice")
        << "" << "de_DE.UTF-8" << "it" << "en" << "it";
}

void TestLanguage::chosenFromTheDesktopOrTheUser()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    QFETCH(QString, texts);
    QFETCH(QString, voice);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts from this process's environment, so the variables that set the language of
    // messages are removed first. An LC_ALL left over from the machine running the test would
    // otherwise go before the LANG of the row.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), lang);
    QProcess child;
    child.setProcessEnvironment(env);
    // The test program starts itself with two arguments, which main() recognises by their number
    // and the first one. An empty choice is still passed as an argument of its own, so the count
    // stays right.
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ChildOption), chosen});
    QVERIFY(child.waitForFinished(10000));
    // The child ends its line with a newline, which trimmed() takes off before the comparison.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), texts + u' ' + voice);
}

void TestLanguage::germanIsInstalledForOurTextsAndQtsButtons()
{
    // The translations have to be installed before the widgets below are made, because those take
    // their texts while they are being built. The result is true only if a translation was
    // installed.
    QVERIFY(Language::installTranslations(*qApp, QStringLiteral("de"), {translationsOfTheBuild()}));
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    // These texts belong to Qt and not to Tilemate, so this line fails if only the program's own
    // translation was installed. The "&" marks the letter for the keyboard shortcut.
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // The settings window is built in German.
    CallLog log;
    RecordingMessageBoxes messages{&log};
    FakeSpeechSynth speech{&log};
    ManualClock clock;
    QTemporaryDir dir;
    // The window is made after the services it is handed and so is destroyed before them. The last
    // value in the braces is the voice of the language, which the first entry of the voice box
    // names as "German (de)".
    FormSettings window({}, {}, dir.filePath(QStringLiteral("tilemate.conf")),
                        {speech, messages, clock, {}, nullptr, {}, QStringLiteral("de")}, nullptr);
    QCOMPARE(window.languageBox()->itemText(0), QStringLiteral("Wie am Computer eingestellt"));
    QCOMPARE(window.voiceBox()->itemText(0), QStringLiteral("Passend zur Sprache: German (de)"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LabelLanguageNote"))->text(),
             QStringLiteral("Eine neue Sprache gilt ab dem nächsten Start von Tilemate."));
}

void TestLanguage::aLanguageWithoutTranslationKeepsEnglish()
{
    // All three must be refused: English is the language the texts are written in, Italian has no
    // translation, and "../de" is not accepted although "de" itself is.
    for (const char* language : {"en", "it", "../de"})
        QVERIFY(!Language::installTranslations(*qApp, QLatin1String(language), {translationsOfTheBuild()}));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // With no translator installed, translate() gives back the source text.
    QCOMPARE(QCoreApplication::translate("FormSettings", "Follow the desktop"), QStringLiteral("Follow the desktop"));
}

// Through the translations the build made: the banner's menus, a box of Qt's own, the run's information line
// built from its pieces, the settings window's title, and the voice that speaks.
void TestLanguage::eachLanguageReachesEveryKindOfText_data()
{
    QTest::addColumn<QString>("desktop"); // LANG
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("no");      // a question's No button
    QTest::addColumn<QString>("infoLine");
    QTest::addColumn<QString>("settingsTitle");
    QTest::addColumn<QString>("voice");

    // The information line is compared character by character, so the runs of blanks between its
    // pieces count. "Spiele.swd" and the 3 seconds come from the state that the test fills in.
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList{"Datei", "Sprachausgabe", "Einstellungen", "Mitwirkende", "Hilfe"}
                            << "&Nein"
                            << "Desktop-Datei = Spiele.swd    Scan-Art = Automatisches Scanning.    "
                               "Scan-Geschwindigkeit = 3 s.   Jede Taste startet das Programm"
                            << "Taster- und Anzeigeeinstellungen" << "de";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << QStringList{"Fichier", "Parole", "Réglages", "Crédits", "Aide"} << "&Non"
                            << "Fichier de bureau = Spiele.swd    Type de défilement = Défilement automatique.    "
                               "Intervalle de défilement = 3 secondes.   Une pression sur n'importe quelle touche "
                               "lancera le programme"
                            << "Réglages du contacteur et de l'affichage" << "fr";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << QStringList{"Archivo", "Voz", "Configuración", "Créditos", "Ayuda"} << "&No"
                             << "Archivo de escritorio = Spiele.swd    Tipo de barrido = Barrido automático.    "
                                "Velocidad de barrido = 3 segundos.   Al pulsar cualquier tecla se inicia el programa"
                             << "Configuración del pulsador y de la pantalla" << "es";
    QTest::newRow("Italian, which has no translation: English, in an Italian voice")
        << "it_IT.UTF-8" << QStringList{"File", "Speech", "Settings", "Credits", "Help"} << "&No"
        << "Desktop Filename = Spiele.swd    Scan Type = Timed Scanning.    Scanning Rate = 3 seconds.   "
           "Pressing any key will launch the program"
        << "Switch and Display Settings" << "it";
}

void TestLanguage::eachLanguageReachesEveryKindOfText()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, menus);
    QFETCH(QString, no);
    QFETCH(QString, infoLine);
    QFETCH(QString, settingsTitle);
    QFETCH(QString, voice);
    // The first argument is the user's choice, empty here, and the second the list of the
    // desktop's languages. For "it_IT.UTF-8" the texts become "en" and the voice "it".
    const Language::Choice language = Language::choose({}, {desktop});
    QCOMPARE(language.voice, voice);
    // The result is not checked, because the Italian row asks for "en", for which
    // installTranslations returns false.
    Language::installTranslations(*qApp, language.texts, {translationsOfTheBuild()});

    MainWindowFixture f;
    QStringList shown;
    // Hidden menus are left out, and the shortcut marks are taken from a copy of the text, so the
    // menus themselves do not change. The order in the menu bar counts.
    for (QAction* menu : f.form->menuBar()->actions())
        if (menu->isVisible())
            shown << menu->text().remove(QLatin1Char('&'));
    QCOMPARE(shown, menus);

    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), no);

    AppState state;
    state.keyCodeTable.fill();
    state.desktopFileName = QStringLiteral("Spiele.swd");
    // Scan type 2 is the one that the information line calls "Timed Scanning".
    state.scanType = 2;
    state.scanRateSeconds = 3;
    QCOMPARE(informationLine(state), infoLine);

    CallLog log;
    RecordingMessageBoxes messages{&log};
    FakeSpeechSynth speech{&log};
    ManualClock clock;
    QTemporaryDir dir;
    FormSettings window({}, {}, dir.filePath(QStringLiteral("tilemate.conf")),
                        {speech, messages, clock, {}, nullptr, {}, voice}, nullptr);
    QCOMPARE(window.windowTitle(), settingsTitle);
}

void TestLanguage::theLanguagesVoiceSpeaksUnlessTheUserChoseOne_data()
{
    QTest::addColumn<QByteArray>("file"); // tilemate.conf
    QTest::addColumn<QString>("languageVoice");
    QTest::addColumn<QStringList>("calls");

    // No call is expected for "en-us", as the speech already starts with that voice. The list
    // covers the whole log, so starting the main window must not use the other recording services
    // either.
    QTest::newRow("an English desktop keeps the voice the speech starts with")
        << QByteArray() << "en-us" << QStringList();
    QTest::newRow("a German desktop speaks German") << QByteArray() << "de" << QStringList{"speech.voice de 160 100"};
    // An empty voice in the file counts as none chosen, so the language's voice is used, but with
    // the file's rate: "fr" at 200 in place of the 160 in the rows that set no rate.
    QTest::newRow("no voice chosen, a rate chosen")
        << QByteArray("[speech]\nvoice=\nrateWpm=200\n") << "fr" << QStringList{"speech.voice fr 200 100"};
    QTest::newRow("a chosen voice speaks whatever the language")
        << QByteArray("[speech]\nvoice=en-gb\n") << "de" << QStringList{"speech.voice en-gb 160 100"};
}

void TestLanguage::theLanguagesVoiceSpeaksUnlessTheUserChoseOne()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, languageVoice);
    QFETCH(QStringList, calls);
    TempProgramFolder folder;
    // The settings have to be on disk before Form1 is made, because the voice is already set when
    // its constructor returns.
    folder.write(QStringLiteral("tilemate.conf"), file);
    CallLog log;
    RecordingMessageBoxes messages{&log};
    ManualClock clock;
    FakeSoundOutput sound{&log};
    FakeSpeechSynth speech{&log};
    FakeShell shell{&log};
    // Services holds plain pointers to the objects above. They are declared before the form, so
    // they are still there while it is being destroyed.
    Services s;
    s.messages = &messages;
    s.folder = ProgramFolder(folder.path());
    s.clock = &clock;
    s.sound = &sound;
    s.speech = &speech;
    s.shell = &shell;
    s.settingsFile = folder.file(QStringLiteral("tilemate.conf"));
    s.languageVoice = languageVoice;
    Form1 form(s);
    QCOMPARE(log.calls, calls);
}

// The file has its own main() because the program plays two parts. The child's part comes first
// and returns before Qt Test sees the arguments, as it would not know the option. It needs only a
// QCoreApplication and so no display.
int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0) {
        QCoreApplication app(argc, argv);
        const Language::Choice c = Language::ofDesktop(QString::fromUtf8(argv[2]));
        // The test compares this output as a whole, so the order, texts and then voice, and the
        // single blank between them have to stay as they are.
        std::printf("%s %s\n", qPrintable(c.texts), qPrintable(c.voice));
        return 0;
    }
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
