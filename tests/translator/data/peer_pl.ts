<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Café Ж</name>
    <message>
        <location filename="src/é/ж.cpp" line="12"/>
        <source>Grüße<byte value="x1b"/>[1m	Ende<byte value="xd"/>x</source>
        <comment>Hinweis é<byte value="x2"/></comment>
        <translation>Cześć<byte value="x1b"/>	koniec<byte value="xd"/>
linia</translation>
    </message>
    <message numerus="yes">
        <location filename="src/a b.cpp" line="3"/>
        <source>%n plik(ów) ж</source>
        <oldsource>%n old<byte value="x1b"/> file(s)</oldsource>
        <translation type="unfinished">
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki ж</numerusform>
            <numerusform>%n plików<byte value="x1b"/></numerusform>
        </translation>
    </message>
    <message>
        <source>Gone &amp; &lt;old&gt;</source>
        <translation type="obsolete">Stare</translation>
    </message>
</context>
<context>
    <name>Latin</name>
    <message>
        <location filename="main.cpp" line="0"/>
        <source>café</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
