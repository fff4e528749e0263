<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Test</name>
    <message>
        <source>web_only</source>
        <translation>web text from web_en</translation>
    </message>
</context>
</TS>
