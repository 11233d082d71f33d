<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AuditoryCues</name>
    <message>
        <source>Nothing to play</source>
        <extracomment>The editor&apos;s test of a page with no wave file, phonetic spelling or name</extracomment>
        <translation>Rien à écouter</translation>
    </message>
</context>
<context>
    <name>BullseyeMenu</name>
    <message>
        <source>Drop a picture, a program&apos;s launcher or a wave file here, or press to choose one</source>
        <translation>Déposez ici une image, le lanceur d&apos;un programme ou un fichier son, ou appuyez pour en choisir un</translation>
    </message>
    <message>
        <source>Choose a file for this page</source>
        <translation>Choisir un fichier pour cette page</translation>
    </message>
    <message>
        <source>Choose a Picture…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Choose a Program…</source>
        <translation>Choisir un programme…</translation>
    </message>
    <message>
        <source>Choose a Sound…</source>
        <translation>Choisir un son…</translation>
    </message>
    <message>
        <source>Choose a Desktop File…</source>
        <translation>Choisir un fichier de bureau…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A switch-accessible launcher desktop.</source>
        <translation>Un bureau de lancement accessible par contacteur.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Start straight into the run of the desktop FILE: a bare name is looked up in the program folder, a path is used as given.</source>
        <extracomment>The help of the --run option; FILE is its value&apos;s name, translated alike</extracomment>
        <translation>Lance directement le bureau FICHIER&#xa0;: un nom seul est cherché dans le dossier du programme, un chemin est pris tel quel.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the --run option&apos;s value in the help: --run &lt;FILE&gt;</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The desktop file to run has no name.</source>
        <translation>Le fichier de bureau à lancer n&apos;a pas de nom.</translation>
    </message>
