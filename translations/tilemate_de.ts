<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AuditoryCues</name>
    <message>
        <source>Nothing to play</source>
        <extracomment>The editor&apos;s test of a page with no wave file, phonetic spelling or name</extracomment>
        <translation>Nichts abzuspielen</translation>
    </message>
</context>
<context>
    <name>BullseyeMenu</name>
    <message>
        <source>Drop a picture, a program&apos;s launcher or a wave file here, or press to choose one</source>
        <translation>Legen Sie hier ein Bild, einen Programmstarter oder eine WAV-Datei ab, oder drücken Sie, um eine Datei auszuwählen</translation>
    </message>
    <message>
        <source>Choose a file for this page</source>
        <translation>Datei für diese Seite auswählen</translation>
    </message>
    <message>
        <source>Choose a Picture…</source>
        <translation>Bild auswählen…</translation>
    </message>
    <message>
        <source>Choose a Program…</source>
        <translation>Programm auswählen…</translation>
    </message>
    <message>
        <source>Choose a Sound…</source>
        <translation>Ton auswählen…</translation>
    </message>
    <message>
        <source>Choose a Desktop File…</source>
        <translation>Desktop-Datei auswählen…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A switch-accessible launcher desktop.</source>
        <translation>Ein Programmstarter-Desktop, der sich mit Tastern bedienen lässt.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Start straight into the run of the desktop FILE: a bare name is looked up in the program folder, a path is used as given.</source>
        <extracomment>The help of the --run option; FILE is its value&apos;s name, translated alike</extracomment>
        <translation>Führt die Desktop-Datei DATEI sofort aus: Ein bloßer Name wird im Programmordner gesucht, ein Pfad wird so verwendet, wie er angegeben ist.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the --run option&apos;s value in the help: --run &lt;FILE&gt;</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The desktop file to run has no name.</source>
        <translation>Die auszuführende Desktop-Datei hat keinen Namen.</translation>
    </message>
