<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="1.1" language="fr">
<context>
    <name>Alpha</name>
    <comment>Main window</comment>
    <message>
        <source>a2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>a1</source>
        <comment>verb</comment>
        <translation>A1</translation>
    </message>
</context>
<context>
    <name>Zeta</name>
    <message>
        <source>z1</source>
        <translation>Z1</translation>
    </message>
</context>
</TS>
