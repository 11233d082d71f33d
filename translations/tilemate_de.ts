<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
</TS>
