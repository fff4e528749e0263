<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Dialog</name>
    <message>
        <location filename="dialog.cpp" line="12"/>
        <source>Open the file</source>
        <oldsource>Open file</oldsource>
        <comment>menu</comment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location filename="dialog.cpp" line="20"/>
        <source>Save the file</source>
        <oldsource>Save</oldsource>
        <translation type="unfinished">Sichern</translation>
    </message>
    <message>
        <location filename="dialog.cpp" line="31"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <location filename="dialog.cpp" line="40"/>
        <source>%n new file(s)</source>
        <oldsource>%n file(s)</oldsource>
        <translation type="unfinished">
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ländliste</name>
    <message>
        <location filename="länder.cpp" line="7"/>
        <source>Country ж</source>
        <oldsource>Land ж</oldsource>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="länder.cpp" line="9"/>
        <source>Region</source>
        <translation>Gebiet</translation>
    </message>
</context>
</TS>
