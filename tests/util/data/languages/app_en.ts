<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Test</name>
    <message>
        <source>hello</source>
        <translation>Hello from app_en</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>shared from app_en</translation>
    </message>
    <message>
        <source>en_only</source>
        <translation>only in app_en</translation>
    </message>
</context>
<context>
    <name>CountryMessages</name>
    <message>
        <source>fr_language</source>
        <translation>French from app_en</translation>
    </message>
    <message>
        <source>it_language</source>
        <translation>Italian from app_en</translation>
    </message>
    <message>
        <source>FR_country</source>
        <translation>France from app_en</translation>
    </message>
    <message>
        <source>IT_country</source>
        <translation>Italy from app_en</translation>
    </message>
</context>
</TS>
