<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Test</name>
    <message>
        <source>hello</source>
        <translation>Hallo aus app_de</translation>
    </message>
</context>
<context>
    <name>CountryMessages</name>
    <message>
        <source>fr_language</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>es_language</source>
        <translation>es_language</translation>
    </message>
    <message>
        <source>DE_country</source>
        <translation>Deutschland</translation>
    </message>
</context>
</TS>