</context>
<context>
    <name>DesktopFileReader</name>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The entry will not be able to launch a program</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>Die Verknüpfungsdatei %1 wurde nicht gefunden – Eintrag %2
 Der Eintrag kann kein Programm starten</translation>
    </message>
    <message>
        <source>The Graphic File %1 was not found for entry %2
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>Die Grafikdatei %1 wurde nicht gefunden – Eintrag %2
 Die Grafik wird durch ein Schachbrettmuster ersetzt</translation>
    </message>
    <message>
        <source>The Wave File %1 was not found for entry %2
 The wave file for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing sound, %2 the name of the entry.</extracomment>
        <translation>Die WAV-Datei %1 wurde nicht gefunden – Eintrag %2
 Die WAV-Datei dieses Eintrags wurde zurückgesetzt</translation>
    </message>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The shortcut for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>Die Verknüpfungsdatei %1 wurde nicht gefunden – Eintrag %2
 Die Verknüpfung dieses Eintrags wurde zurückgesetzt</translation>
    </message>
    <message>
        <source>The Graphic file %1 was not found for entry %2
 The graphic file for this entry was set no graphic</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>Die Grafikdatei %1 wurde nicht gefunden – Eintrag %2
 Die Grafikdatei dieses Eintrags wurde auf „keine Grafik“ gesetzt</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be opened:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be opened.</extracomment>
        <translation>Die Desktop-Datei %1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a desktop file.</source>
        <translation>Die Datei %1 ist zu groß für eine Desktop-Datei.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: it ends before its seven settings.</source>
        <translation>Die Desktop-Datei %1 ist beschädigt: Sie endet, bevor ihre sieben Einstellungen vollständig sind.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number but holds &quot;%3&quot;.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number, %3 what that line holds.</extracomment>
        <translation>Die Desktop-Datei %1 ist beschädigt: Zeile %2 müsste eine Zahl enthalten, enthält aber „%3“.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number.</extracomment>
        <translation>Die Desktop-Datei %1 ist beschädigt: Zeile %2 müsste eine Zahl enthalten.</translation>
    </message>
    <message>
        <source>scan type</source>
        <translation>Scan-Art</translation>
    </message>
    <message>
        <source>scan key</source>
        <translation>Scan-Taste</translation>
    </message>
    <message>
        <source>scanning rate</source>
        <translation>Scan-Geschwindigkeit</translation>
    </message>
    <message>
        <source>step delay</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>caption size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>highlight colour</source>
        <translation>Scan-Farbe</translation>
    </message>
    <message>
        <source>speech mode</source>
        <translation>Akustisches Scanning</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <extracomment>A scan type.</extracomment>
        <translation>Direkte Auswahl per Mausklick oder Touchscreen</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A highlight colour.</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <extracomment>A speech mode.</extracomment>
        <translation>Synthetische Sprache, wenn keine WAV-Datei vorhanden ist</translation>
    </message>
    <message>
        <source>%1 %2 seconds (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 Sekunden (%3 bis %4): %5 wird verwendet</translation>
    </message>
    <message>
        <source>%1 %2 (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 (%3 bis %4): %5 wird verwendet</translation>
    </message>
    <message>
        <source>Some settings of the desktop file %1 are out of range:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 the settings out of range, one a line.</extracomment>
        <translation>Einige Einstellungen der Desktop-Datei %1 liegen außerhalb des erlaubten Bereichs:
%2</translation>
    </message>
    <message>
        <source>The desktop file %1 ends in the middle of its entry &quot;%2&quot;; the lines missing from that entry were left empty.</source>
        <extracomment>%1 is the name of the desktop file, %2 the name of its last entry.</extracomment>
        <translation>Die Desktop-Datei %1 endet mitten im Eintrag „%2“; die fehlenden Zeilen dieses Eintrags wurden leer gelassen.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds %2 entries; only the first %3 are used.</source>
        <extracomment>%1 is the name of the desktop file, %2 how many entries it holds, %3 how many can be used.</extracomment>
        <translation>Die Desktop-Datei %1 enthält %2 Einträge; nur die ersten %3 werden verwendet.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds no entries, so there is nothing to run.</source>
        <translation>Die Desktop-Datei %1 enthält keine Einträge, daher gibt es nichts auszuführen.</translation>
    </message>
</context>
<context>
    <name>DesktopFileWriter</name>
    <message>
        <source>The desktop file cannot be saved: the shortcut of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Die Desktop-Datei kann nicht gespeichert werden: Die Verknüpfung des Eintrags %1 nennt eine Datei, deren Name einen Zeilenumbruch enthält, den eine Desktop-Datei nicht speichern kann.
Leeren Sie die Verknüpfung und wählen Sie eine Datei, deren Name keinen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the graphic file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Die Desktop-Datei kann nicht gespeichert werden: Die Grafikdatei des Eintrags %1 hat einen Namen mit einem Zeilenumbruch, den eine Desktop-Datei nicht speichern kann.
Leeren Sie die Grafik und wählen Sie eine Datei, deren Name keinen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the wave file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Die Desktop-Datei kann nicht gespeichert werden: Die WAV-Datei des Eintrags %1 hat einen Namen mit einem Zeilenumbruch, den eine Desktop-Datei nicht speichern kann.
Leeren Sie die WAV-Datei und wählen Sie eine Datei, deren Name keinen Zeilenumbruch enthält.</translation>
    </message>
    <message>
        <source>File must contain at least two entries</source>
        <translation>Die Datei muss mindestens zwei Einträge enthalten</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be saved:
%2
Nothing was changed on disk.</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be written.</extracomment>
        <translation>Die Desktop-Datei %1 konnte nicht gespeichert werden:
%2
Auf dem Datenträger wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd, or .wav can be dropped here</source>
        <translation>Hier können nur Dateien mit den Endungen .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd oder .wav abgelegt werden</translation>
    </message>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd, or .wav can be dropped here</source>
        <translation>Hier können nur Dateien mit den Endungen .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd oder .wav abgelegt werden</translation>
    </message>
    <message>
        <source>The name of the dropped file holds a line break, which a desktop file cannot keep.
Rename the file without the line break and drop it again.</source>
        <translation>Der Name der abgelegten Datei enthält einen Zeilenumbruch, den eine Desktop-Datei nicht speichern kann.
Benennen Sie die Datei ohne Zeilenumbruch um und legen Sie sie erneut ab.</translation>
    </message>
</context>
<context>
    <name>EditorMode</name>
    <message>
        <source>Move Entry Up</source>
        <translation>Eintrag aufwärts</translation>
    </message>
    <message>
        <source>Move Entry Down</source>
        <translation>Eintrag abwärts</translation>
    </message>
    <message>
        <source>Clear Entry</source>
        <translation>Eintrag leeren</translation>
    </message>
    <message>
        <source> Other Options</source>
        <extracomment>A button that wraps onto two lines; the leading blank is ignored.</extracomment>
        <translation> Weitere Optionen</translation>
    </message>
    <message>
        <source>  Scan Settings</source>
        <extracomment>A button that wraps onto two lines; the leading blanks are ignored.</extracomment>
        <translation>  Scannen einstellen</translation>
    </message>
    <message>
        <source>Entry Scrollbar</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>The Graphic file %1 could not be read for entry %2 (%3)
 The preview stays empty; the run screen will show a checkerboard in its place</source>
        <translation>Die Grafikdatei %1 des Eintrags %2 konnte nicht gelesen werden (%3)
 Die Vorschau bleibt leer; der Ausführungsbildschirm zeigt an ihrer Stelle ein Schachbrettmuster</translation>
    </message>
    <message>
        <source>This entry is already at the top</source>
        <translation>Dieser Eintrag steht bereits ganz oben</translation>
    </message>
    <message>
        <source>This entry is already at the bottom</source>
        <translation>Dieser Eintrag steht bereits ganz unten</translation>
    </message>
    <message>
        <source>No files were found to open</source>
        <translation>Es wurden keine Dateien zum Öffnen gefunden</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to open</source>
        <translation>Bitte wählen Sie eine Desktop-Datei zum Öffnen aus</translation>
    </message>
    <message>
        <source>The desktop file %1 has been changed since you opened it. Replace it?</source>
        <extracomment>%1 is the desktop file&apos;s name.</extracomment>
        <translation>Die Desktop-Datei %1 wurde geändert, seit Sie sie geöffnet haben. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>No desktop files were found</source>
        <translation>Es wurden keine Desktop-Dateien gefunden</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to delete</source>
        <translation>Bitte wählen Sie eine Desktop-Datei zum Löschen aus</translation>
    </message>
    <message>
        <source>File %1 deleted</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Datei %1 gelöscht</translation>
    </message>
    <message>
        <source>File %1 was not deleted:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Datei %1 wurde nicht gelöscht:
%2</translation>
    </message>
</context>
<context>
    <name>EntryPage</name>
    <message>
        <source>Drag &amp; Drop Here ---&gt;</source>
        <extracomment>Beside the drop target; the arrow points right, at it.</extracomment>
        <translation>Hierher ziehen und ablegen ---&gt;</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Dateien hier ablegen</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shortcut to Launch</source>
        <translation>Startverknüpfung</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Verknüpfung leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on shortcuts</source>
        <translation>Hilfe zu Verknüpfungen</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Beside a section&apos;s title: the section must be filled in.</extracomment>
        <translation>Pflicht</translation>
    </message>
    <message>
        <source>Shortcut Filename</source>
        <translation>Dateiname der Verknüpfung</translation>
    </message>
    <message>
        <source>Add a Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Clear the graphic</source>
        <translation>Grafik leeren</translation>
    </message>
    <message>
        <source>Help on graphics</source>
        <translation>Hilfe zu Grafiken</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Beside a section&apos;s title: the section may be left empty.</extracomment>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Paste a Graphic from the Clipboard</source>
        <translation>Grafik aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Graphic Preview</source>
        <translation>Grafikvorschau</translation>
    </message>
    <message>
        <source>Graphic Filename</source>
        <translation>Dateiname der Grafik</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Ansage</translation>
    </message>
    <message>
        <source>Clear the wave file</source>
        <translation>WAV-Datei leeren</translation>
    </message>
    <message>
        <source>Help on auditory scanning</source>
        <translation>Hilfe zum akustischen Scanning</translation>
    </message>
    <message>
        <source>Wave Filename</source>
        <translation>Dateiname der WAV-Datei</translation>
    </message>
    <message>
        <source>Click here to test auditory playback</source>
        <translation>Akustische Wiedergabe testen</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech (optional)
--------------&gt;</source>
        <extracomment>The arrow on its own line points right, at the text box beside it.</extracomment>
        <translation>Phonetische Schreibweise für die Sprachsynthese (optional)
--------------&gt;</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech</source>
        <translation>Phonetische Schreibweise für die Sprachsynthese</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>A graphic is required
If you do not want a graphic, 
then click on the No Graphic button next to the graphic preview</source>
        <translation>Eine Grafik ist erforderlich
Wenn Sie keine Grafik möchten, 
klicken Sie auf die Schaltfläche „Keine Grafik“ neben der Grafikvorschau</translation>
    </message>
    <message>
        <source>A Program Name is required</source>
        <translation>Ein Programmname ist erforderlich</translation>
    </message>
    <message>
        <source>A shortcut is required</source>
        <translation>Eine Verknüpfung ist erforderlich</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The editor&apos;s page counter: %1 is the page shown, %2 the number of pages (&quot;3 of 20&quot;).</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not an ordinary file</source>
        <extracomment>Why a file cannot be used: it is a device, a pipe or the like.</extracomment>
        <translation>Das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a file cannot be used.</extracomment>
        <translation>Das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Only %1 of its %2 bytes could be written: the disk may be full</source>
        <extracomment>Why a file could not be written: %1 and %2 are numbers of bytes.</extracomment>
        <translation>Nur %1 von %2 Bytes konnten geschrieben werden: Der Datenträger ist vielleicht voll</translation>
    </message>
    <message>
        <source>It is too large (%1 bytes)</source>
        <extracomment>Why a file cannot be used: %1 is its size in bytes.</extracomment>
        <translation>Die Datei ist zu groß (%1 Bytes)</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>Open a Desktop File</source>
        <translation>Desktop-Datei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Desktop-Datei löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Desktop-Dateien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileNameRule</name>
    <message>
        <source>Filename not valid</source>
        <translation>Dateiname ungültig</translation>
    </message>
    <message>
        <source>Filename required</source>
        <translation>Dateiname erforderlich</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a desktop file.
Type a name without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Der Name „%1“ kann nicht für eine Desktop-Datei verwendet werden.
Geben Sie einen Namen ein, der keines dieser Zeichen enthält: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; starts with a dot, which would hide the desktop file from every list.
Type a name that does not start with a dot.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Der Name „%1“ beginnt mit einem Punkt, wodurch die Desktop-Datei in keiner Liste erscheinen würde.
Geben Sie einen Namen ein, der nicht mit einem Punkt beginnt.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open a Desktop File</source>
        <translation>Desktop-Datei öffnen</translation>
    </message>
    <message>
        <source>Save a Desktop File</source>
        <translation>Desktop-Datei speichern</translation>
    </message>
    <message>
        <source>Create a new Desktop File</source>
        <translation>Neue Desktop-Datei erstellen</translation>
    </message>
    <message>
        <source>Run a Desktop File</source>
        <translation>Desktop-Datei ausführen</translation>
    </message>
    <message>
        <source>Create / Delete / Modify a Desktop File</source>
        <translation>Desktop-Datei erstellen / löschen / bearbeiten</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Desktop-Datei löschen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Sprachsynthese testen</translation>
    </message>
    <message>
        <source>Install Synthesized Speech</source>
        <translation>Sprachsynthese installieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Taster- und Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Show Credits</source>
        <translation>Mitwirkende anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s item that opens the window about Tilemate</extracomment>
        <translation>Über Tilemate</translation>
    </message>
    <message>
        <source>Show User Guide</source>
        <translation>Benutzerhandbuch anzeigen</translation>
    </message>
    <message>
        <source>1 of %1</source>
        <extracomment>The editor&apos;s page counter on its first page; %1 is the number of pages</extracomment>
        <translation>1 von %1</translation>
    </message>
    <message>
        <source>Warning: You are about to lose the changes that you made.
Click Yes to proceed anyway or Click No to go back</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the message box&apos;s buttons, as Qt names them in your language</extracomment>
        <translation>Achtung: Ihre Änderungen gehen gleich verloren.
Klicken Sie auf „Ja“, um trotzdem fortzufahren, oder auf „Nein“, um zurückzugehen</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <translation>Warnung – Änderungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>About</source>
        <extracomment>The title of the window about Tilemate</extracomment>
        <translation>Über Tilemate</translation>
    </message>
    <message>
        <source>The Tilemate Project: Tilemate</source>
        <translation>Das Tilemate-Projekt: Tilemate</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software: GPL 3 or later</source>
        <translation>Freie Software: GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Die Tilemate-Mitwirkenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FormCredits</name>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Reviewers</source>
        <translation>Rückmeldungen</translation>
    </message>
    <message>
        <source>The carers who build the desktops</source>
        <translation>Die Betreuenden, die die Desktops bauen</translation>
    </message>
    <message>
        <source>The teachers who try them in class</source>
        <translation>Die Lehrkräfte, die sie im Unterricht erproben</translation>
    </message>
    <message>
        <source>The switch users who tell us what works</source>
        <translation>Die Tasternutzerinnen und -nutzer, die uns sagen, was funktioniert</translation>
    </message>
    <message>
        <source>Everyone who reports a problem</source>
        <translation>Alle, die ein Problem melden</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmierung</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Die Tilemate-Mitwirkenden</translation>
    </message>
    <message>
        <source>Technical Asssistance</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Thank you to the people behind Qt, libsndfile, SDL, eSpeak NG and GLib, on whose work Tilemate is built.</source>
        <translation>Dank an die Menschen hinter Qt, libsndfile, SDL, eSpeak NG und GLib, auf deren Arbeit Tilemate aufbaut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FormSettings</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tilemate.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Tilemate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;ache</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Wie am Computer eingestellt</translation>
    </message>
    <message>
        <source>Follow the language: %1</source>
        <translation>Passend zur Sprache: %1</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Taster- und Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source> ms</source>
        <extracomment>Shown after the number in a box of milliseconds; the space before it is kept</extracomment>
        <translation> ms</translation>
    </message>
    <message>
        <source>0 ms: counts at once</source>
        <translation>0 ms: zählt sofort</translation>
    </message>
    <message>
        <source>Acceptance time: a press counts once held this long, in milliseconds</source>
        <translation>Akzeptanzzeit: Ein Druck zählt erst, wenn er so lange gehalten wird, in Millisekunden</translation>
    </message>
    <message>
        <source>0 ms: no pause</source>
        <translation>0 ms: keine Pause</translation>
    </message>
    <message>
        <source>Lock-out: after a program starts, ignore the switch this long, in milliseconds</source>
        <translation>Sperrzeit: Nach einem Programmstart wird der Taster so lange ignoriert, in Millisekunden</translation>
    </message>
    <message>
        <source> rounds</source>
        <translation> Durchläufen</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Timed scanning pauses after this many rounds without a press</source>
        <translation>Automatisches Scanning pausiert nach so vielen Durchläufen ohne Druck</translation>
    </message>
    <message>
        <source>&amp;Hold the switch at least</source>
        <translation>Taster mindestens &amp;halten</translation>
    </message>
    <message>
        <source>After a program starts, &amp;ignore the switch for</source>
        <translation>Nach dem Programmstart Taster &amp;ignorieren für</translation>
    </message>
    <message>
        <source>Timed scanning &amp;pauses after</source>
        <translation>Automatisches Scanning &amp;pausiert nach</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Scanning</translation>
    </message>
    <message>
        <source>Scan by ro&amp;ws, then tiles</source>
        <translation>Erst &amp;Zeilen, dann Kacheln scannen</translation>
    </message>
    <message>
        <source>One-switch scanning w&amp;aits for a first press</source>
        <translation>Scanning mit 1 Taster &amp;wartet auf einen ersten Druck</translation>
    </message>
    <message>
        <source>Run screen</source>
        <translation>Ausführungsbildschirm</translation>
    </message>
    <message>
        <source>&amp;Lock the run screen</source>
        <translation>A&amp;usführungsbildschirm sperren</translation>
    </message>
    <message>
        <source>A locked run fills the screen, has no menu bar and cannot be closed. To leave it, hold Esc for 3 seconds.</source>
        <translation>Ein gesperrter Ausführungsbildschirm füllt den ganzen Bildschirm, hat keine Menüleiste und lässt sich nicht schließen. Zum Verlassen halten Sie Esc 3 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Highlight and pictures</source>
        <translation>Markierung und Bilder</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source>none</source>
        <comment>highlight border of width 0</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Width of a border in the highlight colour, in pixels</source>
        <translation>Breite eines Rahmens in der Markierungsfarbe, in Pixeln</translation>
    </message>
    <message>
        <source>&amp;Darken the tiles that are not highlighted</source>
        <translation>Nicht markierte Kacheln ab&amp;dunkeln</translation>
    </message>
    <message>
        <source>&amp;Enlarge pictures to fill their tiles</source>
        <translation>Bilder auf Kachelgröße &amp;vergrößern</translation>
    </message>
    <message>
        <source>Run desktops &amp;full screen (the menu bar stays)</source>
        <translation>Desktops bildschirm&amp;füllend ausführen (die Menüleiste bleibt)</translation>
    </message>
    <message>
        <source>Show the time ru&amp;nning</source>
        <translation>Ablaufende Zeit a&amp;nzeigen</translation>
    </message>
    <message>
        <source>F&amp;lash the tile when its program starts</source>
        <translation>Kachel beim Programmstart &amp;blinken lassen</translation>
    </message>
    <message>
        <source>Highlight &amp;border</source>
        <translation>&amp;Rahmen der Markierung</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> Wörter pro Minute</translation>
    </message>
    <message>
        <source>Speaking rate in words a minute</source>
        <translation>Sprechgeschwindigkeit in Wörtern pro Minute</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Lautstärke in Prozent</translation>
    </message>
    <message>
        <source>Read prompts and messa&amp;ges aloud</source>
        <translation>Hinweise und &amp;Meldungen vorlesen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Test the voice</source>
        <translation>Stimme testen</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Stimme</translation>
    </message>
    <message>
        <source>Speaking &amp;rate</source>
        <translation>Sprech&amp;geschwindigkeit</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Coming back from a program</source>
        <translation>Rückkehr aus einem Programm</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Come back from a program by holding the switch this long, in milliseconds</source>
        <translation>Aus einem Programm zurückkehren, indem der Taster so lange gehalten wird, in Millisekunden</translation>
    </message>
    <message>
        <source>Close the program &amp;when coming back</source>
        <translation>Programm bei der Rückkehr s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Come back by holding the switch for</source>
        <translation>Rüc&amp;kkehr durch Halten des Tasters für</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start this desktop file when I log in</source>
        <translation>Diese Desktop-Datei beim Anmelden starten</translation>
    </message>
    <message>
        <source>&amp;Start this desktop file when I log in</source>
        <translation>Diese Desktop-Datei b&amp;eim Anmelden starten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Some values in %1 could not be used as they stood and are shown with their nearest allowed value or their default: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the names of the settings, separated by commas</extracomment>
        <translation>Einige Werte in %1 konnten so nicht verwendet werden und werden mit dem nächsten erlaubten Wert oder ihrem Standardwert angezeigt: %2.</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the voice being tried</extracomment>
        <translation>Dies ist ein Test</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed on this computer, so Tilemate speaks with %2. Choose a voice and save to change it.</source>
        <extracomment>%1 is the voice the settings file names, %2 the voice spoken with in its place</extracomment>
        <translation>Die Stimme „%1“ ist auf diesem Computer nicht installiert, daher spricht Tilemate mit der Stimme %2. Wählen Sie eine Stimme und speichern Sie, um das zu ändern.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no desktop file started at login</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>(custom)</source>
        <extracomment>The login choice when the autostart entry starts something else than a desktop file</extracomment>
        <translation>(benutzerdefiniert)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A desktop file started at login that is no longer there; %1 is its path</extracomment>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>%1
The other settings have been saved.</source>
        <extracomment>%1 says why the login choice could not be saved</extracomment>
        <translation>%1
Die übrigen Einstellungen wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>FormSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Microsoft Text-To-Speech</source>
        <extracomment>The name of a speech engine</extracomment>
        <translation>Microsoft Text-To-Speech</translation>
    </message>
    <message>
        <source>Important:  Please read these instructions carefully before installing</source>
        <translation>Wichtig: Bitte lesen Sie diese Anleitung vor der Installation sorgfältig durch</translation>
    </message>
    <message>
        <source>If your computer is not outputting synthesized speech, then chances are Microsoft&apos;s Text-to-Speech engine wasn&apos;t installed on your computer.  It comes installed with Windows 2000 but may not come with other operating systems.  The installation is broken down into two steps. To install Microsoft&apos;s Text-to-Speech engine,  Click on the button in &quot;Step One&quot; and wait for it to totally finish before clicking on the button for &quot;Step Two.&quot;  If the installation tells you that you will be overwriting a file that is newer, then click on the option NOT to overwrite the file.</source>
        <translation>Wenn Ihr Computer keine synthetische Sprache ausgibt, ist wahrscheinlich die Text-to-Speech-Engine von Microsoft nicht installiert. Sie ist bei Windows 2000 vorinstalliert, bei anderen Betriebssystemen aber womöglich nicht. Die Installation besteht aus zwei Schritten. Um die Text-to-Speech-Engine von Microsoft zu installieren, klicken Sie auf die Schaltfläche unter „Schritt 1“ und warten Sie, bis sie ganz abgeschlossen ist, bevor Sie auf die Schaltfläche unter „Schritt 2“ klicken. Meldet die Installation, dass eine neuere Datei überschrieben würde, wählen Sie die Option, die Datei NICHT zu überschreiben.</translation>
    </message>
    <message>
        <source>Step One:  Install spchapi.exe</source>
        <translation>Schritt 1: spchapi.exe installieren</translation>
    </message>
    <message>
        <source>Install spchapi.exe</source>
        <translation>spchapi.exe installieren</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step One then restart the computer, come back to this screen and continue with Step Two.</source>
        <translation>Werden Sie nach Schritt 1 aufgefordert, den Computer neu zu starten, starten Sie ihn neu, kehren Sie zu diesem Fenster zurück und fahren Sie mit Schritt 2 fort.</translation>
    </message>
    <message>
        <source>Step Two:  Install tv_enua.exe</source>
        <translation>Schritt 2: tv_enua.exe installieren</translation>
    </message>
    <message>
        <source>Install tv_enua.exe</source>
        <translation>tv_enua.exe installieren</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step Two then restart the computer. After the computer is restarted, from the pulldown menu, click on &quot;Speech&quot; and then click on &quot;Test Synthesized Speech&quot; to make sure the the installation of Microsoft&apos;s Text-to-Speech was successful.</source>
        <extracomment>&quot;Speech&quot; and &quot;Test Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>Werden Sie nach Schritt 2 aufgefordert, den Computer neu zu starten, starten Sie ihn neu. Klicken Sie danach im Menü auf „Sprachausgabe“ und dann auf „Sprachsynthese testen“, um zu prüfen, ob die Installation von Microsoft Text-to-Speech geklappt hat.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error Running spchapi.exe</source>
        <translation>Fehler beim Ausführen von spchapi.exe</translation>
    </message>
    <message>
        <source>Error Running tv_enua.exe</source>
        <translation>Fehler beim Ausführen von tv_enua.exe</translation>
    </message>
</context>
<context>
    <name>FormTestSpeech</name>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Sprachsynthese testen</translation>
    </message>
    <message>
        <source>Click the &quot;Test&quot; button.</source>
        <extracomment>&quot;Test&quot; is the button below, as translated</extracomment>
        <translation>Klicken Sie auf „Testen“.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>If you do not hear the computer say the words &quot;This is a test&quot;, then do the following:</source>
        <extracomment>&quot;This is a test&quot; is what the Test button says, as translated</extracomment>
        <translation>Wenn Sie nicht hören, wie der Computer „Dies ist ein Test“ sagt, gehen Sie so vor:</translation>
    </message>
    <message>
        <source>From the pulldown menu, click on Speech and then click on &quot;Install Synthesized Speech&quot;</source>
        <extracomment>&quot;Speech&quot; and &quot;Install Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>Klicken Sie im Menü auf „Sprachausgabe“ und dann auf „Sprachsynthese installieren“</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the Test button</extracomment>
        <translation>Dies ist ein Test</translation>
    </message>
</context>
<context>
    <name>GioShell</name>
    <message>
        <source>No application is set to open this file</source>
        <translation>Für diese Datei ist kein Programm zum Öffnen eingestellt</translation>
    </message>
    <message>
        <source>The launcher names no Type</source>
        <extracomment>&quot;Type&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Der Programmstarter hat keine Type-Zeile</translation>
    </message>
    <message>
        <source>The launcher is of type %1, not an application</source>
        <extracomment>%1 is the type the launcher names (&quot;Link&quot;, &quot;Directory&quot;).</extracomment>
        <translation>Der Programmstarter hat den Typ %1 und ist keine Anwendung</translation>
    </message>
    <message>
        <source>The program %1 is not installed</source>
        <extracomment>%1 is the name of the program.</extracomment>
        <translation>Das Programm %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>The launcher has no Exec line</source>
        <extracomment>&quot;Exec&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Der Programmstarter hat keine Exec-Zeile</translation>
    </message>
    <message>
        <source>The launcher cannot be started</source>
        <translation>Der Programmstarter lässt sich nicht ausführen</translation>
    </message>
    <message>
        <source>The launcher cannot be read</source>
        <translation>Der Programmstarter lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>The launcher has no [Desktop Entry] section</source>
        <extracomment>&quot;[Desktop Entry]&quot; is the heading of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Der Programmstarter hat keinen Abschnitt [Desktop Entry]</translation>
    </message>
    <message>
        <source>The link launcher has no URL</source>
        <translation>Der Programmstarter vom Typ Link hat keine URL</translation>
    </message>
    <message>
        <source>The program cannot be started</source>
        <translation>Das Programm lässt sich nicht starten</translation>
    </message>
    <message>
        <source>No file was named</source>
        <translation>Es wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>GioTrash</name>
    <message>
        <source>The file could not be moved to the trash</source>
        <translation>Die Datei konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
</context>
<context>
    <name>HelpPanels</name>
    <message>
        <source>Shortcut Help</source>
        <translation>Hilfe: Verknüpfungen</translation>
    </message>
    <message>
        <source>Graphics Help</source>
        <translation>Hilfe: Grafiken</translation>
    </message>
    <message>
        <source>Auditory Scanning Help</source>
        <translation>Hilfe: Akustisches Scanning</translation>
    </message>
    <message>
        <source>Adding Programs to your Desktop File</source>
        <translation>Programme zur Desktop-Datei hinzufügen</translation>
    </message>
    <message>
        <source>Make sure that each program that you wish to add has a shortcut.  The shortcut should reside on your current desktop or in a folder. For information on creating shortcuts, click on Start-Help within Windows and look up the procedures for creating a shortcut.</source>
        <translation>Achten Sie darauf, dass jedes Programm, das Sie hinzufügen möchten, eine Verknüpfung hat. Die Verknüpfung sollte auf Ihrem aktuellen Desktop oder in einem Ordner liegen. Wie man Verknüpfungen anlegt, erfahren Sie unter Windows über Start &gt; Hilfe; suchen Sie dort nach der Anleitung zum Erstellen einer Verknüpfung.</translation>
    </message>
    <message>
        <source>Next, drag and drop the shortcut onto the target.  The information about the shortcut will appear in the &quot;Shortcut to Launch&quot; section.</source>
        <translation>Ziehen Sie die Verknüpfung dann auf die Zielscheibe und legen Sie sie dort ab. Die Angaben zur Verknüpfung erscheinen im Bereich „Startverknüpfung“.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Adding Graphics</source>
        <translation>Grafiken hinzufügen</translation>
    </message>
    <message>
        <source>The easiest way to create a graphic is to pull up the web site of the manufacturer of the program and find a picture that would best represent the program.  Right click on the picture and select &quot;Copy.&quot;  This copies the picture to the clipboard.  Click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>Am einfachsten kommen Sie zu einer Grafik, indem Sie die Webseite des Programmherstellers aufrufen und ein Bild suchen, das das Programm gut darstellt. Klicken Sie mit der rechten Maustaste auf das Bild und wählen Sie „Kopieren“. Damit kommt das Bild in die Zwischenablage. Klicken Sie im Bereich „Grafik“ auf die Schaltfläche „Grafik aus der Zwischenablage einfügen“ und speichern Sie das Bild.</translation>
    </message>
    <message>
        <source>Another easy way to capture a graphic is to actually run the program that you plan to add and when a screen appears that is a good representation of the program, press the &quot;Alt-Print Screen&quot; keys at the same time.  This captures what is on the screen to the clipboard.  Next click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>Ebenfalls einfach: Starten Sie das Programm, das Sie hinzufügen möchten, und drücken Sie, sobald ein Bildschirm erscheint, der das Programm gut zeigt, gleichzeitig die Tasten „Alt+Druck“. Damit kommt der Bildschirminhalt in die Zwischenablage. Klicken Sie dann im Bereich „Grafik“ auf die Schaltfläche „Grafik aus der Zwischenablage einfügen“ und speichern Sie das Bild.</translation>
    </message>
    <message>
        <source>The other way to add a graphic is to open up a folder where a graphic already exists using &quot;My Computer&quot; and then drag and drop the filename of the graphic onto the target.</source>
        <translation>Sie können eine Grafik auch hinzufügen, indem Sie über „Arbeitsplatz“ einen Ordner öffnen, in dem bereits eine Grafik liegt, und den Dateinamen der Grafik auf die Zielscheibe ziehen und dort ablegen.</translation>
    </message>
    <message>
        <source>Tilemate gives you the option of using auditory scanning with either a pre-recorded wave file or computer synthesized speech.</source>
        <translation>Mit Tilemate können Sie akustisches Scanning verwenden – entweder mit einer vorher aufgenommenen WAV-Datei oder mit synthetischer Sprache des Computers.</translation>
    </message>
    <message>
        <source>In order for the program to use a wave file, open up a folder where a wave file already exists using &quot;My Computer&quot; and then drag and drop the filename of the wave file onto the target.</source>
        <translation>Damit das Programm eine WAV-Datei verwendet, öffnen Sie über „Arbeitsplatz“ einen Ordner, in dem bereits eine WAV-Datei liegt, und ziehen Sie den Dateinamen der WAV-Datei auf die Zielscheibe und legen ihn dort ab.</translation>
    </message>
    <message>
        <source>If you would like Tilemate to use computer synthesized speech, make sure the option &quot;Synthesize Speech when there isn&apos;t a wave file&quot; is selected from the &quot;Other options&quot; button.</source>
        <translation>Wenn Tilemate synthetische Sprache des Computers verwenden soll, achten Sie darauf, dass unter der Schaltfläche „Weitere Optionen“ die Option „Synthetische Sprache, wenn keine WAV-Datei vorhanden ist“ ausgewählt ist.</translation>
    </message>
    <message>
        <source>When synthesized speech is chosen, the computer annunciates the Program Name.  You can optionally enter a phonetic spelling in the box found in the &quot;Auditory Scanning&quot; section.  Tilemate will use this entry first if it is populated.</source>
        <translation>Bei synthetischer Sprache spricht der Computer den Programmnamen. Sie können zusätzlich in das Feld im Bereich „Ansage“ eine phonetische Schreibweise eingeben. Ist sie ausgefüllt, verwendet Tilemate vorrangig diese.</translation>
    </message>
    <message>
        <source>Click on the &quot;Test Auditory Playback&quot; button to test playback of either the wave file or synthesized speech.  If Synthesized Speech isn&apos;t working, Click on &quot;Speech&quot; from the pull-down menu and then select &quot;Install Synthesized Speech.&quot;  You will be given instructions on how to install Microsoft&apos;s Text-to-Speech module.</source>
        <translation>Klicken Sie auf die Schaltfläche „Akustische Wiedergabe testen“, um die Wiedergabe der WAV-Datei oder der synthetischen Sprache zu testen. Funktioniert die Sprachsynthese nicht, klicken Sie im Menü auf „Sprachausgabe“ und wählen Sie dann „Sprachsynthese installieren“. Dort erhalten Sie eine Anleitung zur Installation des Text-to-Speech-Moduls von Microsoft.</translation>
    </message>
</context>
<context>
    <name>InfoMenu</name>
    <message>
        <source>The user guide could not be opened.
It is the file %1
Open it with a web browser to read it.</source>
        <extracomment>%1 is the user guide&apos;s path</extracomment>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden.
Es steht in der Datei %1
Öffnen Sie diese Datei mit einem Webbrowser, um es zu lesen.</translation>
    </message>
    <message>
        <source>The user guide could not be opened (%1).
It is the file %2
Open it with a web browser to read it.</source>
        <extracomment>%1 says why the guide could not be opened, %2 is its path</extracomment>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden (%1).
Es steht in der Datei %2
Öffnen Sie diese Datei mit einem Webbrowser, um es zu lesen.</translation>
    </message>
</context>
<context>
    <name>KeyCodeTable</name>
    <message>
        <source>Enter</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>Space Key</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Left Click</source>
        <extracomment>A click of the mouse or a touch of the screen, as the scan key.</extracomment>
        <translation>Linksklick</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Starts the desktop file %1 at login</source>
        <extracomment>The comment the desktop shows beside its entry for starting programs at login. %1 is the name of the desktop file.</extracomment>
        <translation>Startet die Desktop-Datei %1 beim Anmelden</translation>
    </message>
    <message>
        <source>Tilemate could not set %1 to start at login, because it could not write %2 (%3).
Check that you may write to this folder; nothing was changed.</source>
        <extracomment>%1 is the name of the desktop file, %2 the path of the login entry, %3 why it could not be written.</extracomment>
        <translation>Tilemate konnte %1 nicht für den Start beim Anmelden einrichten, weil es %2 nicht schreiben konnte (%3).
Prüfen Sie, ob Sie in diesen Ordner schreiben dürfen; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <extracomment>Why the login entry could not be written.</extracomment>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Tilemate could not stop starting a desktop file at login, because it could not remove %1 (%2).
Check that you may change this folder.</source>
        <extracomment>%1 is the path of the login entry, %2 why it could not be removed.</extracomment>
        <translation>Tilemate konnte den Start einer Desktop-Datei beim Anmelden nicht abschalten, weil es %1 nicht entfernen konnte (%2).
Prüfen Sie, ob Sie diesen Ordner ändern dürfen.</translation>
    </message>
</context>
<context>
    <name>PageChoosers</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.png *.PNG&quot;.</extracomment>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.wav *.WAV&quot;.</extracomment>
        <translation>WAV-Dateien (%1)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Ton auswählen</translation>
    </message>
    <message>
        <source>Desktop files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.swd *.SWD&quot;.</extracomment>
        <translation>Desktop-Dateien (%1)</translation>
    </message>
    <message>
        <source>Choose a Desktop File</source>
        <translation>Desktop-Datei auswählen</translation>
    </message>
    <message>
        <source>No installed programs were found</source>
        <translation>Es wurden keine installierten Programme gefunden</translation>
    </message>
</context>
<context>
    <name>PastePanel</name>
    <message>
        <source>The Clipboard did not contain a picture</source>
        <translation>Die Zwischenablage enthielt kein Bild</translation>
    </message>
    <message>
        <source>The picture on the Clipboard is too large to paste: it is %1 × %2 pixels, and a pasted picture can have at most 8000 × 8000 (64 million pixels).
Copy a smaller picture.</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>Das Bild in der Zwischenablage ist zu groß zum Einfügen: Es hat %1 × %2 Pixel, ein eingefügtes Bild darf aber höchstens 8000 × 8000 (64 Millionen Pixel) haben.
Kopieren Sie ein kleineres Bild.</translation>
    </message>
    <message>
        <source>The picture on the Clipboard could not be read (%1).</source>
        <extracomment>%1 is the reason the picture reader gives.</extracomment>
        <translation>Das Bild in der Zwischenablage konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Save a Pasted Graphic</source>
        <translation>Eingefügte Grafik speichern</translation>
    </message>
    <message>
        <source>Enter a meaningful name for your pasted graphic without an extension or you can just use the automatically generated name.  The extenstion .bmp will be added automatically.</source>
        <translation>Geben Sie einen aussagekräftigen Namen für die eingefügte Grafik ein, ohne Dateiendung, oder übernehmen Sie einfach den automatisch erzeugten Namen. Die Endung .bmp wird automatisch angehängt.</translation>
    </message>
    <message>
        <source>Name of the pasted graphic</source>
        <translation>Name der eingefügten Grafik</translation>
    </message>
    <message>
        <source>Graphic to be Saved</source>
        <translation>Zu speichernde Grafik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <extracomment>The title of the question whether to replace a picture file of the same name.</extracomment>
        <translation>Warnung – Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Warning: File already exists.
Click Yes to Continue, Click No to Cancel</source>
        <translation>Achtung: Die Datei ist bereits vorhanden.
Klicken Sie auf „Ja“, um fortzufahren, oder auf „Nein“, um abzubrechen</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2
Nothing was written.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 the reason.</extracomment>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2
Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a shorter name.</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>Der Name „%1“ kann nicht für eine Bilddatei verwendet werden.
Geben Sie einen kürzeren Namen ein.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a name that does not start with a dot, without &quot;..&quot; and without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>Der Name „%1“ kann nicht für eine Bilddatei verwendet werden.
Geben Sie einen Namen ein, der nicht mit einem Punkt beginnt und weder „..“ noch eines dieser Zeichen enthält: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Choose a Program</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search programs</source>
        <translation>Programme durchsuchen</translation>
    </message>
    <message>
        <source>Installed programs</source>
        <translation>Installierte Programme</translation>
    </message>
    <message>
        <source>%1 (runs in a terminal)</source>
        <extracomment>%1 is a program&apos;s name.</extracomment>
        <translation>%1 (läuft in einem Terminal)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>every name for it is taken</source>
        <extracomment>Why a program&apos;s picture could not be saved; shown inside a longer message.</extracomment>
        <translation>alle möglichen Namen dafür sind vergeben</translation>
    </message>
    <message>
        <source>The picture for %1 could not be made: its icon &quot;%2&quot; could not be loaded.
The page keeps the checkerboard; drop or choose a picture for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 the name of its icon.</extracomment>
        <translation>Das Bild für %1 konnte nicht erstellt werden: Sein Symbol „%2“ ließ sich nicht laden.
Die Seite behält das Schachbrettmuster; legen Sie ein Bild darauf ab oder wählen Sie eines aus.</translation>
    </message>
    <message>
        <source>The picture for %1 could not be saved in the program folder
%2
(%3).
The page keeps the checkerboard.</source>
        <extracomment>%1 is the program&apos;s name, %2 the program folder, %3 why the picture could not be saved.</extracomment>
        <translation>Das Bild für %1 konnte nicht im Programmordner gespeichert werden
%2
(%3).
Die Seite behält das Schachbrettmuster.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Tilemate cannot write in its data folder
%1
(%2).
Desktop files cannot be saved there until it can; what is there can still be run.</source>
        <extracomment>%1 is the path of the folder, %2 why it cannot be written in.</extracomment>
        <translation>Tilemate kann nicht in seinen Datenordner schreiben
%1
(%2).
Desktop-Dateien können dort erst wieder gespeichert werden, wenn das möglich ist; was dort liegt, lässt sich weiterhin ausführen.</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there.</extracomment>
        <translation>der Ordner für %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 could not be copied there: %2</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there, %2 why.</extracomment>
        <translation>%1 konnte nicht dorthin kopiert werden: %2</translation>
    </message>
    <message>
        <source>there is no home folder</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>es gibt keinen persönlichen Ordner</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>er kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RunChooser</name>
    <message>
        <source>Select a Desktop File</source>
        <translation>Desktop-Datei auswählen</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Desktop-Dateien</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button: opens the desktop file chosen in the list to run it.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of the file the entry starts.</extracomment>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Tilemate konnte dieses Programm nicht starten: %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1
(%2)</source>
        <extracomment>%1 is the name of the entry, %2 why the system could not start it.</extracomment>
        <translation>Tilemate konnte dieses Programm nicht starten: %1
(%2)</translation>
    </message>
</context>
<context>
    <name>RunLayout</name>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 2 switches.    The %2 scans and any other key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 the scan key.</extracomment>
        <translation>Desktop-Datei = %1    Scan-Art = Schrittweises Scanning mit 2 Tastern.    Scan-Taste: %2. Jede andere Taste startet das Programm</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Timed Scanning.    Scanning Rate = %2 seconds.   Pressing any key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Desktop-Datei = %1    Scan-Art = Automatisches Scanning.    Scan-Geschwindigkeit = %2 s.   Jede Taste startet das Programm</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 1 switch.   Pressing any key will scan.    Waiting %2 seconds will run the program.</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Desktop-Datei = %1    Scan-Art = Schrittweises Scanning mit 1 Taster.   Jede Taste scannt weiter.    Nach %2 s Warten startet das Programm.</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Program launched by clicking the mouse or pressing a touch screen directly on the program.  </source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Desktop-Datei = %1    Programmstart per Mausklick oder durch Tippen direkt auf das Programm am Touchscreen.  </translation>
    </message>
    <message>
        <source>Desktop Filename = %1</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Desktop-Datei = %1</translation>
    </message>
</context>
<context>
    <name>RunMode</name>
    <message>
        <source>No files were found to run</source>
        <translation>Es wurden keine Dateien zum Ausführen gefunden</translation>
    </message>
    <message>
        <source>Please choose a Scanning File</source>
        <translation>Bitte wählen Sie eine Scan-Datei aus</translation>
    </message>
    <message>
        <source>The Graphic File %1 could not be read for entry %2 (%3)
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the picture, %2 the name of the entry, %3 why the picture could not be read.</extracomment>
        <translation>Die Grafikdatei %1 des Eintrags %2 konnte nicht gelesen werden (%3)
 Die Grafik wird durch ein Schachbrettmuster ersetzt</translation>
    </message>
    <message>
        <source>The checkerboard picture %1 is missing or damaged; Tilemate draws its own instead.</source>
        <extracomment>%1 is the path of the picture.</extracomment>
        <translation>Das Schachbrettbild %1 fehlt oder ist beschädigt; Tilemate zeichnet stattdessen ein eigenes.</translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message>
        <source>Press the switch, click the mouse or press any key to continue</source>
        <extracomment>Shown on the panel after a program was started, and read aloud.</extracomment>
        <translation>Drücken Sie den Taster, klicken Sie mit der Maus oder drücken Sie eine beliebige Taste, um weiterzumachen</translation>
    </message>
    <message>
        <source>Scanning has paused. Press the switch to go on.</source>
        <extracomment>Shown over the run screen, and read aloud.</extracomment>
        <translation>Das Scanning ist angehalten. Drücken Sie den Taster, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Press the switch when you are ready.</source>
        <extracomment>Shown over the run screen before scanning starts, and read aloud.</extracomment>
        <translation>Drücken Sie den Taster, wenn Sie bereit sind.</translation>
    </message>
    <message>
        <source>Press the switch to close this message.</source>
        <extracomment>Read aloud after a message.</extracomment>
        <translation>Drücken Sie den Taster, um diese Meldung zu schließen.</translation>
    </message>
    <message numerus="yes">
        <source>Keep holding Esc: the run screen closes in %n second(s).</source>
        <extracomment>Shown over a locked run while the carer holds Esc; %n is the number of seconds still to hold it.</extracomment>
        <translation>
            <numerusform>Esc weiter gedrückt halten: Der Ausführungsbildschirm schließt sich in %n Sekunde.</numerusform>
            <numerusform>Esc weiter gedrückt halten: Der Ausführungsbildschirm schließt sich in %n Sekunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Save</source>
        <extracomment>The title of the panel that saves a desktop file, and its button.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enter a Filename to Save</source>
        <translation>Dateinamen eingeben</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SdlJoystickInput</name>
    <message>
        <source>Controller</source>
        <extracomment>The name of a game controller that gives none of its own.</extracomment>
        <translation>Controller</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Coming back from a program needs an X11 session; this one cannot watch the switch while another program is in front.</source>
        <translation>Die Rückkehr aus einem Programm braucht eine X11-Sitzung; diese Sitzung kann den Taster nicht beobachten, während ein anderes Programm im Vordergrund ist.</translation>
    </message>
</context>
<context>
    <name>SettingsPanels</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A slider&apos;s value from 2 to 10 seconds; 1 is &quot;1 second&quot;.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A text size: %1 is the size in points.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Scan Settings</source>
        <translation>Scan-Einstellungen</translation>
    </message>
    <message>
        <source>Step Scanning with 2 Switches</source>
        <translation>Schrittweises Scanning mit 2 Tastern</translation>
    </message>
    <message>
        <source>Key Emulations</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Timed Scanning</source>
        <translation>Automatisches Scanning</translation>
    </message>
    <message>
        <source>Seconds between steps of timed scanning</source>
        <translation>Sekunden zwischen den Schritten des automatischen Scannings</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before moving to the next selection.</source>
        <translation>Stellen Sie mit dem Schieberegler ein, wie viele Sekunden das Programm wartet, bevor es zur nächsten Auswahl weitergeht.</translation>
    </message>
    <message>
        <source>Step Scanning with 1 Switch</source>
        <translation>Schrittweises Scanning mit 1 Taster</translation>
    </message>
    <message>
        <source>Seconds before the selected program starts</source>
        <translation>Sekunden, bis das ausgewählte Programm startet</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before the selected program is executed.</source>
        <translation>Stellen Sie mit dem Schieberegler ein, wie viele Sekunden das Programm wartet, bevor es das ausgewählte Programm startet.</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <translation>Direkte Auswahl per Mausklick oder Touchscreen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>This option defines the key that will be used to scan from one selection to the next.  Pressing any other key except for the one selected below will run the selection.</source>
        <translation>Hier legen Sie die Taste fest, mit der von einer Auswahl zur nächsten gescannt wird. Jede andere Taste als die unten gewählte startet die Auswahl.</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Caption Text Size</source>
        <translation>Schriftgröße der Beschriftung</translation>
    </message>
    <message>
        <source>Sample Text Size</source>
        <translation>Beispiel für die Schriftgröße</translation>
    </message>
    <message>
        <source>Caption text size in points</source>
        <translation>Schriftgröße der Beschriftung in Punkt</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Move the slider to adjust size</source>
        <translation>Regler bewegen, um die Größe zu ändern</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Scanning Color</source>
        <translation>Scan-Farbe</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Akustisches Scanning</translation>
    </message>
    <message>
        <source>Speech with Wave Files</source>
        <translation>Sprache aus WAV-Dateien</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <translation>Synthetische Sprache, wenn keine WAV-Datei vorhanden ist</translation>
    </message>
    <message>
        <source>No Speech</source>
        <translation>Keine Sprachausgabe</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of a sound file that is not there</extracomment>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>SwitchTryArea</name>
    <message>
        <source>%1 s</source>
        <extracomment>A time in seconds; %1 is the number, with two decimals</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <extracomment>A key of the numeric keypad; %1 is the key&apos;s name</extracomment>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>A key without a name; %1 is the number the keyboard sends for it</extracomment>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Mouse button %1</source>
        <extracomment>%1 is the mouse button&apos;s number</extracomment>
        <translation>Maustaste %1</translation>
    </message>
    <message>
        <source>Listening: press the switch.</source>
        <translation>Hört zu: Drücken Sie den Taster.</translation>
    </message>
    <message>
        <source>Not listening: click here or Tab to here.</source>
        <translation>Hört nicht zu: Hier klicken oder mit Tab hierher wechseln.</translation>
    </message>
    <message>
        <source>Try your switch</source>
        <translation>Taster ausprobieren</translation>
    </message>
    <message>
        <source>Press the switch or click here; each press is listed with how long it was held</source>
        <translation>Drücken Sie den Taster oder klicken Sie hier; jeder Druck wird mit seiner Haltedauer aufgelistet</translation>
    </message>
    <message>
        <source>Click here, or move here with Tab and press the switch. Each press shows how long it was held, the time since the press before, and whether the times set above would take it. Tab leaves this area.</source>
        <translation>Klicken Sie hier oder wechseln Sie mit Tab hierher und drücken Sie den Taster. Zu jedem Druck sehen Sie, wie lange er gehalten wurde, wie viel Zeit seit dem vorigen Druck vergangen ist und ob die oben eingestellten Zeiten ihn annehmen würden. Mit Tab verlassen Sie diesen Bereich.</translation>
    </message>
    <message>
        <source>Presses tried</source>
        <translation>Ausprobierte Tastendrücke</translation>
    </message>
    <message>
        <source>%1, button %2 (the scan key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, Taste %2 (die Scan-Taste)</translation>
    </message>
    <message>
        <source>%1, button %2 (any other key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, Taste %2 (eine beliebige andere Taste)</translation>
    </message>
    <message>
        <source>Held %1, first press.</source>
        <extracomment>%1 is how long the switch was held</extracomment>
        <translation>Gehalten: %1, erster Druck.</translation>
    </message>
    <message>
        <source>Held %1, %2 after the press before.</source>
        <extracomment>%1 is how long the switch was held, %2 the time since the press before</extracomment>
        <translation>Gehalten: %1, %2 nach dem vorigen Druck.</translation>
    </message>
    <message>
        <source>Acceptance time: taken.</source>
        <translation>Akzeptanzzeit: angenommen.</translation>
    </message>
    <message>
        <source>Acceptance time: ignored, shorter than %1.</source>
        <extracomment>%1 is the acceptance time set</extracomment>
        <translation>Akzeptanzzeit: ignoriert, kürzer als %1.</translation>
    </message>
    <message>
        <source>Lock-out: taken.</source>
        <translation>Sperrzeit: angenommen.</translation>
    </message>
    <message>
        <source>Lock-out: ignored, within %1 of a program starting.</source>
        <extracomment>%1 is the lock-out time set</extracomment>
        <translation>Sperrzeit: ignoriert, innerhalb von %1 nach einem Programmstart.</translation>
    </message>
    <message>
        <source>Switch down...</source>
        <translation>Taster gedrückt ...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One press tried: %1 is the key or button pressed, %2 what became of the press</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TilePictures</name>
    <message>
        <source>the picture is damaged</source>
        <translation>das Bild ist beschädigt</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height</extracomment>
        <translation>das Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>A picture no longer wanted, whose decoding stopped</extracomment>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>TimingBar</name>
    <message>
        <source>Time running</source>
        <translation>Ablaufende Zeit</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 could not be read (%2), so Tilemate uses its defaults.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be read.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden (%2), daher verwendet Tilemate die Standardwerte.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1
(%2)
Check that this folder exists and that you may write to it; the settings shown have not been saved.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be written.</extracomment>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden
(%2)
Prüfen Sie, ob dieser Ordner existiert und ob Sie darin schreiben dürfen; die angezeigten Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <extracomment>Why the settings could not be saved.</extracomment>
        <translation>der Ordner dafür konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>XcbSwitchWatch</name>
    <message>
        <source>There is no X11 display to watch the switch on.</source>
        <translation>Es gibt keine X11-Anzeige, auf der der Taster beobachtet werden kann.</translation>
    </message>
    <message>
        <source>The X11 display has no XInput 2, which watching the switch needs.</source>
        <translation>Die X11-Anzeige bietet kein XInput 2, das zum Beobachten des Tasters nötig ist.</translation>
    </message>
    <message>
        <source>The connection to the X11 display was lost.</source>
        <translation>Die Verbindung zur X11-Anzeige ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>XcbWindowControl</name>
    <message>
        <source>There is no X11 display whose windows could be brought forward.</source>
        <translation>Es gibt keine X11-Anzeige, deren Fenster in den Vordergrund geholt werden könnten.</translation>
    </message>
</context>
</TS>
