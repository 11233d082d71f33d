<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AuditoryCues</name>
    <message>
        <source>Nothing to play</source>
        <extracomment>The editor&apos;s test of a page with no wave file, phonetic spelling or name</extracomment>
        <translation>No hay nada que reproducir</translation>
    </message>
</context>
<context>
    <name>BullseyeMenu</name>
    <message>
        <source>Drop a picture, a program&apos;s launcher or a wave file here, or press to choose one</source>
        <translation>Suelte aquí una imagen, el lanzador de un programa o un archivo WAV, o pulse aquí para elegir uno</translation>
    </message>
    <message>
        <source>Choose a file for this page</source>
        <translation>Elegir un archivo para esta página</translation>
    </message>
    <message>
        <source>Choose a Picture…</source>
        <translation>Elegir una imagen…</translation>
    </message>
    <message>
        <source>Choose a Program…</source>
        <translation>Elegir un programa…</translation>
    </message>
    <message>
        <source>Choose a Sound…</source>
        <translation>Elegir un sonido…</translation>
    </message>
    <message>
        <source>Choose a Desktop File…</source>
        <translation>Elegir un archivo de escritorio…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A switch-accessible launcher desktop.</source>
        <translation>Un escritorio lanzador accesible con pulsadores.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Start straight into the run of the desktop FILE: a bare name is looked up in the program folder, a path is used as given.</source>
        <extracomment>The help of the --run option; FILE is its value&apos;s name, translated alike</extracomment>
        <translation>Empieza directamente ejecutando el archivo de escritorio ARCHIVO: un nombre solo se busca en la carpeta del programa; una ruta se usa tal como se da.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the --run option&apos;s value in the help: --run &lt;FILE&gt;</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>The desktop file to run has no name.</source>
        <translation>El archivo de escritorio que se va a ejecutar no tiene nombre.</translation>
    </message>
</context>
<context>
    <name>DesktopFileReader</name>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The entry will not be able to launch a program</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>No se encontró el archivo de acceso directo %1 de la entrada %2
La entrada no podrá iniciar ningún programa</translation>
    </message>
    <message>
        <source>The Graphic File %1 was not found for entry %2
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>No se encontró el archivo de imagen %1 de la entrada %2
La imagen se sustituirá por una imagen a cuadros</translation>
    </message>
    <message>
        <source>The Wave File %1 was not found for entry %2
 The wave file for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing sound, %2 the name of the entry.</extracomment>
        <translation>No se encontró el archivo WAV %1 de la entrada %2
Se ha quitado el archivo WAV de esta entrada</translation>
    </message>
    <message>
        <source>The Shortcut File %1 was not found for entry %2
 The shortcut for this entry was reinitialized</source>
        <extracomment>%1 is the path of the missing file, %2 the name of the entry.</extracomment>
        <translation>No se encontró el archivo de acceso directo %1 de la entrada %2
Se ha quitado el acceso directo de esta entrada</translation>
    </message>
    <message>
        <source>The Graphic file %1 was not found for entry %2
 The graphic file for this entry was set no graphic</source>
        <extracomment>%1 is the path of the missing picture, %2 the name of the entry.</extracomment>
        <translation>No se encontró el archivo de imagen %1 de la entrada %2
Esta entrada se ha quedado sin imagen propia</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be opened:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be opened.</extracomment>
        <translation>No se pudo abrir el archivo de escritorio %1:
