<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="1.1" language="fr">
<context>
    <name>Loc</name>
    <message>
        <location filename="sub/a.cpp" line="10"/>
        <source>located</source>
        <translation>L</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>N</translation>
    </message>
    <message>
        <source>no line</source>
        <translation>M</translation>
    </message>
</context>
</TS>