</context>
<context>
    <name>DesktopFileReader</name>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The entry will not be able to launch a program</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>Le fichier raccourci %1 est introuvable pour l&apos;entrée %2
 L&apos;entrée ne pourra pas lancer de programme</translation>
    </message>
    <message>
        <source>The Graphic File %1 was not found for entry %2
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>Le fichier image %1 est introuvable pour l&apos;entrée %2
 L&apos;image sera remplacée par un damier</translation>
    </message>
    <message>
        <source>The Wave File %1 was not found for entry %2
 The wave file for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing sound, %2 the name of the entry.</extracomment>
        <translation>Le fichier son %1 est introuvable pour l&apos;entrée %2
 Le fichier son de cette entrée a été réinitialisé</translation>
    </message>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The shortcut for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>Le fichier raccourci %1 est introuvable pour l&apos;entrée %2
 Le raccourci de cette entrée a été réinitialisé</translation>
    </message>
    <message>
        <source>The Graphic file %1 was not found for entry %2
 The graphic file for this entry was set no graphic</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>Le fichier image %1 est introuvable pour l&apos;entrée %2
 Le fichier image de cette entrée a été remplacé par «&#xa0;pas d&apos;image&#xa0;»</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be opened:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be opened.</extracomment>
        <translation>Le fichier de bureau %1 n&apos;a pas pu être ouvert&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a desktop file.</source>
        <translation>Le fichier %1 est trop gros pour être un fichier de bureau.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: it ends before its seven settings.</source>
        <translation>Le fichier de bureau %1 est endommagé&#xa0;: il s&apos;arrête avant ses sept réglages.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number but holds &quot;%3&quot;.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number, %3 what that line holds.</extracomment>
        <translation>Le fichier de bureau %1 est endommagé&#xa0;: la ligne %2 devrait contenir un nombre mais contient «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number.</extracomment>
        <translation>Le fichier de bureau %1 est endommagé&#xa0;: la ligne %2 devrait contenir un nombre.</translation>
    </message>
    <message>
        <source>scan type</source>
        <translation>type de défilement</translation>
    </message>
    <message>
        <source>scan key</source>
        <translation>touche de défilement</translation>
    </message>
    <message>
        <source>scanning rate</source>
        <translation>intervalle de défilement</translation>
    </message>
    <message>
        <source>step delay</source>
        <translation>délai du pas à pas</translation>
    </message>
    <message>
        <source>caption size</source>
        <translation>taille des légendes</translation>
    </message>
    <message>
        <source>highlight colour</source>
        <translation>couleur de surbrillance</translation>
    </message>
    <message>
        <source>speech mode</source>
        <translation>mode de parole</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <extracomment>A scan type.</extracomment>
        <translation>Sélection directe par clic de souris ou écran tactile</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A highlight colour.</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <extracomment>A speech mode.</extracomment>
        <translation>Synthèse vocale quand il n&apos;y a pas de fichier son</translation>
    </message>
    <message>
        <source>%1 %2 seconds (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 secondes (de %3 à %4)&#xa0;: on utilise %5</translation>
    </message>
    <message>
        <source>%1 %2 (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 (de %3 à %4)&#xa0;: on utilise %5</translation>
    </message>
    <message>
        <source>Some settings of the desktop file %1 are out of range:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 the settings out of range, one a line.</extracomment>
        <translation>Certains réglages du fichier de bureau %1 sont hors limites&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The desktop file %1 ends in the middle of its entry &quot;%2&quot;; the lines missing from that entry were left empty.</source>
        <extracomment>%1 is the name of the desktop file, %2 the name of its last entry.</extracomment>
        <translation>Le fichier de bureau %1 s&apos;arrête au milieu de son entrée «&#xa0;%2&#xa0;»&#xa0;; les lignes qui manquent à cette entrée ont été laissées vides.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds %2 entries; only the first %3 are used.</source>
        <extracomment>%1 is the name of the desktop file, %2 how many entries it holds, %3 how many can be used.</extracomment>
        <translation>Le fichier de bureau %1 contient %2 entrées&#xa0;; seules les %3 premières sont utilisées.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds no entries, so there is nothing to run.</source>
        <translation>Le fichier de bureau %1 ne contient aucune entrée&#xa0;: il n&apos;y a rien à lancer.</translation>
    </message>
</context>
<context>
    <name>DesktopFileWriter</name>
    <message>
        <source>The desktop file cannot be saved: the shortcut of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Le fichier de bureau ne peut pas être enregistré&#xa0;: le raccourci de l&apos;entrée %1 désigne un fichier dont le nom contient un saut de ligne, ce qu&apos;un fichier de bureau ne peut pas conserver.
Effacez ce raccourci et choisissez un fichier dont le nom ne contient pas de saut de ligne.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the graphic file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Le fichier de bureau ne peut pas être enregistré&#xa0;: le fichier image de l&apos;entrée %1 a un nom qui contient un saut de ligne, ce qu&apos;un fichier de bureau ne peut pas conserver.
Effacez ce fichier image et choisissez un fichier dont le nom ne contient pas de saut de ligne.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the wave file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Le fichier de bureau ne peut pas être enregistré&#xa0;: le fichier son de l&apos;entrée %1 a un nom qui contient un saut de ligne, ce qu&apos;un fichier de bureau ne peut pas conserver.
Effacez ce fichier son et choisissez un fichier dont le nom ne contient pas de saut de ligne.</translation>
    </message>
    <message>
        <source>File must contain at least two entries</source>
        <translation>Le fichier doit contenir au moins deux entrées</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be saved:
%2
Nothing was changed on disk.</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be written.</extracomment>
        <translation>Le fichier de bureau %1 n&apos;a pas pu être enregistré&#xa0;:
%2
Rien n&apos;a été modifié sur le disque.</translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd, or .wav can be dropped here</source>
        <translation>Seuls les fichiers portant l&apos;extension .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd ou .wav peuvent être déposés ici</translation>
    </message>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd, or .wav can be dropped here</source>
        <translation>Seuls les fichiers portant l&apos;extension .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd ou .wav peuvent être déposés ici</translation>
    </message>
    <message>
        <source>The name of the dropped file holds a line break, which a desktop file cannot keep.
Rename the file without the line break and drop it again.</source>
        <translation>Le nom du fichier déposé contient un saut de ligne, qu&apos;un fichier de bureau ne peut pas conserver.
Renommez le fichier sans ce saut de ligne et déposez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>EditorMode</name>
    <message>
        <source>Move Entry Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Entry Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Clear Entry</source>
        <translation>Effacer l&apos;entrée</translation>
    </message>
    <message>
        <source> Other Options</source>
        <extracomment>A button that wraps onto two lines; the leading blank is ignored.</extracomment>
        <translation> Autres options</translation>
    </message>
    <message>
        <source>  Scan Settings</source>
        <extracomment>A button that wraps onto two lines; the leading blanks are ignored.</extracomment>
        <translation>  Réglages du défilement</translation>
    </message>
    <message>
        <source>Entry Scrollbar</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>The Graphic file %1 could not be read for entry %2 (%3)
 The preview stays empty; the run screen will show a checkerboard in its place</source>
        <translation>Le fichier image %1 n&apos;a pas pu être lu pour l&apos;entrée %2 (%3)
 L&apos;aperçu reste vide&#xa0;; l&apos;écran d&apos;utilisation affichera un damier à la place</translation>
    </message>
    <message>
        <source>This entry is already at the top</source>
        <translation>Cette entrée est déjà tout en haut</translation>
    </message>
    <message>
        <source>This entry is already at the bottom</source>
        <translation>Cette entrée est déjà tout en bas</translation>
    </message>
    <message>
        <source>No files were found to open</source>
        <translation>Aucun fichier à ouvrir n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to open</source>
        <translation>Veuillez choisir un fichier de bureau à ouvrir</translation>
    </message>
    <message>
        <source>The desktop file %1 has been changed since you opened it. Replace it?</source>
        <extracomment>%1 is the desktop file&apos;s name.</extracomment>
        <translation>Le fichier de bureau %1 a été modifié depuis que vous l&apos;avez ouvert. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>No desktop files were found</source>
        <translation>Aucun fichier de bureau n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to delete</source>
        <translation>Veuillez choisir un fichier de bureau à supprimer</translation>
    </message>
    <message>
        <source>File %1 deleted</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Fichier %1 supprimé</translation>
    </message>
    <message>
        <source>File %1 was not deleted:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier %1 n&apos;a pas été supprimé&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>EntryPage</name>
    <message>
        <source>Drag &amp; Drop Here ---&gt;</source>
        <extracomment>Beside the drop target; the arrow points right, at it.</extracomment>
        <translation>Glissez-déposez ici ---&gt;</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Déposez les fichiers ici</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shortcut to Launch</source>
        <translation>Raccourci à lancer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on shortcuts</source>
        <translation>Aide sur les raccourcis</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Beside a section&apos;s title: the section must be filled in.</extracomment>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Shortcut Filename</source>
        <translation>Nom du fichier raccourci</translation>
    </message>
    <message>
        <source>Add a Graphic</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Clear the graphic</source>
        <translation>Effacer l&apos;image</translation>
    </message>
    <message>
        <source>Help on graphics</source>
        <translation>Aide sur les images</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Beside a section&apos;s title: the section may be left empty.</extracomment>
        <translation>Optionnel</translation>
    </message>
    <message>
        <source>Paste a Graphic from the Clipboard</source>
        <translation>Coller une image du presse-papiers</translation>
    </message>
    <message>
        <source>Graphic Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Graphic Filename</source>
        <translation>Nom du fichier image</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Défilement auditif</translation>
    </message>
    <message>
        <source>Clear the wave file</source>
        <translation>Effacer le fichier son</translation>
    </message>
    <message>
        <source>Help on auditory scanning</source>
        <translation>Aide sur le défilement auditif</translation>
    </message>
    <message>
        <source>Wave Filename</source>
        <translation>Nom du fichier son</translation>
    </message>
    <message>
        <source>Click here to test auditory playback</source>
        <translation>Tester l&apos;annonce sonore</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech (optional)
--------------&gt;</source>
        <extracomment>The arrow on its own line points right, at the text box beside it.</extracomment>
        <translation>Écriture phonétique pour la synthèse vocale (facultative)
--------------&gt;</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech</source>
        <translation>Écriture phonétique pour la synthèse vocale</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>A graphic is required
If you do not want a graphic, 
then click on the No Graphic button next to the graphic preview</source>
        <translation>Une image est obligatoire
Si vous ne voulez pas d&apos;image, 
cliquez sur le bouton Pas d&apos;image à côté de l&apos;aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>A Program Name is required</source>
        <translation>Un nom de programme est obligatoire</translation>
    </message>
    <message>
        <source>A shortcut is required</source>
        <translation>Un raccourci est obligatoire</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The editor&apos;s page counter: %1 is the page shown, %2 the number of pages (&quot;3 of 20&quot;).</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not an ordinary file</source>
        <extracomment>Why a file cannot be used: it is a device, a pipe or the like.</extracomment>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a file cannot be used.</extracomment>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>Only %1 of its %2 bytes could be written: the disk may be full</source>
        <extracomment>Why a file could not be written: %1 and %2 are numbers of bytes.</extracomment>
        <translation>Seuls %1 de ses %2 octets ont pu être écrits&#xa0;: le disque est peut-être plein</translation>
    </message>
    <message>
        <source>It is too large (%1 bytes)</source>
        <extracomment>Why a file cannot be used: %1 is its size in bytes.</extracomment>
        <translation>Il est trop gros (%1 octets)</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>Open a Desktop File</source>
        <translation>Ouvrir un fichier de bureau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Supprimer un fichier de bureau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Fichiers de bureau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileNameRule</name>
    <message>
        <source>Filename not valid</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Filename required</source>
        <translation>Nom de fichier obligatoire</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a desktop file.
Type a name without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé pour un fichier de bureau.
Tapez un nom sans aucun de ces caractères&#xa0;: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; starts with a dot, which would hide the desktop file from every list.
Type a name that does not start with a dot.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» commence par un point, ce qui cacherait le fichier de bureau de toutes les listes.
Tapez un nom qui ne commence pas par un point.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open a Desktop File</source>
        <translation>Ouvrir un fichier de bureau</translation>
    </message>
    <message>
        <source>Save a Desktop File</source>
        <translation>Enregistrer un fichier de bureau</translation>
    </message>
    <message>
        <source>Create a new Desktop File</source>
        <translation>Créer un nouveau fichier de bureau</translation>
    </message>
    <message>
        <source>Run a Desktop File</source>
        <translation>Lancer un fichier de bureau</translation>
    </message>
    <message>
        <source>Create / Delete / Modify a Desktop File</source>
        <translation>Créer / Supprimer / Modifier un fichier de bureau</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Supprimer un fichier de bureau</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Tester la synthèse vocale</translation>
    </message>
    <message>
        <source>Install Synthesized Speech</source>
        <translation>Installer la synthèse vocale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Réglages du contacteur et de l&apos;affichage</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Show Credits</source>
        <translation>Afficher les crédits</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s item that opens the window about Tilemate</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show User Guide</source>
        <translation>Afficher le guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>1 of %1</source>
        <extracomment>The editor&apos;s page counter on its first page; %1 is the number of pages</extracomment>
        <translation>1 sur %1</translation>
    </message>
    <message>
        <source>Warning: You are about to lose the changes that you made.
Click Yes to proceed anyway or Click No to go back</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the message box&apos;s buttons, as Qt names them in your language</extracomment>
        <translation>Attention&#xa0;: vous allez perdre les modifications que vous avez faites.
Cliquez sur Oui pour continuer quand même ou sur Non pour revenir en arrière</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <translation>Attention - Modifications non enregistrées</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>About</source>
        <extracomment>The title of the window about Tilemate</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The Tilemate Project: Tilemate</source>
        <translation>Le projet Tilemate&#xa0;: Tilemate</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Free software: GPL 3 or later</source>
        <translation>Logiciel libre&#xa0;: GPL 3 ou version ultérieure</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Les contributeurs de Tilemate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FormCredits</name>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Reviewers</source>
        <translation>Relecture</translation>
    </message>
    <message>
        <source>The carers who build the desktops</source>
        <translation>Les aidants qui construisent les bureaux</translation>
    </message>
    <message>
        <source>The teachers who try them in class</source>
        <translation>Les enseignants qui les essaient en classe</translation>
    </message>
    <message>
        <source>The switch users who tell us what works</source>
        <translation>Les utilisateurs de contacteurs qui nous disent ce qui marche</translation>
    </message>
    <message>
        <source>Everyone who reports a problem</source>
        <translation>Toutes celles et ceux qui signalent un problème</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Les contributeurs de Tilemate</translation>
    </message>
    <message>
        <source>Technical Asssistance</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Thank you to the people behind Qt, libsndfile, SDL, eSpeak NG and GLib, on whose work Tilemate is built.</source>
        <translation>Merci aux personnes qui font Qt, libsndfile, SDL, eSpeak NG et GLib&#xa0;: Tilemate est construit sur leur travail.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FormSettings</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tilemate.</source>
        <translation>Une nouvelle langue s&apos;applique au prochain démarrage de Tilemate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme sur l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Follow the language: %1</source>
        <translation>Selon la langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Réglages du contacteur et de l&apos;affichage</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Contacteur</translation>
    </message>
    <message>
        <source> ms</source>
        <extracomment>Shown after the number in a box of milliseconds; the space before it is kept</extracomment>
        <translation> ms</translation>
    </message>
    <message>
        <source>0 ms: counts at once</source>
        <translation>0 ms&#xa0;: compte aussitôt</translation>
    </message>
    <message>
        <source>Acceptance time: a press counts once held this long, in milliseconds</source>
        <translation>Temps d&apos;acceptation&#xa0;: un appui compte une fois maintenu aussi longtemps, en millisecondes</translation>
    </message>
    <message>
        <source>0 ms: no pause</source>
        <translation>0 ms&#xa0;: pas de pause</translation>
    </message>
    <message>
        <source>Lock-out: after a program starts, ignore the switch this long, in milliseconds</source>
        <translation>Blocage&#xa0;: après le lancement d&apos;un programme, ignorer le contacteur aussi longtemps, en millisecondes</translation>
    </message>
    <message>
        <source> rounds</source>
        <translation> tours</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Timed scanning pauses after this many rounds without a press</source>
        <translation>Le défilement automatique fait une pause après ce nombre de tours sans appui</translation>
    </message>
    <message>
        <source>&amp;Hold the switch at least</source>
        <translation>&amp;Maintenir le contacteur au moins</translation>
    </message>
    <message>
        <source>After a program starts, &amp;ignore the switch for</source>
        <translation>Après le lancement d&apos;un programme, &amp;ignorer le contacteur pendant</translation>
    </message>
    <message>
        <source>Timed scanning &amp;pauses after</source>
        <translation>Le défilement automatique fait une pa&amp;use après</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Scan by ro&amp;ws, then tiles</source>
        <translation>Défiler par lig&amp;nes, puis par cases</translation>
    </message>
    <message>
        <source>One-switch scanning w&amp;aits for a first press</source>
        <translation>Le défilement à 1 contacteur &amp;attend un premier appui</translation>
    </message>
    <message>
        <source>Run screen</source>
        <translation>Écran d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Lock the run screen</source>
        <translation>&amp;Verrouiller l&apos;écran d&apos;utilisation</translation>
    </message>
    <message>
        <source>A locked run fills the screen, has no menu bar and cannot be closed. To leave it, hold Esc for 3 seconds.</source>
        <translation>Un écran d&apos;utilisation verrouillé occupe tout l&apos;écran, n&apos;a pas de barre de menus et ne peut pas être fermé. Pour en sortir, maintenez Échap enfoncée pendant 3 secondes.</translation>
    </message>
    <message>
        <source>Highlight and pictures</source>
        <translation>Surbrillance et images</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>none</source>
        <comment>highlight border of width 0</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Width of a border in the highlight colour, in pixels</source>
        <translation>Largeur de la bordure de surbrillance, en pixels</translation>
    </message>
    <message>
        <source>&amp;Darken the tiles that are not highlighted</source>
        <translation>A&amp;ssombrir les cases qui ne sont pas en surbrillance</translation>
    </message>
    <message>
        <source>&amp;Enlarge pictures to fill their tiles</source>
        <translation>A&amp;grandir les images pour remplir leur case</translation>
    </message>
    <message>
        <source>Run desktops &amp;full screen (the menu bar stays)</source>
        <translation>Afficher les bureaux en &amp;plein écran (la barre de menus reste)</translation>
    </message>
    <message>
        <source>Show the time ru&amp;nning</source>
        <translation>Montrer le temps &amp;qui s&apos;écoule</translation>
    </message>
    <message>
        <source>F&amp;lash the tile when its program starts</source>
        <translation>Faire &amp;clignoter la case au lancement de son programme</translation>
    </message>
    <message>
        <source>Highlight &amp;border</source>
        <translation>&amp;Bordure de surbrillance</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> mots par minute</translation>
    </message>
    <message>
        <source>Speaking rate in words a minute</source>
        <translation>Débit de parole en mots par minute</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume en pourcentage</translation>
    </message>
    <message>
        <source>Read prompts and messa&amp;ges aloud</source>
        <translation>Lire à voix haute les consignes et les m&amp;essages</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Test the voice</source>
        <translation>Tester la voix</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>Voi&amp;x</translation>
    </message>
    <message>
        <source>Speaking &amp;rate</source>
        <translation>&amp;Débit de parole</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>V&amp;olume</translation>
    </message>
    <message>
        <source>Coming back from a program</source>
        <translation>Retour depuis un programme</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Come back from a program by holding the switch this long, in milliseconds</source>
        <translation>Revenir d&apos;un programme en maintenant le contacteur aussi longtemps, en millisecondes</translation>
    </message>
    <message>
        <source>Close the program &amp;when coming back</source>
        <translation>&amp;Fermer le programme au retour</translation>
    </message>
    <message>
        <source>&amp;Come back by holding the switch for</source>
        <translation>&amp;Revenir en maintenant le contacteur pendant</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start this desktop file when I log in</source>
        <translation>Lancer ce fichier de bureau quand j&apos;ouvre ma session</translation>
    </message>
    <message>
        <source>&amp;Start this desktop file when I log in</source>
        <translation>Lancer ce fichier de bureau quand &amp;j&apos;ouvre ma session</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Some values in %1 could not be used as they stood and are shown with their nearest allowed value or their default: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the names of the settings, separated by commas</extracomment>
        <translation>Certaines valeurs de %1 n&apos;ont pas pu être utilisées telles quelles et sont affichées avec la valeur permise la plus proche ou leur valeur par défaut&#xa0;: %2.</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the voice being tried</extracomment>
        <translation>ceci est un test</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed on this computer, so Tilemate speaks with %2. Choose a voice and save to change it.</source>
        <extracomment>%1 is the voice the settings file names, %2 the voice spoken with in its place</extracomment>
        <translation>La voix «&#xa0;%1&#xa0;» n&apos;est pas installée sur cet ordinateur&#xa0;: Tilemate parle donc avec la voix %2. Choisissez une voix et enregistrez pour la changer.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no desktop file started at login</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>(custom)</source>
        <extracomment>The login choice when the autostart entry starts something else than a desktop file</extracomment>
        <translation>(personnalisé)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A desktop file started at login that is no longer there; %1 is its path</extracomment>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>%1
The other settings have been saved.</source>
        <extracomment>%1 says why the login choice could not be saved</extracomment>
        <translation>%1
Les autres réglages ont été enregistrés.</translation>
    </message>
</context>
<context>
    <name>FormSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Microsoft Text-To-Speech</source>
        <extracomment>The name of a speech engine</extracomment>
        <translation>Microsoft Text-To-Speech</translation>
    </message>
    <message>
        <source>Important:  Please read these instructions carefully before installing</source>
        <translation>Important&#xa0;: veuillez lire attentivement ces instructions avant l&apos;installation</translation>
    </message>
    <message>
        <source>If your computer is not outputting synthesized speech, then chances are Microsoft&apos;s Text-to-Speech engine wasn&apos;t installed on your computer.  It comes installed with Windows 2000 but may not come with other operating systems.  The installation is broken down into two steps. To install Microsoft&apos;s Text-to-Speech engine,  Click on the button in &quot;Step One&quot; and wait for it to totally finish before clicking on the button for &quot;Step Two.&quot;  If the installation tells you that you will be overwriting a file that is newer, then click on the option NOT to overwrite the file.</source>
        <translation>Si votre ordinateur ne produit pas de synthèse vocale, c&apos;est sans doute que le moteur de synthèse vocale de Microsoft n&apos;y est pas installé. Il est fourni avec Windows 2000, mais pas forcément avec les autres systèmes. L&apos;installation se fait en deux étapes. Pour installer le moteur de synthèse vocale de Microsoft, cliquez sur le bouton de l&apos;«&#xa0;Étape 1&#xa0;» et attendez que tout soit terminé avant de cliquer sur le bouton de l&apos;«&#xa0;Étape 2&#xa0;». Si l&apos;installation vous prévient que vous allez remplacer un fichier plus récent, choisissez de NE PAS remplacer ce fichier.</translation>
    </message>
    <message>
        <source>Step One:  Install spchapi.exe</source>
        <translation>Étape 1&#xa0;: installer spchapi.exe</translation>
    </message>
    <message>
        <source>Install spchapi.exe</source>
        <translation>Installer spchapi.exe</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step One then restart the computer, come back to this screen and continue with Step Two.</source>
        <translation>Si l&apos;on vous demande de redémarrer l&apos;ordinateur après l&apos;étape 1, redémarrez-le, revenez à cet écran et passez à l&apos;étape 2.</translation>
    </message>
    <message>
        <source>Step Two:  Install tv_enua.exe</source>
        <translation>Étape 2&#xa0;: installer tv_enua.exe</translation>
    </message>
    <message>
        <source>Install tv_enua.exe</source>
        <translation>Installer tv_enua.exe</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step Two then restart the computer. After the computer is restarted, from the pulldown menu, click on &quot;Speech&quot; and then click on &quot;Test Synthesized Speech&quot; to make sure the the installation of Microsoft&apos;s Text-to-Speech was successful.</source>
        <extracomment>&quot;Speech&quot; and &quot;Test Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>Si l&apos;on vous demande de redémarrer l&apos;ordinateur après l&apos;étape 2, redémarrez-le. Une fois l&apos;ordinateur redémarré, cliquez dans le menu déroulant sur «&#xa0;Parole&#xa0;» puis sur «&#xa0;Tester la synthèse vocale&#xa0;» pour vérifier que la synthèse vocale de Microsoft est bien installée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error Running spchapi.exe</source>
        <translation>Erreur au lancement de spchapi.exe</translation>
    </message>
    <message>
        <source>Error Running tv_enua.exe</source>
        <translation>Erreur au lancement de tv_enua.exe</translation>
    </message>
</context>
<context>
    <name>FormTestSpeech</name>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Tester la synthèse vocale</translation>
    </message>
    <message>
        <source>Click the &quot;Test&quot; button.</source>
        <extracomment>&quot;Test&quot; is the button below, as translated</extracomment>
        <translation>Cliquez sur le bouton «&#xa0;Tester&#xa0;».</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>If you do not hear the computer say the words &quot;This is a test&quot;, then do the following:</source>
        <extracomment>&quot;This is a test&quot; is what the Test button says, as translated</extracomment>
        <translation>Si vous n&apos;entendez pas l&apos;ordinateur dire «&#xa0;Ceci est un test&#xa0;», faites ceci&#xa0;:</translation>
    </message>
    <message>
        <source>From the pulldown menu, click on Speech and then click on &quot;Install Synthesized Speech&quot;</source>
        <extracomment>&quot;Speech&quot; and &quot;Install Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>Dans le menu déroulant, cliquez sur Parole puis sur «&#xa0;Installer la synthèse vocale&#xa0;»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the Test button</extracomment>
        <translation>ceci est un test</translation>
    </message>
</context>
<context>
    <name>GioShell</name>
    <message>
        <source>No application is set to open this file</source>
        <translation>Aucune application n&apos;est choisie pour ouvrir ce fichier</translation>
    </message>
    <message>
        <source>The launcher names no Type</source>
        <extracomment>&quot;Type&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Le lanceur n&apos;indique aucun Type</translation>
    </message>
    <message>
        <source>The launcher is of type %1, not an application</source>
        <extracomment>%1 is the type the launcher names (&quot;Link&quot;, &quot;Directory&quot;).</extracomment>
        <translation>Le lanceur est de type %1, ce n&apos;est pas une application</translation>
    </message>
    <message>
        <source>The program %1 is not installed</source>
        <extracomment>%1 is the name of the program.</extracomment>
        <translation>Le programme %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>The launcher has no Exec line</source>
        <extracomment>&quot;Exec&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Le lanceur n&apos;a pas de ligne Exec</translation>
    </message>
    <message>
        <source>The launcher cannot be started</source>
        <translation>Le lanceur ne peut pas être démarré</translation>
    </message>
    <message>
        <source>The launcher cannot be read</source>
        <translation>Le lanceur ne peut pas être lu</translation>
    </message>
    <message>
        <source>The launcher has no [Desktop Entry] section</source>
        <extracomment>&quot;[Desktop Entry]&quot; is the heading of a .desktop launcher; keep it as it is.</extracomment>
        <translation>Le lanceur n&apos;a pas de section [Desktop Entry]</translation>
    </message>
    <message>
        <source>The link launcher has no URL</source>
        <translation>Le lanceur de lien n&apos;a pas d&apos;URL</translation>
    </message>
    <message>
        <source>The program cannot be started</source>
        <translation>Le programme ne peut pas être démarré</translation>
    </message>
    <message>
        <source>No file was named</source>
        <translation>Aucun fichier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>GioTrash</name>
    <message>
        <source>The file could not be moved to the trash</source>
        <translation>Le fichier n&apos;a pas pu être placé dans la corbeille</translation>
    </message>
</context>
<context>
    <name>HelpPanels</name>
    <message>
        <source>Shortcut Help</source>
        <translation>Aide sur les raccourcis</translation>
    </message>
    <message>
        <source>Graphics Help</source>
        <translation>Aide sur les images</translation>
    </message>
    <message>
        <source>Auditory Scanning Help</source>
        <translation>Aide sur le défilement auditif</translation>
    </message>
    <message>
        <source>Adding Programs to your Desktop File</source>
        <translation>Ajouter des programmes à votre fichier de bureau</translation>
    </message>
    <message>
        <source>Make sure that each program that you wish to add has a shortcut.  The shortcut should reside on your current desktop or in a folder. For information on creating shortcuts, click on Start-Help within Windows and look up the procedures for creating a shortcut.</source>
        <translation>Vérifiez que chaque programme que vous voulez ajouter a un raccourci. Le raccourci doit se trouver sur votre bureau actuel ou dans un dossier. Pour savoir comment créer un raccourci, cliquez sur Démarrer &gt; Aide dans Windows et cherchez la marche à suivre pour créer un raccourci.</translation>
    </message>
    <message>
        <source>Next, drag and drop the shortcut onto the target.  The information about the shortcut will appear in the &quot;Shortcut to Launch&quot; section.</source>
        <translation>Ensuite, glissez-déposez le raccourci sur la cible. Les informations sur le raccourci apparaîtront dans la partie «&#xa0;Raccourci à lancer&#xa0;».</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Adding Graphics</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>The easiest way to create a graphic is to pull up the web site of the manufacturer of the program and find a picture that would best represent the program.  Right click on the picture and select &quot;Copy.&quot;  This copies the picture to the clipboard.  Click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>Le plus simple pour obtenir une image est d&apos;ouvrir le site web de l&apos;éditeur du programme et d&apos;y trouver une image qui représente bien le programme. Faites un clic droit sur l&apos;image et choisissez «&#xa0;Copier&#xa0;». L&apos;image est alors copiée dans le presse-papiers. Cliquez sur le bouton «&#xa0;Coller une image du presse-papiers&#xa0;» dans la partie «&#xa0;Ajouter une image&#xa0;» et enregistrez l&apos;image.</translation>
    </message>
    <message>
        <source>Another easy way to capture a graphic is to actually run the program that you plan to add and when a screen appears that is a good representation of the program, press the &quot;Alt-Print Screen&quot; keys at the same time.  This captures what is on the screen to the clipboard.  Next click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>Autre moyen simple&#xa0;: lancez le programme que vous voulez ajouter et, quand un écran qui le représente bien apparaît, appuyez en même temps sur les touches «&#xa0;Alt&#xa0;» et «&#xa0;Impr écran&#xa0;». Ce qui est à l&apos;écran est alors copié dans le presse-papiers. Cliquez ensuite sur le bouton «&#xa0;Coller une image du presse-papiers&#xa0;» dans la partie «&#xa0;Ajouter une image&#xa0;» et enregistrez l&apos;image.</translation>
    </message>
    <message>
        <source>The other way to add a graphic is to open up a folder where a graphic already exists using &quot;My Computer&quot; and then drag and drop the filename of the graphic onto the target.</source>
        <translation>Vous pouvez aussi ouvrir, avec le «&#xa0;Poste de travail&#xa0;», un dossier où se trouve déjà une image, puis glisser-déposer le nom du fichier image sur la cible.</translation>
    </message>
    <message>
        <source>Tilemate gives you the option of using auditory scanning with either a pre-recorded wave file or computer synthesized speech.</source>
        <translation>Tilemate vous permet d&apos;utiliser le défilement auditif avec un fichier son enregistré à l&apos;avance ou avec la synthèse vocale de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>In order for the program to use a wave file, open up a folder where a wave file already exists using &quot;My Computer&quot; and then drag and drop the filename of the wave file onto the target.</source>
        <translation>Pour que le programme utilise un fichier son, ouvrez avec le «&#xa0;Poste de travail&#xa0;» un dossier où se trouve déjà un fichier son, puis glissez-déposez le nom du fichier son sur la cible.</translation>
    </message>
    <message>
        <source>If you would like Tilemate to use computer synthesized speech, make sure the option &quot;Synthesize Speech when there isn&apos;t a wave file&quot; is selected from the &quot;Other options&quot; button.</source>
        <translation>Si vous voulez que Tilemate utilise la synthèse vocale de l&apos;ordinateur, vérifiez que l&apos;option «&#xa0;Synthèse vocale quand il n&apos;y a pas de fichier son&#xa0;» est choisie sous le bouton «&#xa0;Autres options&#xa0;».</translation>
    </message>
    <message>
        <source>When synthesized speech is chosen, the computer annunciates the Program Name.  You can optionally enter a phonetic spelling in the box found in the &quot;Auditory Scanning&quot; section.  Tilemate will use this entry first if it is populated.</source>
        <translation>Quand la synthèse vocale est choisie, l&apos;ordinateur prononce le nom du programme. Vous pouvez aussi taper une écriture phonétique dans la case de la partie «&#xa0;Défilement auditif&#xa0;». Si elle est remplie, Tilemate l&apos;utilise en priorité.</translation>
    </message>
    <message>
        <source>Click on the &quot;Test Auditory Playback&quot; button to test playback of either the wave file or synthesized speech.  If Synthesized Speech isn&apos;t working, Click on &quot;Speech&quot; from the pull-down menu and then select &quot;Install Synthesized Speech.&quot;  You will be given instructions on how to install Microsoft&apos;s Text-to-Speech module.</source>
        <translation>Cliquez sur le bouton «&#xa0;Tester l&apos;annonce sonore&#xa0;» pour écouter le fichier son ou la synthèse vocale. Si la synthèse vocale ne fonctionne pas, cliquez sur «&#xa0;Parole&#xa0;» dans le menu déroulant, puis choisissez «&#xa0;Installer la synthèse vocale&#xa0;». Vous y trouverez comment installer le module de synthèse vocale de Microsoft.</translation>
    </message>
</context>
<context>
    <name>InfoMenu</name>
    <message>
        <source>The user guide could not be opened.
It is the file %1
Open it with a web browser to read it.</source>
        <extracomment>%1 is the user guide&apos;s path</extracomment>
        <translation>Le guide d&apos;utilisation n&apos;a pas pu être ouvert.
C&apos;est le fichier %1
Ouvrez-le avec un navigateur web pour le lire.</translation>
    </message>
    <message>
        <source>The user guide could not be opened (%1).
It is the file %2
Open it with a web browser to read it.</source>
        <extracomment>%1 says why the guide could not be opened, %2 is its path</extracomment>
        <translation>Le guide d&apos;utilisation n&apos;a pas pu être ouvert (%1).
C&apos;est le fichier %2
Ouvrez-le avec un navigateur web pour le lire.</translation>
    </message>
</context>
<context>
    <name>KeyCodeTable</name>
    <message>
        <source>Enter</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Space Key</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Left Click</source>
        <extracomment>A click of the mouse or a touch of the screen, as the scan key.</extracomment>
        <translation>Clic gauche</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Starts the desktop file %1 at login</source>
        <extracomment>The comment the desktop shows beside its entry for starting programs at login. %1 is the name of the desktop file.</extracomment>
        <translation>Lance le fichier de bureau %1 à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Tilemate could not set %1 to start at login, because it could not write %2 (%3).
Check that you may write to this folder; nothing was changed.</source>
        <extracomment>%1 is the name of the desktop file, %2 the path of the login entry, %3 why it could not be written.</extracomment>
        <translation>Tilemate n&apos;a pas pu faire démarrer %1 à l&apos;ouverture de session, car il n&apos;a pas pu écrire %2 (%3).
Vérifiez que vous pouvez écrire dans ce dossier&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <extracomment>Why the login entry could not be written.</extracomment>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Tilemate could not stop starting a desktop file at login, because it could not remove %1 (%2).
Check that you may change this folder.</source>
        <extracomment>%1 is the path of the login entry, %2 why it could not be removed.</extracomment>
        <translation>Tilemate n&apos;a pas pu arrêter le lancement d&apos;un fichier de bureau à l&apos;ouverture de session, car il n&apos;a pas pu supprimer %1 (%2).
Vérifiez que vous pouvez modifier ce dossier.</translation>
    </message>
</context>
<context>
    <name>PageChoosers</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.png *.PNG&quot;.</extracomment>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.wav *.WAV&quot;.</extracomment>
        <translation>Fichiers son (%1)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Desktop files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.swd *.SWD&quot;.</extracomment>
        <translation>Fichiers de bureau (%1)</translation>
    </message>
    <message>
        <source>Choose a Desktop File</source>
        <translation>Choisir un fichier de bureau</translation>
    </message>
    <message>
        <source>No installed programs were found</source>
        <translation>Aucun programme installé n&apos;a été trouvé</translation>
    </message>
</context>
<context>
    <name>PastePanel</name>
    <message>
        <source>The Clipboard did not contain a picture</source>
        <translation>Le presse-papiers ne contenait pas d&apos;image</translation>
    </message>
    <message>
        <source>The picture on the Clipboard is too large to paste: it is %1 × %2 pixels, and a pasted picture can have at most 8000 × 8000 (64 million pixels).
Copy a smaller picture.</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>L&apos;image du presse-papiers est trop grande pour être collée&#xa0;: elle fait %1 × %2 pixels, et une image collée peut faire au plus 8000 × 8000 (64 millions de pixels).
Copiez une image plus petite.</translation>
    </message>
    <message>
        <source>The picture on the Clipboard could not be read (%1).</source>
        <extracomment>%1 is the reason the picture reader gives.</extracomment>
        <translation>L&apos;image du presse-papiers n&apos;a pas pu être lue (%1).</translation>
    </message>
    <message>
        <source>Save a Pasted Graphic</source>
        <translation>Enregistrer une image collée</translation>
    </message>
    <message>
        <source>Enter a meaningful name for your pasted graphic without an extension or you can just use the automatically generated name.  The extenstion .bmp will be added automatically.</source>
        <translation>Tapez un nom parlant pour l&apos;image collée, sans extension, ou gardez simplement le nom proposé. L&apos;extension .bmp sera ajoutée automatiquement.</translation>
    </message>
    <message>
        <source>Name of the pasted graphic</source>
        <translation>Nom de l&apos;image collée</translation>
    </message>
    <message>
        <source>Graphic to be Saved</source>
        <translation>Image à enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <extracomment>The title of the question whether to replace a picture file of the same name.</extracomment>
        <translation>Attention - Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Warning: File already exists.
Click Yes to Continue, Click No to Cancel</source>
        <translation>Attention&#xa0;: le fichier existe déjà.
Cliquez sur Oui pour continuer, sur Non pour annuler</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2
Nothing was written.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 the reason.</extracomment>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1&#xa0;:
%2
Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a shorter name.</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé pour un fichier image.
Tapez un nom plus court.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a name that does not start with a dot, without &quot;..&quot; and without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé pour un fichier image.
Tapez un nom qui ne commence pas par un point, sans «&#xa0;..&#xa0;» et sans aucun de ces caractères&#xa0;: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Choose a Program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search programs</source>
        <translation>Rechercher des programmes</translation>
    </message>
    <message>
        <source>Installed programs</source>
        <translation>Programmes installés</translation>
    </message>
    <message>
        <source>%1 (runs in a terminal)</source>
        <extracomment>%1 is a program&apos;s name.</extracomment>
        <translation>%1 (s&apos;exécute dans un terminal)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>every name for it is taken</source>
        <extracomment>Why a program&apos;s picture could not be saved; shown inside a longer message.</extracomment>
        <translation>tous les noms possibles sont déjà pris</translation>
    </message>
    <message>
        <source>The picture for %1 could not be made: its icon &quot;%2&quot; could not be loaded.
The page keeps the checkerboard; drop or choose a picture for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 the name of its icon.</extracomment>
        <translation>L&apos;image de %1 n&apos;a pas pu être créée&#xa0;: son icône «&#xa0;%2&#xa0;» n&apos;a pas pu être chargée.
La page garde le damier&#xa0;; déposez ou choisissez une image pour elle.</translation>
    </message>
    <message>
        <source>The picture for %1 could not be saved in the program folder
%2
(%3).
The page keeps the checkerboard.</source>
        <extracomment>%1 is the program&apos;s name, %2 the program folder, %3 why the picture could not be saved.</extracomment>
        <translation>L&apos;image de %1 n&apos;a pas pu être enregistrée dans le dossier du programme
%2
(%3).
La page garde le damier.</translation>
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
        <translation>Tilemate ne peut pas écrire dans son dossier de données
%1
(%2).
Aucun fichier de bureau ne pourra y être enregistré tant que ce ne sera pas possible&#xa0;; ce qui s&apos;y trouve peut toujours être lancé.</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there.</extracomment>
        <translation>le dossier de %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1 could not be copied there: %2</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there, %2 why.</extracomment>
        <translation>%1 n&apos;a pas pu y être copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no home folder</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>il n&apos;y a pas de dossier personnel</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>il ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>RunChooser</name>
    <message>
        <source>Select a Desktop File</source>
        <translation>Choisissez un fichier de bureau</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Fichiers de bureau</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button: opens the desktop file chosen in the list to run it.</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of the file the entry starts.</extracomment>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Tilemate n&apos;a pas pu lancer %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1
(%2)</source>
        <extracomment>%1 is the name of the entry, %2 why the system could not start it.</extracomment>
        <translation>Tilemate n&apos;a pas pu lancer %1
(%2)</translation>
    </message>
</context>
<context>
    <name>RunLayout</name>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 2 switches.    The %2 scans and any other key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 the scan key.</extracomment>
        <translation>Fichier de bureau = %1    Type de défilement = Défilement pas à pas avec 2 contacteurs.    Défilement&#xa0;: %2&#xa0;; toute autre touche lancera le programme</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Timed Scanning.    Scanning Rate = %2 seconds.   Pressing any key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Fichier de bureau = %1    Type de défilement = Défilement automatique.    Intervalle de défilement = %2 secondes.   Une pression sur n&apos;importe quelle touche lancera le programme</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 1 switch.   Pressing any key will scan.    Waiting %2 seconds will run the program.</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Fichier de bureau = %1    Type de défilement = Défilement pas à pas avec 1 contacteur.   Une pression sur n&apos;importe quelle touche fait défiler.    Attendre %2 secondes lancera le programme.</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Program launched by clicking the mouse or pressing a touch screen directly on the program.  </source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Fichier de bureau = %1    Programme lancé d&apos;un clic de souris ou d&apos;un appui sur l&apos;écran tactile, directement sur le programme.  </translation>
    </message>
    <message>
        <source>Desktop Filename = %1</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Fichier de bureau = %1</translation>
    </message>
</context>
<context>
    <name>RunMode</name>
    <message>
        <source>No files were found to run</source>
        <translation>Aucun fichier à lancer n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Please choose a Scanning File</source>
        <translation>Veuillez choisir un fichier de bureau à lancer</translation>
    </message>
    <message>
        <source>The Graphic File %1 could not be read for entry %2 (%3)
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the picture, %2 the name of the entry, %3 why the picture could not be read.</extracomment>
        <translation>Le fichier image %1 n&apos;a pas pu être lu pour l&apos;entrée %2 (%3)
 L&apos;image sera remplacée par un damier</translation>
    </message>
    <message>
        <source>The checkerboard picture %1 is missing or damaged; Tilemate draws its own instead.</source>
        <extracomment>%1 is the path of the picture.</extracomment>
        <translation>L&apos;image du damier %1 est absente ou endommagée&#xa0;; Tilemate dessine la sienne à la place.</translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message>
        <source>Press the switch, click the mouse or press any key to continue</source>
        <extracomment>Shown on the panel after a program was started, and read aloud.</extracomment>
        <translation>Appuyez sur le contacteur, cliquez avec la souris ou appuyez sur une touche pour continuer</translation>
    </message>
    <message>
        <source>Scanning has paused. Press the switch to go on.</source>
        <extracomment>Shown over the run screen, and read aloud.</extracomment>
        <translation>Le défilement est en pause. Appuyez sur le contacteur pour continuer.</translation>
    </message>
    <message>
        <source>Press the switch when you are ready.</source>
        <extracomment>Shown over the run screen before scanning starts, and read aloud.</extracomment>
        <translation>Appuyez sur le contacteur quand vous voulez commencer.</translation>
    </message>
    <message>
        <source>Press the switch to close this message.</source>
        <extracomment>Read aloud after a message.</extracomment>
        <translation>Appuyez sur le contacteur pour fermer ce message.</translation>
    </message>
    <message numerus="yes">
        <source>Keep holding Esc: the run screen closes in %n second(s).</source>
        <extracomment>Shown over a locked run while the carer holds Esc; %n is the number of seconds still to hold it.</extracomment>
        <translation>
            <numerusform>Continuez à tenir Échap : l&apos;écran d&apos;utilisation se ferme dans %n seconde.</numerusform>
            <numerusform>Continuez à tenir Échap : l&apos;écran d&apos;utilisation se ferme dans %n secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Save</source>
        <extracomment>The title of the panel that saves a desktop file, and its button.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Enter a Filename to Save</source>
        <translation>Nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SdlJoystickInput</name>
    <message>
        <source>Controller</source>
        <extracomment>The name of a game controller that gives none of its own.</extracomment>
        <translation>Manette</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Coming back from a program needs an X11 session; this one cannot watch the switch while another program is in front.</source>
        <translation>Le retour depuis un programme a besoin d&apos;une session X11&#xa0;; celle-ci ne peut pas surveiller le contacteur quand un autre programme est au premier plan.</translation>
    </message>
</context>
<context>
    <name>SettingsPanels</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A slider&apos;s value from 2 to 10 seconds; 1 is &quot;1 second&quot;.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A text size: %1 is the size in points.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Scan Settings</source>
        <translation>Réglages du défilement</translation>
    </message>
    <message>
        <source>Step Scanning with 2 Switches</source>
        <translation>Défilement pas à pas avec 2 contacteurs</translation>
    </message>
    <message>
        <source>Key Emulations</source>
        <translation>Émulation de touches</translation>
    </message>
    <message>
        <source>Timed Scanning</source>
        <translation>Défilement automatique</translation>
    </message>
    <message>
        <source>Seconds between steps of timed scanning</source>
        <translation>Secondes entre deux pas du défilement automatique</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before moving to the next selection.</source>
        <translation>Placez le curseur sur le nombre de secondes que le programme attendra avant de passer au choix suivant.</translation>
    </message>
    <message>
        <source>Step Scanning with 1 Switch</source>
        <translation>Défilement pas à pas avec 1 contacteur</translation>
    </message>
    <message>
        <source>Seconds before the selected program starts</source>
        <translation>Secondes avant le lancement du programme choisi</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before the selected program is executed.</source>
        <translation>Placez le curseur sur le nombre de secondes que le programme attendra avant de lancer le programme choisi.</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <translation>Sélection directe par clic de souris ou écran tactile</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>This option defines the key that will be used to scan from one selection to the next.  Pressing any other key except for the one selected below will run the selection.</source>
        <translation>Ce réglage définit la touche qui fait passer d&apos;un choix au suivant. Une pression sur n&apos;importe quelle autre touche que celle choisie ci-dessous lance le choix.</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Caption Text Size</source>
        <translation>Taille du texte des légendes</translation>
    </message>
    <message>
        <source>Sample Text Size</source>
        <translation>Exemple de taille de texte</translation>
    </message>
    <message>
        <source>Caption text size in points</source>
        <translation>Taille du texte des légendes en points</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Move the slider to adjust size</source>
        <translation>Déplacez le curseur pour régler la taille</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Scanning Color</source>
        <translation>Couleur de surbrillance</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Défilement auditif</translation>
    </message>
    <message>
        <source>Speech with Wave Files</source>
        <translation>Parole avec fichiers son</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <translation>Synthèse vocale quand il n&apos;y a pas de fichier son</translation>
    </message>
    <message>
        <source>No Speech</source>
        <translation>Pas de parole</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of a sound file that is not there</extracomment>
        <translation>Fichier introuvable&#xa0;: %1</translation>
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
        <translation>Pavé numérique %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>A key without a name; %1 is the number the keyboard sends for it</extracomment>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic milieu</translation>
    </message>
    <message>
        <source>Mouse button %1</source>
        <extracomment>%1 is the mouse button&apos;s number</extracomment>
        <translation>Bouton de souris %1</translation>
    </message>
    <message>
        <source>Listening: press the switch.</source>
        <translation>À l&apos;écoute&#xa0;: appuyez sur le contacteur.</translation>
    </message>
    <message>
        <source>Not listening: click here or Tab to here.</source>
        <translation>Pas à l&apos;écoute&#xa0;: cliquez ici ou venez ici avec Tab.</translation>
    </message>
    <message>
        <source>Try your switch</source>
        <translation>Essayez votre contacteur</translation>
    </message>
    <message>
        <source>Press the switch or click here; each press is listed with how long it was held</source>
        <translation>Appuyez sur le contacteur ou cliquez ici&#xa0;; chaque appui est affiché avec sa durée</translation>
    </message>
    <message>
        <source>Click here, or move here with Tab and press the switch. Each press shows how long it was held, the time since the press before, and whether the times set above would take it. Tab leaves this area.</source>
        <translation>Cliquez ici, ou venez ici avec Tab, et appuyez sur le contacteur. Chaque appui indique combien de temps il a été maintenu, le temps écoulé depuis l&apos;appui précédent et si les durées réglées ci-dessus le retiendraient. Tab quitte cette zone.</translation>
    </message>
    <message>
        <source>Presses tried</source>
        <translation>Appuis essayés</translation>
    </message>
    <message>
        <source>%1, button %2 (the scan key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, bouton %2 (la touche de défilement)</translation>
    </message>
    <message>
        <source>%1, button %2 (any other key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, bouton %2 (toute autre touche)</translation>
    </message>
    <message>
        <source>Held %1, first press.</source>
        <extracomment>%1 is how long the switch was held</extracomment>
        <translation>Maintenu %1, premier appui.</translation>
    </message>
    <message>
        <source>Held %1, %2 after the press before.</source>
        <extracomment>%1 is how long the switch was held, %2 the time since the press before</extracomment>
        <translation>Maintenu %1, %2 après l&apos;appui précédent.</translation>
    </message>
    <message>
        <source>Acceptance time: taken.</source>
        <translation>Temps d&apos;acceptation&#xa0;: retenu.</translation>
    </message>
    <message>
        <source>Acceptance time: ignored, shorter than %1.</source>
        <extracomment>%1 is the acceptance time set</extracomment>
        <translation>Temps d&apos;acceptation&#xa0;: ignoré, plus court que %1.</translation>
    </message>
    <message>
        <source>Lock-out: taken.</source>
        <translation>Blocage&#xa0;: retenu.</translation>
    </message>
    <message>
        <source>Lock-out: ignored, within %1 of a program starting.</source>
        <extracomment>%1 is the lock-out time set</extracomment>
        <translation>Blocage&#xa0;: ignoré, moins de %1 après le lancement d&apos;un programme.</translation>
    </message>
    <message>
        <source>Switch down...</source>
        <translation>Contacteur enfoncé...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One press tried: %1 is the key or button pressed, %2 what became of the press</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TilePictures</name>
    <message>
        <source>the picture is damaged</source>
        <translation>l&apos;image est endommagée</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height</extracomment>
        <translation>l&apos;image est trop grande (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>A picture no longer wanted, whose decoding stopped</extracomment>
        <translation>annulé</translation>
    </message>
</context>
<context>
    <name>TimingBar</name>
    <message>
        <source>Time running</source>
        <translation>Temps qui s&apos;écoule</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 could not be read (%2), so Tilemate uses its defaults.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be read.</extracomment>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu (%2)&#xa0;: Tilemate utilise donc ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1
(%2)
Check that this folder exists and that you may write to it; the settings shown have not been saved.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be written.</extracomment>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1
(%2)
Vérifiez que ce dossier existe et que vous pouvez y écrire&#xa0;; les réglages affichés n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <extracomment>Why the settings could not be saved.</extracomment>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>XcbSwitchWatch</name>
    <message>
        <source>There is no X11 display to watch the switch on.</source>
        <translation>Il n&apos;y a pas d&apos;affichage X11 sur lequel surveiller le contacteur.</translation>
    </message>
    <message>
        <source>The X11 display has no XInput 2, which watching the switch needs.</source>
        <translation>L&apos;affichage X11 n&apos;a pas XInput 2, dont la surveillance du contacteur a besoin.</translation>
    </message>
    <message>
        <source>The connection to the X11 display was lost.</source>
        <translation>La connexion à l&apos;affichage X11 a été perdue.</translation>
    </message>
</context>
<context>
    <name>XcbWindowControl</name>
    <message>
        <source>There is no X11 display whose windows could be brought forward.</source>
        <translation>Il n&apos;y a pas d&apos;affichage X11 dont les fenêtres pourraient être ramenées au premier plan.</translation>
    </message>
</context>
</TS>
