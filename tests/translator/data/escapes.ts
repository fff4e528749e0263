<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="1.1" language="fr">
<context>
    <name>Text</name>
    <message>
        <source>Fish &amp; Chips &lt;b&gt; &quot;x&quot; &apos;y&apos; Esc<byte value="x1b"/></source>
        <translation>a<byte value="x9"/>b
c</translation>
    </message>
</context>
</TS>