%2</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a desktop file.</source>
        <translation>El archivo %1 es demasiado grande para ser un archivo de escritorio.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: it ends before its seven settings.</source>
        <translation>El archivo de escritorio %1 está dañado: termina antes de sus siete valores de configuración.</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number but holds &quot;%3&quot;.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number, %3 what that line holds.</extracomment>
        <translation>El archivo de escritorio %1 está dañado: la línea %2 debería contener un número, pero contiene «%3».</translation>
    </message>
    <message>
        <source>The desktop file %1 is damaged: line %2 should hold a number.</source>
        <extracomment>%1 is the name of the desktop file, %2 a line number.</extracomment>
        <translation>El archivo de escritorio %1 está dañado: la línea %2 debería contener un número.</translation>
    </message>
    <message>
        <source>scan type</source>
        <translation>tipo de barrido</translation>
    </message>
    <message>
        <source>scan key</source>
        <translation>tecla de barrido</translation>
    </message>
    <message>
        <source>scanning rate</source>
        <translation>velocidad de barrido</translation>
    </message>
    <message>
        <source>step delay</source>
        <translation>tiempo de espera</translation>
    </message>
    <message>
        <source>caption size</source>
        <translation>tamaño de los rótulos</translation>
    </message>
    <message>
        <source>highlight colour</source>
        <translation>color del resaltado</translation>
    </message>
    <message>
        <source>speech mode</source>
        <translation>modo de voz</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <extracomment>A scan type.</extracomment>
        <translation>Selección directa con clic del ratón o pantalla táctil</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>A highlight colour.</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <extracomment>A speech mode.</extracomment>
        <translation>Voz sintetizada cuando no hay archivo WAV</translation>
    </message>
    <message>
        <source>%1 %2 seconds (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 segundos (de %3 a %4): se usa %5</translation>
    </message>
    <message>
        <source>%1 %2 (%3 to %4): %5 is used</source>
        <extracomment>A line of the out-of-range message: %1 is the setting, %2 its value, %3 to %4 the range it must lie in, %5 the value used instead.</extracomment>
        <translation>%1 %2 (de %3 a %4): se usa %5</translation>
    </message>
    <message>
        <source>Some settings of the desktop file %1 are out of range:
%2</source>
        <extracomment>%1 is the name of the desktop file, %2 the settings out of range, one a line.</extracomment>
        <translation>Algunos valores del archivo de escritorio %1 están fuera del intervalo permitido:
%2</translation>
    </message>
    <message>
        <source>The desktop file %1 ends in the middle of its entry &quot;%2&quot;; the lines missing from that entry were left empty.</source>
        <extracomment>%1 is the name of the desktop file, %2 the name of its last entry.</extracomment>
        <translation>El archivo de escritorio %1 termina en mitad de su entrada «%2»; las líneas que faltan de esa entrada se han dejado vacías.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds %2 entries; only the first %3 are used.</source>
        <extracomment>%1 is the name of the desktop file, %2 how many entries it holds, %3 how many can be used.</extracomment>
        <translation>El archivo de escritorio %1 contiene %2 entradas; solo se usan las %3 primeras.</translation>
    </message>
    <message>
        <source>The desktop file %1 holds no entries, so there is nothing to run.</source>
        <translation>El archivo de escritorio %1 no contiene ninguna entrada, así que no hay nada que ejecutar.</translation>
    </message>
</context>
<context>
    <name>DesktopFileWriter</name>
    <message>
        <source>The desktop file cannot be saved: the shortcut of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>No se puede guardar el archivo de escritorio: el nombre del archivo de acceso directo de la entrada %1 contiene un salto de línea, que un archivo de escritorio no puede almacenar.
Quítelo y elija un archivo cuyo nombre no tenga saltos de línea.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the graphic file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>No se puede guardar el archivo de escritorio: el nombre del archivo de imagen de la entrada %1 contiene un salto de línea, que un archivo de escritorio no puede almacenar.
Quítelo y elija un archivo cuyo nombre no tenga saltos de línea.</translation>
    </message>
    <message>
        <source>The desktop file cannot be saved: the wave file of the entry %1 names a file whose name holds a line break, which a desktop file cannot store.
Clear it and choose a file whose name has no line break.</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>No se puede guardar el archivo de escritorio: el nombre del archivo WAV de la entrada %1 contiene un salto de línea, que un archivo de escritorio no puede almacenar.
Quítelo y elija un archivo cuyo nombre no tenga saltos de línea.</translation>
    </message>
    <message>
        <source>File must contain at least two entries</source>
        <translation>El archivo debe contener al menos dos entradas</translation>
    </message>
    <message>
        <source>The desktop file %1 could not be saved:
%2
Nothing was changed on disk.</source>
        <extracomment>%1 is the name of the desktop file, %2 why it could not be written.</extracomment>
        <translation>No se pudo guardar el archivo de escritorio %1:
%2
No se ha cambiado nada en el disco.</translation>
    </message>
</context>
<context>
    <name>DropRule</name>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd, or .wav can be dropped here</source>
        <translation>Aquí solo se pueden soltar archivos con las extensiones .bmp, .jpg, .jpeg, .gif, .png, .lnk, .swd o .wav</translation>
    </message>
    <message>
        <source>Only files with the extensions .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd, or .wav can be dropped here</source>
        <translation>Aquí solo se pueden soltar archivos con las extensiones .bmp, .jpg, .jpeg, .gif, .png, .desktop, .swd o .wav</translation>
    </message>
    <message>
        <source>The name of the dropped file holds a line break, which a desktop file cannot keep.
Rename the file without the line break and drop it again.</source>
        <translation>El nombre del archivo soltado contiene un salto de línea, que un archivo de escritorio no puede guardar.
Cambie el nombre del archivo para quitar el salto de línea y vuelva a soltarlo.</translation>
    </message>
</context>
<context>
    <name>EditorMode</name>
    <message>
        <source>Move Entry Up</source>
        <translation>Subir entrada</translation>
    </message>
    <message>
        <source>Move Entry Down</source>
        <translation>Bajar entrada</translation>
    </message>
    <message>
        <source>Clear Entry</source>
        <translation>Vaciar entrada</translation>
    </message>
    <message>
        <source> Other Options</source>
        <extracomment>A button that wraps onto two lines; the leading blank is ignored.</extracomment>
        <translation> Otras opciones</translation>
    </message>
    <message>
        <source>  Scan Settings</source>
        <extracomment>A button that wraps onto two lines; the leading blanks are ignored.</extracomment>
        <translation>  Opciones de barrido</translation>
    </message>
    <message>
        <source>Entry Scrollbar</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>The Graphic file %1 could not be read for entry %2 (%3)
 The preview stays empty; the run screen will show a checkerboard in its place</source>
        <translation>No se pudo leer el archivo de imagen %1 de la entrada %2 (%3)
La vista previa queda vacía; la pantalla de ejecución mostrará una imagen a cuadros en su lugar</translation>
    </message>
    <message>
        <source>This entry is already at the top</source>
        <translation>Esta entrada ya es la primera</translation>
    </message>
    <message>
        <source>This entry is already at the bottom</source>
        <translation>Esta entrada ya es la última</translation>
    </message>
    <message>
        <source>No files were found to open</source>
        <translation>No se encontró ningún archivo para abrir</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to open</source>
        <translation>Elija el archivo de escritorio que desea abrir</translation>
    </message>
    <message>
        <source>The desktop file %1 has been changed since you opened it. Replace it?</source>
        <extracomment>%1 is the desktop file&apos;s name.</extracomment>
        <translation>El archivo de escritorio %1 ha cambiado desde que lo abrió. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>No desktop files were found</source>
        <translation>No se encontró ningún archivo de escritorio</translation>
    </message>
    <message>
        <source>Please choose a Desktop File to delete</source>
        <translation>Elija el archivo de escritorio que desea eliminar</translation>
    </message>
    <message>
        <source>File %1 deleted</source>
        <extracomment>%1 is the deleted file&apos;s path.</extracomment>
        <translation>Se ha eliminado el archivo %1</translation>
    </message>
    <message>
        <source>File %1 was not deleted:
%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha eliminado el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>EntryPage</name>
    <message>
        <source>Drag &amp; Drop Here ---&gt;</source>
        <extracomment>Beside the drop target; the arrow points right, at it.</extracomment>
        <translation>Arrastre y suelte aquí ---&gt;</translation>
    </message>
    <message>
        <source>Drop files here</source>
        <translation>Suelte aquí los archivos</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shortcut to Launch</source>
        <translation>Acceso directo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Quitar el acceso directo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help on shortcuts</source>
        <translation>Ayuda sobre los accesos directos</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Beside a section&apos;s title: the section must be filled in.</extracomment>
        <translation>Exigido</translation>
    </message>
    <message>
        <source>Shortcut Filename</source>
        <translation>Nombre del archivo de acceso directo</translation>
    </message>
    <message>
        <source>Add a Graphic</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Clear the graphic</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>Help on graphics</source>
        <translation>Ayuda sobre las imágenes</translation>
    </message>
    <message>
        <source>Optional</source>
        <extracomment>Beside a section&apos;s title: the section may be left empty.</extracomment>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Paste a Graphic from the Clipboard</source>
        <translation>Pegar una imagen del portapapeles</translation>
    </message>
    <message>
        <source>Graphic Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Graphic Filename</source>
        <translation>Nombre del archivo de imagen</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Barrido auditivo</translation>
    </message>
    <message>
        <source>Clear the wave file</source>
        <translation>Quitar el archivo WAV</translation>
    </message>
    <message>
        <source>Help on auditory scanning</source>
        <translation>Ayuda sobre el barrido auditivo</translation>
    </message>
    <message>
        <source>Wave Filename</source>
        <translation>Nombre del archivo WAV</translation>
    </message>
    <message>
        <source>Click here to test auditory playback</source>
        <translation>Probar la reproducción auditiva</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech (optional)
--------------&gt;</source>
        <extracomment>The arrow on its own line points right, at the text box beside it.</extracomment>
        <translation>Escritura fonética para la voz sintetizada (opcional)
--------------&gt;</translation>
    </message>
    <message>
        <source>Phonetic spelling for synthesized speech</source>
        <translation>Escritura fonética para la voz sintetizada</translation>
    </message>
</context>
<context>
    <name>EntryRules</name>
    <message>
        <source>A graphic is required
If you do not want a graphic, 
then click on the No Graphic button next to the graphic preview</source>
        <translation>Se necesita una imagen
Si no quiere ninguna imagen, 
haga clic en el botón Quitar de la sección Imagen</translation>
    </message>
    <message>
        <source>A Program Name is required</source>
        <translation>Se necesita un nombre de programa</translation>
    </message>
    <message>
        <source>A shortcut is required</source>
        <translation>Se necesita un acceso directo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The editor&apos;s page counter: %1 is the page shown, %2 the number of pages (&quot;3 of 20&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>It is not an ordinary file</source>
        <extracomment>Why a file cannot be used: it is a device, a pipe or the like.</extracomment>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <extracomment>Why a file cannot be used.</extracomment>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>Only %1 of its %2 bytes could be written: the disk may be full</source>
        <extracomment>Why a file could not be written: %1 and %2 are numbers of bytes.</extracomment>
        <translation>Solo se pudieron escribir %1 de sus %2 bytes: puede que el disco esté lleno</translation>
    </message>
    <message>
        <source>It is too large (%1 bytes)</source>
        <extracomment>Why a file cannot be used: %1 is its size in bytes.</extracomment>
        <translation>Es demasiado grande (%1 bytes)</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>Open a Desktop File</source>
        <translation>Abrir un archivo de escritorio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Eliminar un escritorio</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Archivos de escritorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileNameRule</name>
    <message>
        <source>Filename not valid</source>
        <translation>El nombre de archivo no es válido</translation>
    </message>
    <message>
        <source>Filename required</source>
        <translation>Se necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a desktop file.
Type a name without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>El nombre «%1» no se puede usar para un archivo de escritorio.
Escriba un nombre sin ninguno de estos caracteres: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; starts with a dot, which would hide the desktop file from every list.
Type a name that does not start with a dot.</source>
        <extracomment>%1 is the name typed.</extracomment>
        <translation>El nombre «%1» empieza por un punto, lo que ocultaría el archivo de escritorio en todas las listas.
Escriba un nombre que no empiece por un punto.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open a Desktop File</source>
        <translation>Abrir un archivo de escritorio</translation>
    </message>
    <message>
        <source>Save a Desktop File</source>
        <translation>Guardar un archivo de escritorio</translation>
    </message>
    <message>
        <source>Create a new Desktop File</source>
        <translation>Crear un archivo de escritorio nuevo</translation>
    </message>
    <message>
        <source>Run a Desktop File</source>
        <translation>Ejecutar un archivo de escritorio</translation>
    </message>
    <message>
        <source>Create / Delete / Modify a Desktop File</source>
        <translation>Crear / eliminar / modificar un archivo de escritorio</translation>
    </message>
    <message>
        <source>Delete a Desktop File</source>
        <translation>Eliminar un archivo de escritorio</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Probar la voz sintetizada</translation>
    </message>
    <message>
        <source>Install Synthesized Speech</source>
        <translation>Instalar la voz sintetizada</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Configuración del pulsador y de la pantalla</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Show Credits</source>
        <translation>Mostrar los créditos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The Help menu&apos;s item that opens the window about Tilemate</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show User Guide</source>
        <translation>Mostrar la guía del usuario</translation>
    </message>
    <message>
        <source>1 of %1</source>
        <extracomment>The editor&apos;s page counter on its first page; %1 is the number of pages</extracomment>
        <translation>1 de %1</translation>
    </message>
    <message>
        <source>Warning: You are about to lose the changes that you made.
Click Yes to proceed anyway or Click No to go back</source>
        <extracomment>&quot;Yes&quot; and &quot;No&quot; are the message box&apos;s buttons, as Qt names them in your language</extracomment>
        <translation>Atención: está a punto de perder los cambios que ha hecho.
Haga clic en Sí para continuar de todos modos o en No para volver</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <translation>Atención: cambios sin guardar</translation>
    </message>
</context>
<context>
    <name>FormAbout</name>
    <message>
        <source>About</source>
        <extracomment>The title of the window about Tilemate</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The Tilemate Project: Tilemate</source>
        <translation>El proyecto Tilemate: Tilemate</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Free software: GPL 3 or later</source>
        <translation>Software libre: GPL 3 o posterior</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Los colaboradores de Tilemate</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FormCredits</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Reviewers</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>The carers who build the desktops</source>
        <translation>Los cuidadores que crean los escritorios</translation>
    </message>
    <message>
        <source>The teachers who try them in class</source>
        <translation>Los docentes que los prueban en clase</translation>
    </message>
    <message>
        <source>The switch users who tell us what works</source>
        <translation>Los usuarios de pulsadores que nos cuentan qué funciona</translation>
    </message>
    <message>
        <source>Everyone who reports a problem</source>
        <translation>Todas las personas que nos avisan de un problema</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>The Tilemate contributors</source>
        <translation>Los colaboradores de Tilemate</translation>
    </message>
    <message>
        <source>Technical Asssistance</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source>Thank you to the people behind Qt, libsndfile, SDL, eSpeak NG and GLib, on whose work Tilemate is built.</source>
        <translation>Gracias a las personas que están detrás de Qt, libsndfile, SDL, eSpeak NG y GLib: Tilemate está construido sobre su trabajo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FormSettings</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tilemate.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Tilemate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>I&amp;dioma</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>Follow the language: %1</source>
        <translation>Según el idioma: %1</translation>
    </message>
    <message>
        <source>Switch and Display Settings</source>
        <translation>Configuración del pulsador y de la pantalla</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Pulsador</translation>
    </message>
    <message>
        <source> ms</source>
        <extracomment>Shown after the number in a box of milliseconds; the space before it is kept</extracomment>
        <translation> ms</translation>
    </message>
    <message>
        <source>0 ms: counts at once</source>
        <translation>0 ms: cuenta al instante</translation>
    </message>
    <message>
        <source>Acceptance time: a press counts once held this long, in milliseconds</source>
        <translation>Tiempo de aceptación: una pulsación cuenta cuando se mantiene este tiempo, en milisegundos</translation>
    </message>
    <message>
        <source>0 ms: no pause</source>
        <translation>0 ms: sin pausa</translation>
    </message>
    <message>
        <source>Lock-out: after a program starts, ignore the switch this long, in milliseconds</source>
        <translation>Pausa de seguridad: tras iniciarse un programa, ignorar el pulsador durante este tiempo, en milisegundos</translation>
    </message>
    <message>
        <source> rounds</source>
        <translation> vueltas</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Timed scanning pauses after this many rounds without a press</source>
        <translation>El barrido automático se pausa tras este número de vueltas sin pulsaciones</translation>
    </message>
    <message>
        <source>&amp;Hold the switch at least</source>
        <translation>&amp;Mantener presionado el pulsador al menos</translation>
    </message>
    <message>
        <source>After a program starts, &amp;ignore the switch for</source>
        <translation>Al iniciarse un programa, &amp;ignorar el pulsador durante</translation>
    </message>
    <message>
        <source>Timed scanning &amp;pauses after</source>
        <translation>El barrido automático se &amp;pausa tras</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Scan by ro&amp;ws, then tiles</source>
        <translation>Barrido por &amp;filas y luego por casillas</translation>
    </message>
    <message>
        <source>One-switch scanning w&amp;aits for a first press</source>
        <translation>El barrido con 1 pulsador &amp;espera una primera pulsación</translation>
    </message>
    <message>
        <source>Run screen</source>
        <translation>Pantalla de ejecución</translation>
    </message>
    <message>
        <source>&amp;Lock the run screen</source>
        <translation>Blo&amp;quear la pantalla de ejecución</translation>
    </message>
    <message>
        <source>A locked run fills the screen, has no menu bar and cannot be closed. To leave it, hold Esc for 3 seconds.</source>
        <translation>Una ejecución bloqueada ocupa toda la pantalla, no tiene barra de menús y no se puede cerrar. Para salir, mantenga pulsada la tecla Esc durante 3 segundos.</translation>
    </message>
    <message>
        <source>Highlight and pictures</source>
        <translation>Resaltado e imágenes</translation>
    </message>
    <message>
        <source> pixels</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>none</source>
        <comment>highlight border of width 0</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Width of a border in the highlight colour, in pixels</source>
        <translation>Ancho del borde del resaltado, en píxeles</translation>
    </message>
    <message>
        <source>&amp;Darken the tiles that are not highlighted</source>
        <translation>&amp;Oscurecer las casillas no resaltadas</translation>
    </message>
    <message>
        <source>&amp;Enlarge pictures to fill their tiles</source>
        <translation>&amp;Ampliar las imágenes hasta llenar sus casillas</translation>
    </message>
    <message>
        <source>Run desktops &amp;full screen (the menu bar stays)</source>
        <translation>E&amp;jecutar los escritorios a pantalla completa (la barra de menús se mantiene)</translation>
    </message>
    <message>
        <source>Show the time ru&amp;nning</source>
        <translation>Mostrar el tiempo que &amp;transcurre</translation>
    </message>
    <message>
        <source>F&amp;lash the tile when its program starts</source>
        <translation>&amp;Hacer parpadear la casilla al iniciarse su programa</translation>
    </message>
    <message>
        <source>Highlight &amp;border</source>
        <translation>&amp;Borde del resaltado</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source> words a minute</source>
        <translation> palabras por minuto</translation>
    </message>
    <message>
        <source>Speaking rate in words a minute</source>
        <translation>Velocidad de habla en palabras por minuto</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volumen en porcentaje</translation>
    </message>
    <message>
        <source>Read prompts and messa&amp;ges aloud</source>
        <translation>&amp;Leer en voz alta los avisos y los mensajes</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>P&amp;robar</translation>
    </message>
    <message>
        <source>Test the voice</source>
        <translation>Probar la voz</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <translation>&amp;Voz</translation>
    </message>
    <message>
        <source>Speaking &amp;rate</source>
        <translation>Velo&amp;cidad de habla</translation>
    </message>
    <message>
        <source>V&amp;olume</source>
        <translation>Vol&amp;umen</translation>
    </message>
    <message>
        <source>Coming back from a program</source>
        <translation>Volver de un programa</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Come back from a program by holding the switch this long, in milliseconds</source>
        <translation>Volver de un programa manteniendo presionado el pulsador durante este tiempo, en milisegundos</translation>
    </message>
    <message>
        <source>Close the program &amp;when coming back</source>
        <translation>Cerrar el pro&amp;grama al volver</translation>
    </message>
    <message>
        <source>&amp;Come back by holding the switch for</source>
        <translation>Volver ma&amp;nteniendo presionado el pulsador durante</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start this desktop file when I log in</source>
        <translation>Ejecutar este archivo de escritorio al iniciar sesión</translation>
    </message>
    <message>
        <source>&amp;Start this desktop file when I log in</source>
        <translation>Ejecutar este archivo de escritorio al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Some values in %1 could not be used as they stood and are shown with their nearest allowed value or their default: %2.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the names of the settings, separated by commas</extracomment>
        <translation>Algunos valores de %1 no se podían usar tal como estaban y se muestran con el valor permitido más cercano o con su valor predeterminado: %2.</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the voice being tried</extracomment>
        <translation>esto es una prueba</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed on this computer, so Tilemate speaks with %2. Choose a voice and save to change it.</source>
        <extracomment>%1 is the voice the settings file names, %2 the voice spoken with in its place</extracomment>
        <translation>La voz «%1» no está instalada en este equipo, así que Tilemate habla con %2. Elija una voz y guarde para cambiarla.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no desktop file started at login</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>(custom)</source>
        <extracomment>The login choice when the autostart entry starts something else than a desktop file</extracomment>
        <translation>(personalizado)</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <extracomment>A desktop file started at login that is no longer there; %1 is its path</extracomment>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>%1
The other settings have been saved.</source>
        <extracomment>%1 says why the login choice could not be saved</extracomment>
        <translation>%1
El resto de la configuración se ha guardado.</translation>
    </message>
</context>
<context>
    <name>FormSpeech</name>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Microsoft Text-To-Speech</source>
        <extracomment>The name of a speech engine</extracomment>
        <translation>Texto a voz de Microsoft</translation>
    </message>
    <message>
        <source>Important:  Please read these instructions carefully before installing</source>
        <translation>Importante: lea atentamente estas instrucciones antes de instalar</translation>
    </message>
    <message>
        <source>If your computer is not outputting synthesized speech, then chances are Microsoft&apos;s Text-to-Speech engine wasn&apos;t installed on your computer.  It comes installed with Windows 2000 but may not come with other operating systems.  The installation is broken down into two steps. To install Microsoft&apos;s Text-to-Speech engine,  Click on the button in &quot;Step One&quot; and wait for it to totally finish before clicking on the button for &quot;Step Two.&quot;  If the installation tells you that you will be overwriting a file that is newer, then click on the option NOT to overwrite the file.</source>
        <translation>Si su equipo no produce voz sintetizada, lo más probable es que el motor de texto a voz de Microsoft no esté instalado en él. Viene instalado con Windows 2000, pero puede que no venga con otros sistemas operativos. La instalación se divide en dos pasos. Para instalar el motor de texto a voz de Microsoft, haga clic en el botón del «Paso uno» y espere a que termine del todo antes de hacer clic en el botón del «Paso dos». Si la instalación le avisa de que va a sobrescribir un archivo más reciente, elija la opción de NO sobrescribir el archivo.</translation>
    </message>
    <message>
        <source>Step One:  Install spchapi.exe</source>
        <translation>Paso uno: instalar spchapi.exe</translation>
    </message>
    <message>
        <source>Install spchapi.exe</source>
        <translation>Instalar spchapi.exe</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step One then restart the computer, come back to this screen and continue with Step Two.</source>
        <translation>Si después del paso uno se le pide que reinicie el equipo, reinícielo, vuelva a esta pantalla y siga con el paso dos.</translation>
    </message>
    <message>
        <source>Step Two:  Install tv_enua.exe</source>
        <translation>Paso dos: instalar tv_enua.exe</translation>
    </message>
    <message>
        <source>Install tv_enua.exe</source>
        <translation>Instalar tv_enua.exe</translation>
    </message>
    <message>
        <source>If you are prompted to restart the computer after Step Two then restart the computer. After the computer is restarted, from the pulldown menu, click on &quot;Speech&quot; and then click on &quot;Test Synthesized Speech&quot; to make sure the the installation of Microsoft&apos;s Text-to-Speech was successful.</source>
        <extracomment>&quot;Speech&quot; and &quot;Test Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>Si después del paso dos se le pide que reinicie el equipo, reinícielo. Cuando el equipo se haya reiniciado, haga clic en «Voz» en el menú desplegable y después en «Probar la voz sintetizada» para comprobar que el texto a voz de Microsoft se ha instalado correctamente.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Error Running spchapi.exe</source>
        <translation>Error al ejecutar spchapi.exe</translation>
    </message>
    <message>
        <source>Error Running tv_enua.exe</source>
        <translation>Error al ejecutar tv_enua.exe</translation>
    </message>
</context>
<context>
    <name>FormTestSpeech</name>
    <message>
        <source>Test Synthesized Speech</source>
        <translation>Probar la voz sintetizada</translation>
    </message>
    <message>
        <source>Click the &quot;Test&quot; button.</source>
        <extracomment>&quot;Test&quot; is the button below, as translated</extracomment>
        <translation>Haga clic en el botón «Probar».</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>If you do not hear the computer say the words &quot;This is a test&quot;, then do the following:</source>
        <extracomment>&quot;This is a test&quot; is what the Test button says, as translated</extracomment>
        <translation>Si no oye al equipo decir «Esto es una prueba», haga lo siguiente:</translation>
    </message>
    <message>
        <source>From the pulldown menu, click on Speech and then click on &quot;Install Synthesized Speech&quot;</source>
        <extracomment>&quot;Speech&quot; and &quot;Install Synthesized Speech&quot; are the menu and its item, as translated</extracomment>
        <translation>En el menú desplegable, haga clic en Voz y después en «Instalar la voz sintetizada»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>this is a test</source>
        <extracomment>Spoken aloud by the Test button</extracomment>
        <translation>esto es una prueba</translation>
    </message>
</context>
<context>
    <name>GioShell</name>
    <message>
        <source>No application is set to open this file</source>
        <translation>No hay ninguna aplicación configurada para abrir este archivo</translation>
    </message>
    <message>
        <source>The launcher names no Type</source>
        <extracomment>&quot;Type&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>El lanzador no indica ningún tipo (Type)</translation>
    </message>
    <message>
        <source>The launcher is of type %1, not an application</source>
        <extracomment>%1 is the type the launcher names (&quot;Link&quot;, &quot;Directory&quot;).</extracomment>
        <translation>El lanzador es de tipo %1, no una aplicación</translation>
    </message>
    <message>
        <source>The program %1 is not installed</source>
        <extracomment>%1 is the name of the program.</extracomment>
        <translation>El programa %1 no está instalado</translation>
    </message>
    <message>
        <source>The launcher has no Exec line</source>
        <extracomment>&quot;Exec&quot; is a key of a .desktop launcher; keep it as it is.</extracomment>
        <translation>El lanzador no tiene línea Exec</translation>
    </message>
    <message>
        <source>The launcher cannot be started</source>
        <translation>No se puede iniciar el lanzador</translation>
    </message>
    <message>
        <source>The launcher cannot be read</source>
        <translation>No se puede leer el lanzador</translation>
    </message>
    <message>
        <source>The launcher has no [Desktop Entry] section</source>
        <extracomment>&quot;[Desktop Entry]&quot; is the heading of a .desktop launcher; keep it as it is.</extracomment>
        <translation>El lanzador no tiene sección [Desktop Entry]</translation>
    </message>
    <message>
        <source>The link launcher has no URL</source>
        <translation>El lanzador de enlace no tiene URL</translation>
    </message>
    <message>
        <source>The program cannot be started</source>
        <translation>No se puede iniciar el programa</translation>
    </message>
    <message>
        <source>No file was named</source>
        <translation>No se indicó ningún archivo</translation>
    </message>
    <message>
        <source>The file does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>GioTrash</name>
    <message>
        <source>The file could not be moved to the trash</source>
        <translation>No se pudo mover el archivo a la papelera</translation>
    </message>
</context>
<context>
    <name>HelpPanels</name>
    <message>
        <source>Shortcut Help</source>
        <translation>Ayuda sobre los accesos directos</translation>
    </message>
    <message>
        <source>Graphics Help</source>
        <translation>Ayuda sobre las imágenes</translation>
    </message>
    <message>
        <source>Auditory Scanning Help</source>
        <translation>Ayuda sobre el barrido auditivo</translation>
    </message>
    <message>
        <source>Adding Programs to your Desktop File</source>
        <translation>Añadir programas al archivo de escritorio</translation>
    </message>
    <message>
        <source>Make sure that each program that you wish to add has a shortcut.  The shortcut should reside on your current desktop or in a folder. For information on creating shortcuts, click on Start-Help within Windows and look up the procedures for creating a shortcut.</source>
        <translation>Asegúrese de que cada programa que desee añadir tenga un acceso directo. El acceso directo debe estar en su escritorio actual o en una carpeta. Para saber cómo crear accesos directos, haga clic en Inicio &gt; Ayuda en Windows y busque cómo se crea un acceso directo.</translation>
    </message>
    <message>
        <source>Next, drag and drop the shortcut onto the target.  The information about the shortcut will appear in the &quot;Shortcut to Launch&quot; section.</source>
        <translation>Después, arrastre el acceso directo y suéltelo sobre la diana. Los datos del acceso directo aparecerán en la sección «Acceso directo».</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Adding Graphics</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>The easiest way to create a graphic is to pull up the web site of the manufacturer of the program and find a picture that would best represent the program.  Right click on the picture and select &quot;Copy.&quot;  This copies the picture to the clipboard.  Click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>La forma más fácil de conseguir una imagen es abrir el sitio web del fabricante del programa y buscar la imagen que mejor lo represente. Haga clic con el botón derecho en la imagen y elija «Copiar». Así la imagen se copia en el portapapeles. Haga clic en el botón «Pegar una imagen del portapapeles» de la sección «Imagen» y guarde la imagen.</translation>
    </message>
    <message>
        <source>Another easy way to capture a graphic is to actually run the program that you plan to add and when a screen appears that is a good representation of the program, press the &quot;Alt-Print Screen&quot; keys at the same time.  This captures what is on the screen to the clipboard.  Next click on the &quot;Paste a Graphic from the Clipboard&quot; button in the &quot;Add a Graphic&quot; section and save the picture.</source>
        <translation>Otra forma sencilla de capturar una imagen es abrir el programa que piensa añadir y, cuando aparezca una pantalla que lo represente bien, pulsar a la vez las teclas «Alt» e «Impr Pant». Así lo que se ve en la pantalla se copia en el portapapeles. Después haga clic en el botón «Pegar una imagen del portapapeles» de la sección «Imagen» y guarde la imagen.</translation>
    </message>
    <message>
        <source>The other way to add a graphic is to open up a folder where a graphic already exists using &quot;My Computer&quot; and then drag and drop the filename of the graphic onto the target.</source>
        <translation>La otra forma de añadir una imagen es abrir con «Mi PC» una carpeta donde ya haya una imagen y después arrastrar el nombre del archivo de la imagen y soltarlo sobre la diana.</translation>
    </message>
    <message>
        <source>Tilemate gives you the option of using auditory scanning with either a pre-recorded wave file or computer synthesized speech.</source>
        <translation>Tilemate le permite usar el barrido auditivo con un archivo WAV grabado previamente o con la voz sintetizada del equipo.</translation>
    </message>
    <message>
        <source>In order for the program to use a wave file, open up a folder where a wave file already exists using &quot;My Computer&quot; and then drag and drop the filename of the wave file onto the target.</source>
        <translation>Para que el programa use un archivo WAV, abra con «Mi PC» una carpeta donde ya haya un archivo WAV y después arrastre el nombre del archivo WAV y suéltelo sobre la diana.</translation>
    </message>
    <message>
        <source>If you would like Tilemate to use computer synthesized speech, make sure the option &quot;Synthesize Speech when there isn&apos;t a wave file&quot; is selected from the &quot;Other options&quot; button.</source>
        <translation>Si desea que Tilemate use la voz sintetizada del equipo, asegúrese de que la opción «Voz sintetizada cuando no hay archivo WAV» está seleccionada en el botón «Otras opciones».</translation>
    </message>
    <message>
        <source>When synthesized speech is chosen, the computer annunciates the Program Name.  You can optionally enter a phonetic spelling in the box found in the &quot;Auditory Scanning&quot; section.  Tilemate will use this entry first if it is populated.</source>
        <translation>Cuando se elige la voz sintetizada, el equipo pronuncia el nombre del programa. Si lo desea, puede escribir una escritura fonética en el cuadro de la sección «Barrido auditivo». Si ese cuadro tiene texto, Tilemate lo usará en primer lugar.</translation>
    </message>
    <message>
        <source>Click on the &quot;Test Auditory Playback&quot; button to test playback of either the wave file or synthesized speech.  If Synthesized Speech isn&apos;t working, Click on &quot;Speech&quot; from the pull-down menu and then select &quot;Install Synthesized Speech.&quot;  You will be given instructions on how to install Microsoft&apos;s Text-to-Speech module.</source>
        <translation>Haga clic en el botón «Probar la reproducción auditiva» para probar la reproducción del archivo WAV o de la voz sintetizada. Si la voz sintetizada no funciona, haga clic en «Voz» en el menú desplegable y elija «Instalar la voz sintetizada». Se le darán instrucciones para instalar el módulo de texto a voz de Microsoft.</translation>
    </message>
</context>
<context>
    <name>InfoMenu</name>
    <message>
        <source>The user guide could not be opened.
It is the file %1
Open it with a web browser to read it.</source>
        <extracomment>%1 is the user guide&apos;s path</extracomment>
        <translation>No se pudo abrir la guía del usuario.
Es el archivo %1
Ábralo con un navegador web para leerlo.</translation>
    </message>
    <message>
        <source>The user guide could not be opened (%1).
It is the file %2
Open it with a web browser to read it.</source>
        <extracomment>%1 says why the guide could not be opened, %2 is its path</extracomment>
        <translation>No se pudo abrir la guía del usuario (%1).
Es el archivo %2
Ábralo con un navegador web para leerlo.</translation>
    </message>
</context>
<context>
    <name>KeyCodeTable</name>
    <message>
        <source>Enter</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Space Key</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flecha izq.</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flecha der.</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <extracomment>A key of the keyboard, as a scan key.</extracomment>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Left Click</source>
        <extracomment>A click of the mouse or a touch of the screen, as the scan key.</extracomment>
        <translation>Clic o toque</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>Starts the desktop file %1 at login</source>
        <extracomment>The comment the desktop shows beside its entry for starting programs at login. %1 is the name of the desktop file.</extracomment>
        <translation>Ejecuta el archivo de escritorio %1 al iniciar sesión</translation>
    </message>
    <message>
        <source>Tilemate could not set %1 to start at login, because it could not write %2 (%3).
Check that you may write to this folder; nothing was changed.</source>
        <extracomment>%1 is the name of the desktop file, %2 the path of the login entry, %3 why it could not be written.</extracomment>
        <translation>Tilemate no pudo hacer que %1 se ejecute al iniciar sesión, porque no pudo escribir %2 (%3).
Compruebe que puede escribir en esta carpeta; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <extracomment>Why the login entry could not be written.</extracomment>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>Tilemate could not stop starting a desktop file at login, because it could not remove %1 (%2).
Check that you may change this folder.</source>
        <extracomment>%1 is the path of the login entry, %2 why it could not be removed.</extracomment>
        <translation>Tilemate no pudo dejar de ejecutar un archivo de escritorio al iniciar sesión, porque no pudo eliminar %1 (%2).
Compruebe que puede hacer cambios en esta carpeta.</translation>
    </message>
</context>
<context>
    <name>PageChoosers</name>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.png *.PNG&quot;.</extracomment>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Wave files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.wav *.WAV&quot;.</extracomment>
        <translation>Archivos WAV (%1)</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Elegir un sonido</translation>
    </message>
    <message>
        <source>Desktop files (%1)</source>
        <extracomment>A file window&apos;s filter: %1 is the file name patterns, such as &quot;*.swd *.SWD&quot;.</extracomment>
        <translation>Archivos de escritorio (%1)</translation>
    </message>
    <message>
        <source>Choose a Desktop File</source>
        <translation>Elegir un archivo de escritorio</translation>
    </message>
    <message>
        <source>No installed programs were found</source>
        <translation>No se encontró ningún programa instalado</translation>
    </message>
</context>
<context>
    <name>PastePanel</name>
    <message>
        <source>The Clipboard did not contain a picture</source>
        <translation>El portapapeles no contenía ninguna imagen</translation>
    </message>
    <message>
        <source>The picture on the Clipboard is too large to paste: it is %1 × %2 pixels, and a pasted picture can have at most 8000 × 8000 (64 million pixels).
Copy a smaller picture.</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height in pixels.</extracomment>
        <translation>La imagen del portapapeles es demasiado grande para pegarla: mide %1 × %2 píxeles, y una imagen pegada puede medir como máximo 8000 × 8000 (64 millones de píxeles).
Copie una imagen más pequeña.</translation>
    </message>
    <message>
        <source>The picture on the Clipboard could not be read (%1).</source>
        <extracomment>%1 is the reason the picture reader gives.</extracomment>
        <translation>No se pudo leer la imagen del portapapeles (%1).</translation>
    </message>
    <message>
        <source>Save a Pasted Graphic</source>
        <translation>Guardar una imagen pegada</translation>
    </message>
    <message>
        <source>Enter a meaningful name for your pasted graphic without an extension or you can just use the automatically generated name.  The extenstion .bmp will be added automatically.</source>
        <translation>Escriba un nombre que describa la imagen pegada, sin extensión, o use sin más el nombre generado automáticamente. La extensión .bmp se añadirá automáticamente.</translation>
    </message>
    <message>
        <source>Name of the pasted graphic</source>
        <translation>Nombre de la imagen pegada</translation>
    </message>
    <message>
        <source>Graphic to be Saved</source>
        <translation>Imagen que se guardará</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning - Changes not saved</source>
        <extracomment>The title of the question whether to replace a picture file of the same name.</extracomment>
        <translation>Atención: cambios sin guardar</translation>
    </message>
    <message>
        <source>Warning: File already exists.
Click Yes to Continue, Click No to Cancel</source>
        <translation>Atención: el archivo ya existe.
Haga clic en Sí para continuar o en No para cancelar</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2
Nothing was written.</source>
        <extracomment>%1 is the picture file&apos;s path, %2 the reason.</extracomment>
        <translation>No se pudo guardar la imagen como %1:
%2
No se ha escrito nada.</translation>
    </message>
</context>
<context>
    <name>PictureFiles</name>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a shorter name.</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>El nombre «%1» no se puede usar para un archivo de imagen.
Escriba un nombre más corto.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used for a picture file.
Type a name that does not start with a dot, without &quot;..&quot; and without any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <extracomment>%1 is the name typed for the picture file.</extracomment>
        <translation>El nombre «%1» no se puede usar para un archivo de imagen.
Escriba un nombre que no empiece por un punto, sin «..» y sin ninguno de estos caracteres: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
</context>
<context>
    <name>ProgramChooser</name>
    <message>
        <source>Choose a Program</source>
        <translation>Elegir un programa</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search programs</source>
        <translation>Buscar programas</translation>
    </message>
    <message>
        <source>Installed programs</source>
        <translation>Programas instalados</translation>
    </message>
    <message>
        <source>%1 (runs in a terminal)</source>
        <extracomment>%1 is a program&apos;s name.</extracomment>
        <translation>%1 (se ejecuta en un terminal)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProgramEntry</name>
    <message>
        <source>every name for it is taken</source>
        <extracomment>Why a program&apos;s picture could not be saved; shown inside a longer message.</extracomment>
        <translation>todos los nombres posibles ya están ocupados</translation>
    </message>
    <message>
        <source>The picture for %1 could not be made: its icon &quot;%2&quot; could not be loaded.
The page keeps the checkerboard; drop or choose a picture for it.</source>
        <extracomment>%1 is the program&apos;s name, %2 the name of its icon.</extracomment>
        <translation>No se pudo crear la imagen de %1: no se pudo cargar su icono «%2».
La página conserva la imagen a cuadros; suelte o elija una imagen para ella.</translation>
    </message>
    <message>
        <source>The picture for %1 could not be saved in the program folder
%2
(%3).
The page keeps the checkerboard.</source>
        <extracomment>%1 is the program&apos;s name, %2 the program folder, %3 why the picture could not be saved.</extracomment>
        <translation>No se pudo guardar la imagen de %1 en la carpeta del programa
%2
(%3).
La página conserva la imagen a cuadros.</translation>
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
        <translation>Tilemate no puede escribir en su carpeta de datos
%1
(%2).
No se podrán guardar archivos de escritorio en ella hasta que pueda; lo que ya contiene se puede seguir ejecutando.</translation>
    </message>
    <message>
        <source>the folder of %1 could not be made</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there.</extracomment>
        <translation>no se pudo crear la carpeta de %1</translation>
    </message>
    <message>
        <source>%1 could not be copied there: %2</source>
        <extracomment>Why Tilemate cannot write in its data folder: %1 is a file it was copying there, %2 why.</extracomment>
        <translation>no se pudo copiar %1 en ella: %2</translation>
    </message>
    <message>
        <source>there is no home folder</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>no hay carpeta personal</translation>
    </message>
    <message>
        <source>it cannot be created</source>
        <extracomment>Why Tilemate cannot write in its data folder.</extracomment>
        <translation>no se puede crear</translation>
    </message>
</context>
<context>
    <name>RunChooser</name>
    <message>
        <source>Select a Desktop File</source>
        <translation>Elija un archivo de escritorio</translation>
    </message>
    <message>
        <source>Desktop files</source>
        <translation>Archivos de escritorio</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A button: opens the desktop file chosen in the list to run it.</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RunController</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of the file the entry starts.</extracomment>
        <translation>No se encontró el archivo %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1</source>
        <extracomment>%1 is the name of the entry.</extracomment>
        <translation>Tilemate no pudo ejecutar %1</translation>
    </message>
    <message>
        <source>The Tilemate was not able to run %1
(%2)</source>
        <extracomment>%1 is the name of the entry, %2 why the system could not start it.</extracomment>
        <translation>Tilemate no pudo ejecutar %1
(%2)</translation>
    </message>
</context>
<context>
    <name>RunLayout</name>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 2 switches.    The %2 scans and any other key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 the scan key.</extracomment>
        <translation>Archivo de escritorio = %1    Tipo de barrido = Barrido paso a paso con 2 pulsadores.    %2 hace avanzar el barrido y cualquier otra tecla inicia el programa</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Timed Scanning.    Scanning Rate = %2 seconds.   Pressing any key will launch the program</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Archivo de escritorio = %1    Tipo de barrido = Barrido automático.    Velocidad de barrido = %2 segundos.   Al pulsar cualquier tecla se inicia el programa</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Scan Type = Step Scanning with 1 switch.   Pressing any key will scan.    Waiting %2 seconds will run the program.</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file, %2 whole seconds.</extracomment>
        <translation>Archivo de escritorio = %1    Tipo de barrido = Barrido paso a paso con 1 pulsador.   Cualquier tecla hace avanzar el barrido.    Si espera %2 segundos, se inicia el programa.</translation>
    </message>
    <message>
        <source>Desktop Filename = %1    Program launched by clicking the mouse or pressing a touch screen directly on the program.  </source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Archivo de escritorio = %1    El programa se inicia haciendo clic con el ratón o tocando directamente el programa en la pantalla táctil.  </translation>
    </message>
    <message>
        <source>Desktop Filename = %1</source>
        <extracomment>The information line under the tiles: %1 is the name of the desktop file.</extracomment>
        <translation>Archivo de escritorio = %1</translation>
    </message>
</context>
<context>
    <name>RunMode</name>
    <message>
        <source>No files were found to run</source>
        <translation>No se encontró ningún archivo para ejecutar</translation>
    </message>
    <message>
        <source>Please choose a Scanning File</source>
        <translation>Elija un archivo de escritorio</translation>
    </message>
    <message>
        <source>The Graphic File %1 could not be read for entry %2 (%3)
 The graphic will be substituted with a checkerboard</source>
        <extracomment>%1 is the path of the picture, %2 the name of the entry, %3 why the picture could not be read.</extracomment>
        <translation>No se pudo leer el archivo de imagen %1 de la entrada %2 (%3)
La imagen se sustituirá por una imagen a cuadros</translation>
    </message>
    <message>
        <source>The checkerboard picture %1 is missing or damaged; Tilemate draws its own instead.</source>
        <extracomment>%1 is the path of the picture.</extracomment>
        <translation>La imagen a cuadros %1 falta o está dañada; Tilemate dibuja la suya propia en su lugar.</translation>
    </message>
</context>
<context>
    <name>RunPrompts</name>
    <message>
        <source>Press the switch, click the mouse or press any key to continue</source>
        <extracomment>Shown on the panel after a program was started, and read aloud.</extracomment>
        <translation>Presione el pulsador, haga clic o pulse una tecla para continuar</translation>
    </message>
    <message>
        <source>Scanning has paused. Press the switch to go on.</source>
        <extracomment>Shown over the run screen, and read aloud.</extracomment>
        <translation>El barrido está en pausa. Presione el pulsador para seguir.</translation>
    </message>
    <message>
        <source>Press the switch when you are ready.</source>
        <extracomment>Shown over the run screen before scanning starts, and read aloud.</extracomment>
        <translation>Presione el pulsador cuando quiera empezar.</translation>
    </message>
    <message>
        <source>Press the switch to close this message.</source>
        <extracomment>Read aloud after a message.</extracomment>
        <translation>Presione el pulsador para cerrar este mensaje.</translation>
    </message>
    <message numerus="yes">
        <source>Keep holding Esc: the run screen closes in %n second(s).</source>
        <extracomment>Shown over a locked run while the carer holds Esc; %n is the number of seconds still to hold it.</extracomment>
        <translation>
            <numerusform>Siga manteniendo pulsada Esc: la pantalla de ejecución se cierra en %n segundo.</numerusform>
            <numerusform>Siga manteniendo pulsada Esc: la pantalla de ejecución se cierra en %n segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>Save</source>
        <extracomment>The title of the panel that saves a desktop file, and its button.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enter a Filename to Save</source>
        <translation>Escriba un nombre</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SdlJoystickInput</name>
    <message>
        <source>Controller</source>
        <extracomment>The name of a game controller that gives none of its own.</extracomment>
        <translation>Mando</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Coming back from a program needs an X11 session; this one cannot watch the switch while another program is in front.</source>
        <translation>Para volver de un programa se necesita una sesión X11; esta sesión no puede vigilar el pulsador mientras otro programa está en primer plano.</translation>
    </message>
</context>
<context>
    <name>SettingsPanels</name>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A slider&apos;s value from 2 to 10 seconds; 1 is &quot;1 second&quot;.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A text size: %1 is the size in points.</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Scan Settings</source>
        <translation>Opciones de barrido</translation>
    </message>
    <message>
        <source>Step Scanning with 2 Switches</source>
        <translation>Barrido paso a paso con 2 pulsadores</translation>
    </message>
    <message>
        <source>Key Emulations</source>
        <translation>Emular teclas</translation>
    </message>
    <message>
        <source>Timed Scanning</source>
        <translation>Barrido automático</translation>
    </message>
    <message>
        <source>Seconds between steps of timed scanning</source>
        <translation>Segundos entre pasos del barrido automático</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before moving to the next selection.</source>
        <translation>Mueva el control deslizante hasta el número de segundos que esperará el programa antes de pasar a la siguiente opción.</translation>
    </message>
    <message>
        <source>Step Scanning with 1 Switch</source>
        <translation>Barrido paso a paso con 1 pulsador</translation>
    </message>
    <message>
        <source>Seconds before the selected program starts</source>
        <translation>Segundos antes de que se inicie el programa seleccionado</translation>
    </message>
    <message>
        <source>Move the slider bar to the number of seconds that the program will wait before the selected program is executed.</source>
        <translation>Mueva el control deslizante hasta el número de segundos que esperará el programa antes de ejecutar el programa seleccionado.</translation>
    </message>
    <message>
        <source>Select Directly with a Mouse Click or Touch Screen</source>
        <translation>Selección directa con clic del ratón o pantalla táctil</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>This option defines the key that will be used to scan from one selection to the next.  Pressing any other key except for the one selected below will run the selection.</source>
        <translation>Esta opción define la tecla que se usará para pasar de una opción a la siguiente. Al pulsar cualquier otra tecla distinta de la elegida abajo se ejecutará la opción resaltada.</translation>
    </message>
    <message>
        <source>Other Options</source>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Caption Text Size</source>
        <translation>Tamaño del texto de los rótulos</translation>
    </message>
    <message>
        <source>Sample Text Size</source>
        <translation>Muestra del tamaño del texto</translation>
    </message>
    <message>
        <source>Caption text size in points</source>
        <translation>Tamaño del texto de los rótulos en puntos</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Move the slider to adjust size</source>
        <translation>Mueva el control deslizante para ajustar el tamaño</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Scanning Color</source>
        <translation>Color del barrido</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Auditory Scanning</source>
        <translation>Barrido auditivo</translation>
    </message>
    <message>
        <source>Speech with Wave Files</source>
        <translation>Voz con archivos WAV</translation>
    </message>
    <message>
        <source>Synthesize Speech when there isn&apos;t a wave file</source>
        <translation>Voz sintetizada cuando no hay archivo WAV</translation>
    </message>
    <message>
        <source>No Speech</source>
        <translation>Sin voz</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Could&apos;t find file %1</source>
        <extracomment>%1 is the path of a sound file that is not there</extracomment>
        <translation>No se encontró el archivo %1</translation>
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
        <translation>%1 (teclado numérico)</translation>
    </message>
    <message>
        <source>Key %1</source>
        <extracomment>A key without a name; %1 is the number the keyboard sends for it</extracomment>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>Clic central</translation>
    </message>
    <message>
        <source>Mouse button %1</source>
        <extracomment>%1 is the mouse button&apos;s number</extracomment>
        <translation>Botón del ratón %1</translation>
    </message>
    <message>
        <source>Listening: press the switch.</source>
        <translation>Escuchando: presione el pulsador.</translation>
    </message>
    <message>
        <source>Not listening: click here or Tab to here.</source>
        <translation>Sin escuchar: haga clic aquí o llegue aquí con Tab.</translation>
    </message>
    <message>
        <source>Try your switch</source>
        <translation>Pruebe su pulsador</translation>
    </message>
    <message>
        <source>Press the switch or click here; each press is listed with how long it was held</source>
        <translation>Presione el pulsador o haga clic aquí; cada pulsación se anota con el tiempo que se mantuvo</translation>
    </message>
    <message>
        <source>Click here, or move here with Tab and press the switch. Each press shows how long it was held, the time since the press before, and whether the times set above would take it. Tab leaves this area.</source>
        <translation>Haga clic aquí, o llegue aquí con Tab, y presione el pulsador. Cada pulsación muestra cuánto tiempo se mantuvo, el tiempo desde la pulsación anterior y si los tiempos fijados arriba la aceptarían. Con Tab se sale de esta zona.</translation>
    </message>
    <message>
        <source>Presses tried</source>
        <translation>Pulsaciones probadas</translation>
    </message>
    <message>
        <source>%1, button %2 (the scan key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, botón %2 (la tecla de barrido)</translation>
    </message>
    <message>
        <source>%1, button %2 (any other key)</source>
        <extracomment>A controller&apos;s button: %1 is the controller&apos;s name, %2 the button&apos;s number</extracomment>
        <translation>%1, botón %2 (cualquier otra tecla)</translation>
    </message>
    <message>
        <source>Held %1, first press.</source>
        <extracomment>%1 is how long the switch was held</extracomment>
        <translation>Mantenida %1, primera pulsación.</translation>
    </message>
    <message>
        <source>Held %1, %2 after the press before.</source>
        <extracomment>%1 is how long the switch was held, %2 the time since the press before</extracomment>
        <translation>Mantenida %1, %2 después de la pulsación anterior.</translation>
    </message>
    <message>
        <source>Acceptance time: taken.</source>
        <translation>Tiempo de aceptación: se acepta.</translation>
    </message>
    <message>
        <source>Acceptance time: ignored, shorter than %1.</source>
        <extracomment>%1 is the acceptance time set</extracomment>
        <translation>Tiempo de aceptación: se ignora, dura menos de %1.</translation>
    </message>
    <message>
        <source>Lock-out: taken.</source>
        <translation>Pausa de seguridad: se acepta.</translation>
    </message>
    <message>
        <source>Lock-out: ignored, within %1 of a program starting.</source>
        <extracomment>%1 is the lock-out time set</extracomment>
        <translation>Pausa de seguridad: se ignora, llega menos de %1 después de iniciarse un programa.</translation>
    </message>
    <message>
        <source>Switch down...</source>
        <translation>Pulsador presionado...</translation>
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
        <translation>la imagen está dañada</translation>
    </message>
    <message>
        <source>the picture is too large (%1 × %2 pixels)</source>
        <extracomment>%1 and %2 are the picture&apos;s width and height</extracomment>
        <translation>la imagen es demasiado grande (%1 × %2 píxeles)</translation>
    </message>
    <message>
        <source>cancelled</source>
        <extracomment>A picture no longer wanted, whose decoding stopped</extracomment>
        <translation>se ha cancelado</translation>
    </message>
</context>
<context>
    <name>TimingBar</name>
    <message>
        <source>Time running</source>
        <translation>Tiempo que transcurre</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>The settings file %1 could not be read (%2), so Tilemate uses its defaults.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be read.</extracomment>
        <translation>No se pudo leer el archivo de configuración %1 (%2), así que Tilemate usa sus valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1
(%2)
Check that this folder exists and that you may write to it; the settings shown have not been saved.</source>
        <extracomment>%1 is the path of the settings file, %2 why it could not be written.</extracomment>
        <translation>No se pudo guardar la configuración en %1
(%2)
Compruebe que esta carpeta existe y que puede escribir en ella; la configuración que se muestra no se ha guardado.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <extracomment>Why the settings could not be saved.</extracomment>
        <translation>no se pudo crear su carpeta</translation>
    </message>
</context>
<context>
    <name>XcbSwitchWatch</name>
    <message>
        <source>There is no X11 display to watch the switch on.</source>
        <translation>No hay ninguna pantalla X11 en la que vigilar el pulsador.</translation>
    </message>
    <message>
        <source>The X11 display has no XInput 2, which watching the switch needs.</source>
        <translation>La pantalla X11 no tiene XInput 2, que se necesita para vigilar el pulsador.</translation>
    </message>
    <message>
        <source>The connection to the X11 display was lost.</source>
        <translation>Se ha perdido la conexión con la pantalla X11.</translation>
    </message>
</context>
<context>
    <name>XcbWindowControl</name>
    <message>
        <source>There is no X11 display whose windows could be brought forward.</source>
        <translation>No hay ninguna pantalla X11 cuyas ventanas se puedan traer al frente.</translation>
    </message>
</context>
</TS>
