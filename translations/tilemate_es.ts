<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Como en el ordenador</translation>
    </message>
    <message>
        <source>Follow the language: %1</source>
        <translation>Según el idioma: %1</translation>
    </message>
</context>
</TS>
