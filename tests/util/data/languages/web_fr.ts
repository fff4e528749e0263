<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Test</name>
    <message>
        <source>shared</source>
        <translation>shared from web_fr</translation>
    </message>
    <message>
        <source>web_only</source>
        <translation>texte de web_fr</translation>
    </message>
</context>
</TS>
