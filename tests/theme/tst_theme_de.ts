<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Theme</name>
    <message>
        <source>German</source>
        <comment>Localized language name for language key &quot;de&quot;</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Localized theme &quot;Dark&quot;</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <comment>Element on/off type: Light On/Off control type</comment>
        <translation>Licht ein/aus</translation>
    </message>
    <message>
        <source>No picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: neutral standard no picture title</comment>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>DPT8.001 −32768..32767</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT8.001 −32768...32767</comment>
        <translation>DPT8.001 −32768 bis 32767</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button KNX BAOS DPT1.100 localized cool</comment>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button icon selection: heating</comment>
        <translation>Heizung</translation>
    </message>
</context>
</TS>
