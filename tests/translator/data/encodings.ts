<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="1.1" language="fr">
<context encoding="UTF-8">
    <name>Menu</name>
    <message>
        <source>caf&#xe9;&#x7f;</source>
        <translation>café</translation>
    </message>
    <message encoding="UTF-8">
        <source>café</source>
        <translation>café</translation>
    </message>
</context>
</TS>
