<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>WebCommonMessages</name>
    <message>
        <source>Clear cart</source>
        <translation>Say &quot;hi&quot; &amp; &lt;go&gt; it&apos;s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>one
two</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>one&#x2028;two</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>C:\temp\</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>a&#13;b\n</translation>
    </message>
</context>
</TS>
