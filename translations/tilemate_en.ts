<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>RunPrompts</name>
    <message numerus="yes">
        <source>Keep holding Esc: the run screen closes in %n second(s).</source>
        <extracomment>Shown over a locked run while the carer holds Esc; %n is the number of seconds still to hold it.</extracomment>
        <translation>
            <numerusform>Keep holding Esc: the run screen closes in %n second.</numerusform>
            <numerusform>Keep holding Esc: the run screen closes in %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsPanels</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>A slider&apos;s value from 2 to 10 seconds; 1 is &quot;1 second&quot;.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
