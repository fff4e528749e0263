<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Test</name>
    <message>
        <source>hello</source>
        <translation>Bonjour de app_fr</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared from app_fr</translation>
    </message>
    <message>
        <source>fr_only</source>
        <translation>seulement dans app_fr</translation>
    </message>
</context>
</TS>
