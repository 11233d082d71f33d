<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FormSettings</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tilemate.</source>
        <translation>Une nouvelle langue s’applique au prochain démarrage de Tilemate.</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme sur l’ordinateur</translation>
    </message>
    <message>
        <source>Follow the language: %1</source>
        <translation>Selon la langue&#xa0;: %1</translation>
    </message>
</context>
</TS>
