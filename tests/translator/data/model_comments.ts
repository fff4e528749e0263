<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="1.1">
<context>
    <name>Dialog</name>
    <comment>First note</comment>
    <message>
        <source>Open file</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old words here</source>
        <translation type="obsolete">Ancien</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <comment>Second note</comment>
</context>
<context>
    <name>Lonely</name>
    <comment>Only a note</comment>
</context>
</TS>
