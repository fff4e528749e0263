<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>label_message(s)</source>
        <translation>message(s)</translation>
    </message>
</context>
</TS>
