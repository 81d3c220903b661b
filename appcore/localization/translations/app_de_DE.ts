<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DriverStore</name>
    <message>
        <source>DPT 1 (1 bit) Switch</source>
        <comment>Localized knx data point type 1 short name</comment>
        <translation>DPT 1 (1 Bit) Schalten</translation>
    </message>
    <message>
        <source>DPT 2 (2 bit) Priority</source>
        <comment>Localized knx data point type 2 short name</comment>
        <translation>DPT 2 (2 Bit) Priorität</translation>
    </message>
    <message>
        <source>DPT 3 (1/4+ bit) Dimming</source>
        <comment>Localized knx data point type 3 short name</comment>
        <translation>DPT 3 (1/4+ Bit) Dimmen</translation>
    </message>
    <message>
        <source>DPT 4 (1 byte) ASCII character</source>
        <comment>Localized knx data point type 4 short name</comment>
        <translation>DPT 4 (1 Byte) ASCII-Zeichen</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte)</source>
        <comment>Localized knx data point type 5 hort name</comment>
        <translation>DPT 5 (1 Byte)</translation>
    </message>
    <message>
        <source>DPT 6 (1 byte) Integer -128..127</source>
        <comment>Localized knx data point type 6 short name</comment>
        <translation>DPT 6 (1 Byte) Ganzzahl -128..127</translation>
    </message>
    <message>
        <source>DPT 7 (2 byte) Integer 0..65535</source>
        <comment>Localized knx data point type 7 short name</comment>
        <translation>DPT 7 (2 Byte) Ganzzahl 0..65535</translation>
    </message>
    <message>
        <source>DPT 8 (2 byte) Integer ±32767</source>
        <comment>Localized knx data point type 8 short name</comment>
        <translation>DPT 8 (2 Byte) Ganzzahl ±32767</translation>
    </message>
    <message>
        <source>DPT 9 (2 byte) Float ±670760.96</source>
        <comment>Localized knx data point type 9 short name</comment>
        <translation>DPT 9 (2 Byte) Gleitkomma ±670760,96</translation>
    </message>
    <message>
        <source>DPT 10 (3 byte) Time</source>
        <comment>Localized knx data point type 10 short name</comment>
        <translation>DPT 10 (3 Byte) Uhrzeit</translation>
    </message>
    <message>
        <source>DPT 11 (3 byte) Date</source>
        <comment>Localized knx data point type 11 short name</comment>
        <translation>DPT 11 (3 Byte) Datum</translation>
    </message>
    <message>
        <source>DPT 11 knx (3 byte) Date</source>
        <comment>Localized knx data point type 11 knx short name</comment>
        <translation>DPT 11 KNX (3 Byte) Datum</translation>
    </message>
    <message>
        <source>DPT 11 (3 byte) Date</source>
        <comment>Localized knx data point type 11 yyyy short name</comment>
        <translation>DPT 11 (3 Byte) Datum</translation>
    </message>
    <message>
        <source>DPT 12 (4 byte) Integer 0...4294967295</source>
        <comment>Localized knx data point type 12 short name</comment>
        <translation>DPT 12 (4 Byte) Ganzzahl 0...4294967295</translation>
    </message>
    <message>
        <source>DPT 13 (4 byte) Integer ±2147483647</source>
        <comment>Localized knx data point type 13 short name</comment>
        <translation>DPT 13 (4 Byte) Ganzzahl ±2147483647</translation>
    </message>
    <message>
        <source>DPT 14 (4 byte) Float</source>
        <comment>Localized knx data point type 14 short name</comment>
        <translation>DPT 14 (4 Byte) Gleitkomma</translation>
    </message>
    <message>
        <source>DPT 15 (4 byte) Access control</source>
        <comment>Localized knx data point type 15 short name</comment>
        <translation>DPT 15 (4 Byte) Zugangskontrolle</translation>
    </message>
    <message>
        <source>DPT 16 (14 byte) ASCII string</source>
        <comment>Localized knx data point type 16 short name</comment>
        <translation>DPT 16 (14 Byte) ASCII-Zeichenkette</translation>
    </message>
    <message>
        <source>DPT 18 (1 byte) scene control</source>
        <comment>Localized knx data point type 18 short name</comment>
        <translation>DPT 18 (1 Byte) Szenensteuerung</translation>
    </message>
    <message>
        <source>DPT 19 (8 byte) date and time</source>
        <comment>Localized knx data point type 19 short name</comment>
        <translation>DPT 19 (8 Byte) Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>DPT 20 (1 byte) 8-Bit enumeration</source>
        <comment>Localized knx data point type 20 short name</comment>
        <translation>DPT 20 (1 Byte) 8-Bit-Aufzählung</translation>
    </message>
    <message>
        <source>DPT 232 (3 byte) RGB</source>
        <comment>Localized knx data point type 232 short name</comment>
        <translation>DPT 232 (3 Byte) RGB</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-100%</source>
        <comment>Localized knx data point type 5.001 0-100 short name</comment>
        <translation>DPT 5 (1 Byte) 0-100%</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-255</source>
        <comment>Localized knx data point type 5.010 0-255 short name</comment>
        <translation>DPT 5 (1 Byte) 0-255</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-360°</source>
        <comment>Localized knx data point type 5.003 0-360 short name</comment>
        <translation>DPT 5 (1 Byte) 0-360°</translation>
    </message>
    <message>
        <source>Twisted Pair</source>
        <comment>Localized KNX interface name: TP (USB)</comment>
        <translation>Twisted Pair</translation>
    </message>
    <message>
        <source>IP tunneling</source>
        <comment>Localized KNX interface name: IP tunneling</comment>
        <translation>IP-Tunneling</translation>
    </message>
    <message>
        <source>IP routing</source>
        <comment>Localized KNX interface name: IP routing</comment>
        <translation>IP-Routing</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized KNX interface name: Unknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Twisted Pair</source>
        <comment>Localized BAOS interface name: TP (USB)</comment>
        <translation>Twisted Pair</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized BAOS interface name: Unknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>Localized driver name: KNX</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>Localized driver name: BAOS</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>localized driver type label: KNX</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>localized driver type label: BAOS</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>%1 --&gt; bus</source>
        <comment>Driver clock synchronize from device to bus</comment>
        <translation>%1 --&gt; Bus</translation>
    </message>
    <message>
        <source>%1 &lt;-- bus</source>
        <comment>Driver clock synchronize from bus to device</comment>
        <translation>%1 &lt;-- Bus</translation>
    </message>
    <message>
        <source>--</source>
        <comment>Driver clock unknown synchronization mode</comment>
        <translation>--</translation>
    </message>
    <message>
        <source>ETS programming mode</source>
        <comment>BAOS ETS Programming mode overlay text</comment>
        <translation>ETS-Programmiermodus</translation>
    </message>
    <message>
        <source>Please configure address with correct format</source>
        <comment>Localized driver address format hint</comment>
        <translation>Bitte die Adresse im richtigen Format angeben</translation>
    </message>
    <message>
        <source>Unknown Driver type</source>
        <comment>Localized status for unknown driver type</comment>
        <translation>Unbekannter Treibertyp</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <comment>Localized status for unknown driver status</comment>
        <translation>Unbekannter Status</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Localized status for KNX driver connection port with value: &quot;1&quot;</comment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Localized status for KNX driver connection port with value: &quot;0&quot;</comment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver connection port for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver error with value: &quot;&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver error with value: &quot;0&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for KNX driver error with value: &quot;1&quot;</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver error for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;0&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;1&quot;</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver port termination for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;&quot;</comment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;0&quot;</comment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;1&quot;</comment>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver bus connection for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Localized status for driver KNX device not found with value: &quot;&quot;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Localized status for driver KNX device not found with value: &quot;0&quot;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for KNX driver device not found with value: &quot;1&quot;</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for driver KNX device not found for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Localized status for KNX driver loop execution with value: &quot;true&quot;</comment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>Localized status for KNX driver loop execution with value: &quot;false&quot;</comment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for KNX interface ID with value: &quot;-1&quot;</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Localized status for BAOS driver connection port with value: &quot;1&quot;</comment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Localized status for BAOS driver connection port with value: &quot;0&quot;</comment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver connection port for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver error with value: &quot;&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver error with value: &quot;0&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for BAOS driver error with value: &quot;1&quot;</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver error for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;0&quot;</comment>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;1&quot;</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver port termination for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;&quot;</comment>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;0&quot;</comment>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;1&quot;</comment>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver bus connection for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Localized status for BAOS driver device not found with value: &quot;&quot;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Localized status for BAOS driver device not found with value: &quot;0&quot;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for BAOS driver device not found with value: &quot;1&quot;</comment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver device not found for unknown value</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Localized status for BAOS driver loop execution with value: &quot;true&quot;</comment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>Localized status for BAOS driver loop execution with value: &quot;false&quot;</comment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for BAOS driver interface ID with value: &quot;-1&quot;</comment>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ElementStore</name>
    <message>
        <source>New room</source>
        <comment>ElementStore default room name</comment>
        <translation>Neuer Raum</translation>
    </message>
    <message>
        <source>Room</source>
        <comment>ElementStore single room default name</comment>
        <translation>Raum</translation>
    </message>
    <message>
        <source>New Element</source>
        <comment>ElementStore default element name</comment>
        <translation>Neues Element</translation>
    </message>
    <message>
        <source>On/Off</source>
        <comment>Element localized function name for KEY_ONOFF default</comment>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Dimming</source>
        <comment>Element localized function name for KEY_DIMMING</comment>
        <translation>Dimmen</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>Element localized function name for KEY_CUSTOMVALUE</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Element localized function name for KEY_VOLUME</comment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <comment>Element localized function name for KEY_PLAYPAUSE</comment>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next track</source>
        <comment>Element localized function name for KEY_NEXT</comment>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Previous track</source>
        <comment>Element localized function name for KEY_PREV</comment>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Shutter up/down</source>
        <comment>Element localized function name for KEY_SHUTTERUPDOWN</comment>
        <translation>Rollladen auf/ab</translation>
    </message>
    <message>
        <source>Shutter up/down step</source>
        <comment>Element localized function name for KEY_SHUTTERUPDOWN_STEP</comment>
        <translation>Rollladen auf/ab Schritt</translation>
    </message>
    <message>
        <source>Shutter position</source>
        <comment>Element localized function name for KEY_SHUTTERPOS</comment>
        <translation>Rollladenposition</translation>
    </message>
    <message>
        <source>RGB colour white</source>
        <comment>Element localized function name for KEY_COLORWHITE</comment>
        <translation>RGB-Farbe Weiß</translation>
    </message>
    <message>
        <source>RGB colour red</source>
        <comment>Element localized function name for KEY_COLORRED</comment>
        <translation>RGB-Farbe Rot</translation>
    </message>
    <message>
        <source>RGB colour green</source>
        <comment>Element localized function name for KEY_COLORGREEN</comment>
        <translation>RGB-Farbe Grün</translation>
    </message>
    <message>
        <source>RGB colour blue</source>
        <comment>Element localized function name for KEY_COLORBLUE</comment>
        <translation>RGB-Farbe Blau</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>Element localized function name for KEY_THERMO_OPM</comment>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Fan auto/man</source>
        <comment>Element localized function name for KEY_THERMO_FAN_AUTOMAN</comment>
        <translation>Lüfter Auto/Man</translation>
    </message>
    <message>
        <source>Setpoint heating</source>
        <comment>Element localized function name for KEY_THERMO_SP_HEATING</comment>
        <translation>Sollwert Heizen</translation>
    </message>
    <message>
        <source>Setpoint cooling</source>
        <comment>Element localized function name for KEY_THERMO_SP_COOLING</comment>
        <translation>Sollwert Kühlen</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <comment>Element localized function name for KEY_THERMO_SP_SHARED</comment>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <comment>Element localized function name for KEY_THERMO_SP_OFFSET</comment>
        <translation>Sollwertverschiebung</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <comment>Element localized function name for KEY_THERMO_WINSUM</comment>
        <translation>Kühlen/Heizen</translation>
    </message>
    <message>
        <source>Track title</source>
        <comment>Element localized function name for KEY_TRACKTITLE</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Track interpret</source>
        <comment>Element localized function name for KEY_TRACKINTERPRET</comment>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <comment>Element localized function name for KEY_THERMO_FAN_SPEED</comment>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fan on/off</source>
        <comment>Element localized function name for KEY_THERMO_FAN_ONOFF</comment>
        <translation>Lüfter ein/aus</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Element localized function name for KEY_TEMPERATURE</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Element localized function name for KEY_HUMIDITY</comment>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Heating on/off</source>
        <comment>Element localized function name for KEY_THERMO_HEATING_ONOFF</comment>
        <translation>Heizen ein/aus</translation>
    </message>
    <message>
        <source>Cooling on/off</source>
        <comment>Element localized function name for KEY_THERMO_COOLING_ONOFF</comment>
        <translation>Kühlen ein/aus</translation>
    </message>
    <message>
        <source>Setpoint calc.</source>
        <comment>Element localized function name for KEY_THERMO_SP_CALC</comment>
        <translation>Sollwert ber.</translation>
    </message>
    <message>
        <source>KNX scene</source>
        <comment>Element localized function name for KEY_KNXSCENARIO</comment>
        <translation>KNX-Szene</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Element localized function name for KEY_WIND_SPEED</comment>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Brightness</source>
        <comment>Element localized function name for KEY_BRIGHTNESS</comment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Day/Night</source>
        <comment>Element localized function name for KEY_DAY_NIGHT</comment>
        <translation>Tag/Nacht</translation>
    </message>
    <message>
        <source>Wind alarm</source>
        <comment>Element localized function name for KEY_ALARM_WIND</comment>
        <translation>Windalarm</translation>
    </message>
    <message>
        <source>Rain alarm</source>
        <comment>Element localized function name for KEY_ALARM_RAIN</comment>
        <translation>Regenalarm</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Element localized function name for KEY_WIND_DIRECTION</comment>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Lamellae up/down</source>
        <comment>Element localized function name for KEY_LAMELLAEUPDOWN</comment>
        <translation>Lamellen auf/ab</translation>
    </message>
    <message>
        <source>Lamellae up/down step</source>
        <comment>Element localized function name for KEY_LAMELLAEUPDOWN_STEP</comment>
        <translation>Lamellen auf/ab Schritt</translation>
    </message>
    <message>
        <source>Lamellae position</source>
        <comment>Element localized function name for KEY_LAMELLAEPOS</comment>
        <translation>Lamellenposition</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>Element localized function name for KEY_SCENARIO_EXECUTE</comment>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Notification</source>
        <comment>Element localized function name for KEY_NOTIFICATION_EXECUTE</comment>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Rule</source>
        <comment>Element localized function name for KEY_RULE_EXECUTE</comment>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Lock element</source>
        <comment>Element localized function name for KEY_LOCK_UI</comment>
        <translation>Element sperren</translation>
    </message>
    <message>
        <source>Synch. state</source>
        <comment>Element localized function name for KEY_SYNCH_STATE</comment>
        <translation>Synchr.-Status</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <comment>Element localized function name for KEY_COLOR_RGB</comment>
        <translation>RGB-Farbe</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_AUTO</comment>
        <translation>Betriebsart %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_COM</comment>
        <translation>Betriebsart %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_PRE</comment>
        <translation>Betriebsart %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_ECO</comment>
        <translation>Betriebsart %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_ONOFF</comment>
        <translation>Betriebsart %1</translation>
    </message>
    <message>
        <source>In/Out</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;presence&apos;</comment>
        <translation>Anwesend/Abwesend</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;door&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>Lock/Unlock</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;lock&apos;</comment>
        <translation>Sperren/Entsperren</translation>
    </message>
    <message>
        <source>Alarm/Ok</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;alarm&apos;</comment>
        <translation>Alarm/OK</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;window&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;doorlock&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;garage&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;window roof&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>Day/Night</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;day/night&apos;</comment>
        <translation>Tag/Nacht</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;shutter&apos;</comment>
        <translation>Schließen/Öffnen</translation>
    </message>
    <message>
        <source>White/Colour</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;white/color&apos;</comment>
        <translation>Weiß/Farbe</translation>
    </message>
    <message>
        <source>On/off</source>
        <comment>Element type name for on/off</comment>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <comment>Element type name for light dimmer</comment>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>RGB</source>
        <comment>Element type name for light RGB</comment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Shutter up/down</source>
        <comment>Element type name for shutter up/down</comment>
        <translation>Rollladen auf/ab</translation>
    </message>
    <message>
        <source>Shutter percent</source>
        <comment>Element type name for shutter percent</comment>
        <translation>Rollladen Prozent</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <comment>Element type name for thermostat</comment>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>Element type name for multiroom music</comment>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Custom slider</source>
        <comment>Element type name for custom slider</comment>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>Element type name for sequence</comment>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Venetian blinds</source>
        <comment>Element type name for raffstore</comment>
        <translation>Jalousie</translation>
    </message>
    <message>
        <source>Room</source>
        <comment>Element type name for room</comment>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Page</source>
        <comment>Element type name for page</comment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Command button</source>
        <comment>Element type name for command button</comment>
        <translation>Befehlstaste</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>Element type name for presence simulation</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>KNX scene</source>
        <comment>Element type name for knx scene</comment>
        <translation>KNX-Szene</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Element type name for unknown element type</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Localized string for fan type: none</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>On/Off (status only)</source>
        <comment>Localized string for fan type: on/off status only</comment>
        <translation>Ein/Aus (nur Status)</translation>
    </message>
    <message>
        <source>Off/speed 1-3 (status only)</source>
        <comment>Localized string for fan type: off/speed 1-3 status only</comment>
        <translation>Aus/Stufe 1-3 (nur Status)</translation>
    </message>
    <message>
        <source>Auto/[Man On/Off]</source>
        <comment>Localized string for fan type: auto/man on/off</comment>
        <translation>Auto/[Man Ein/Aus]</translation>
    </message>
    <message>
        <source>Auto/[Man Off/Speed 1-3]</source>
        <comment>Localized string for fan type: auto/man off/speed 1-3</comment>
        <translation>Auto/[Man Aus/Stufe 1-3]</translation>
    </message>
    <message>
        <source>Auto/Man</source>
        <comment>Localized string for fan type: auto/man switch</comment>
        <translation>Auto/Man</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Localized string for operation mode type: none</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>AUTO-COM-PRE-ECO-OFF</source>
        <comment>Localized string for operation mode AUTO-COM-PRE-ECO-OFF</comment>
        <translation>AUTO-COM-PRE-ECO-AUS</translation>
    </message>
    <message>
        <source>COM-PRE-ECO-OFF</source>
        <comment>Localized string for operation mode COM-PRE-ECO-OFF</comment>
        <translation>COM-PRE-ECO-AUS</translation>
    </message>
    <message>
        <source>COM-STBY-NIGHT-FROST</source>
        <comment>Localized string for operation mode: COM-STBY-NIGHT-FROST</comment>
        <translation>COM-STBY-NACHT-FROST</translation>
    </message>
    <message>
        <source>ON-OFF</source>
        <comment>Localized string for operation mode: ON-OFF</comment>
        <translation>EIN-AUS</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type none</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>AUTO</source>
        <comment>Localized string for status 0 operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>COM</source>
        <comment>Localized string for status 1 operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>COM</translation>
    </message>
    <message>
        <source>PRE</source>
        <comment>Localized string for status 2 operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>PRE</translation>
    </message>
    <message>
        <source>ECO</source>
        <comment>Localized string for status 3 operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>ECO</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status 4 operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type AUTO-COM-PRE-ECO-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>COM</source>
        <comment>Localized string for status 1 operation mode type COM-PRE-ECO-OFF</comment>
        <translation>COM</translation>
    </message>
    <message>
        <source>PRE</source>
        <comment>Localized string for status 2 operation mode type COM-PRE-ECO-OFF</comment>
        <translation>PRE</translation>
    </message>
    <message>
        <source>ECO</source>
        <comment>Localized string for status 3 operation mode type COM-PRE-ECO-OFF</comment>
        <translation>ECO</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status 4 operation mode type COM-PRE-ECO-OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type COM-PRE-ECO-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>COM</source>
        <comment>Localized string for status 1 operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>COM</translation>
    </message>
    <message>
        <source>STBY</source>
        <comment>Localized string for status 2 operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>STBY</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <comment>Localized string for status 3 operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>NACHT</translation>
    </message>
    <message>
        <source>FROST</source>
        <comment>Localized string for status 4 operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>FROST</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status 4 operation mode type ON-OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Localized string for status 1 operation mode type ON-OFF</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type ON-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type none</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status off fan mode type ON-OFF</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Localized string for status on fan mode type ON-OFF</comment>
        <translation>EIN</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type ON-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status off fan mode type OFF-SPEED1-3</comment>
        <translation>AUS</translation>
    </message>
    <message>
        <source>1</source>
        <comment>Localized string for status speed1 fan mode type OFF-SPEED1-3</comment>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <comment>Localized string for status speed2 fan mode type OFF-SPEED1-3</comment>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <comment>Localized string for status speed2 fan mode type OFF-SPEED1-3</comment>
        <translation>3</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type OFF-SPEED1-3</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>MAN OFF</source>
        <comment>Localized string for status man-off fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>MAN AUS</translation>
    </message>
    <message>
        <source>MAN ON</source>
        <comment>Localized string for status man-on fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>MAN EIN</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <comment>Localized string for status auto-off fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>AUTO AUS</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <comment>Localized string for status auto-on fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>AUTO EIN</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>MAN OFF</source>
        <comment>Localized string for status man-off fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>MAN AUS</translation>
    </message>
    <message>
        <source>MAN 1</source>
        <comment>Localized string for status man-speed1 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>MAN 1</translation>
    </message>
    <message>
        <source>MAN 2</source>
        <comment>Localized string for status man-speed2 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>MAN 2</translation>
    </message>
    <message>
        <source>MAN 3</source>
        <comment>Localized string for status man-speed3 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>MAN 3</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <comment>Localized string for status auto-off fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>AUTO AUS</translation>
    </message>
    <message>
        <source>AUTO 1</source>
        <comment>Localized string for status auto-speed1 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>AUTO 1</translation>
    </message>
    <message>
        <source>AUTO 2</source>
        <comment>Localized string for status auto-speed2 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>AUTO 2</translation>
    </message>
    <message>
        <source>AUTO 3</source>
        <comment>Localized string for status auto-speed3 fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>AUTO 3</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>MAN</source>
        <comment>Localized string for status man fan mode type AUTO-MAN</comment>
        <translation>MAN</translation>
    </message>
    <message>
        <source>AUTO</source>
        <comment>Localized string for status auto fan mode type AUTO-MAN</comment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type AUTO-MAN</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>In</source>
        <comment>Control_Switch button label for 1 &apos;presence&apos;</comment>
        <translation>Anwesend</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>Control_Switch button label for 0 &apos;presence&apos;</comment>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;door&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;door&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>Control_Switch button label for 1 &apos;padlock&apos;</comment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <comment>Control_Switch button label for 0 &apos;padlock&apos;</comment>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Control_Switch button label for 1 &apos;alarm&apos;</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>Control_Switch button label for 0 &apos;alarm&apos;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;window&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;window&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 1 &apos;doorlock&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 0 &apos;doorlock&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;garage&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;garage&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;window roof&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;window roof&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Control_Switch button label for 1 &apos;day/night&apos;</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Control_Switch button label for 0 &apos;day/night&apos;</comment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;up/down&apos;</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;up/down&apos;</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Control_Switch button label for 1 &apos;rgb white&apos;</comment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>Control_Switch button label for 0 &apos;rgb color&apos;</comment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Control_Switch button default label for 1</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Control_Switch button default label for 0</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>play</source>
        <translation>abspielen</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausieren</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ab</translation>
    </message>
    <message>
        <source>up</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>man</source>
        <translation>man</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>PRE</source>
        <translation>PRE</translation>
    </message>
    <message>
        <source>COMF</source>
        <translation>KOMF</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>FROST</source>
        <translation>FROST</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>NACHT</translation>
    </message>
    <message>
        <source>STBY</source>
        <translation>STBY</translation>
    </message>
    <message>
        <source>speed1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>speed2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>speed3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>heizen</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>kühlen</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>lernen</translation>
    </message>
    <message>
        <source>next</source>
        <translation>weiter</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>trigger</source>
        <translation>auslösen</translation>
    </message>
    <message>
        <source>calculate</source>
        <translation>berechnen</translation>
    </message>
    <message>
        <source>pressed value</source>
        <translation>Wert beim Drücken</translation>
    </message>
    <message>
        <source>released value</source>
        <translation>Wert beim Loslassen</translation>
    </message>
</context>
<context>
    <name>ItemStore</name>
    <message>
        <source>New datapoint</source>
        <comment>itemStore default item name</comment>
        <translation>Neuer Datenpunkt</translation>
    </message>
</context>
<context>
    <name>GuiFuncStore</name>
    <message>
        <source>Outdoor temperature</source>
        <comment>Gui function: Outdoor temperature</comment>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <comment>Gui function: Indoor temperature</comment>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>STATUSBAR</source>
        <comment>Gui function: BAOS Prefix for Outdoor temperature</comment>
        <translation>STATUSLEISTE</translation>
    </message>
    <message>
        <source>STATUSBAR</source>
        <comment>Gui function: BAOS Prefix for Intdoor temperature</comment>
        <translation>STATUSLEISTE</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <comment>main gui favorite page title</comment>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>UserPref</name>
    <message>
        <source>Disabled</source>
        <comment>User preference Autostart disabled</comment>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>User preference Android Foreground Autostart</comment>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>User preference Android Background Autostart</comment>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>User preference Log level fatal</comment>
        <translation>Schwerwiegend</translation>
    </message>
    <message>
        <source>Exception</source>
        <comment>User preference Log level exception</comment>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>User preference Log level error</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>User preference Log level warning</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>User preference Log level info</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>User preference Log level debug</comment>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>User preference Log level verbose</comment>
        <translation>Vollständig</translation>
    </message>
</context>
<context>
    <name>UserStore</name>
    <message>
        <source>New user</source>
        <comment>userStore instance default user name</comment>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Administrator</source>
        <comment>Localized name for administrator user</comment>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>User</source>
        <comment>Localized name for anonymous user</comment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Unknown user</source>
        <comment>Localized name for unknown user</comment>
        <translation>Unbekannter Benutzer</translation>
    </message>
    <message>
        <source>System user with full permissions</source>
        <comment>Localized description for administrator user</comment>
        <translation>Systembenutzer mit allen Berechtigungen</translation>
    </message>
    <message>
        <source>Default user, active when no user logged in</source>
        <comment>Localized description for anonymous user</comment>
        <translation>Standardbenutzer, aktiv, solange niemand angemeldet ist</translation>
    </message>
    <message>
        <source>No permissions</source>
        <comment>Localized name for permission NONE</comment>
        <translation>Keine Berechtigungen</translation>
    </message>
    <message>
        <source>View</source>
        <comment>Localized name for permission VIEW</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>Localized name for permission OPERATION</comment>
        <translation>Bedienen</translation>
    </message>
    <message>
        <source>Schedules</source>
        <comment>Localized name for permission SCHEDULES</comment>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Sequences</source>
        <comment>Localized name for permission SEQUENCES</comment>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>Localized name for permission PRESENCE SIMULATION</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>User preferences</source>
        <comment>Localized name for permission USER PREFERENCES</comment>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Administration</source>
        <comment>Localized name for permission ADMIN PREFERENCES</comment>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized name for permission UNKNOWN</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No permission required at all</source>
        <comment>Localized description for permission NONE</comment>
        <translation>Keine Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>View elements</source>
        <comment>Localized description for permission VIEW</comment>
        <translation>Elemente anzeigen</translation>
    </message>
    <message>
        <source>Operate on elements</source>
        <comment>Localized description for permission OPERATION</comment>
        <translation>Elemente bedienen</translation>
    </message>
    <message>
        <source>Manage schedules</source>
        <comment>Localized description for permission SCHEDULES</comment>
        <translation>Zeitpläne verwalten</translation>
    </message>
    <message>
        <source>Manage sequences</source>
        <comment>Localized description for permission SEQUENCES</comment>
        <translation>Sequenzen verwalten</translation>
    </message>
    <message>
        <source>Access presence simulation</source>
        <comment>Localized description for permission PRESENCE SIMULATION</comment>
        <translation>Zugriff auf die Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Access user preferences</source>
        <comment>Localized description for permission USER PREFERENCES</comment>
        <translation>Zugriff auf die Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Access Administration</source>
        <comment>Localized description for permission ADMIN PREFERENCES</comment>
        <translation>Zugriff auf die Administration</translation>
    </message>
    <message>
        <source>Operate central functions</source>
        <comment>Localized description for permission OPERATION for rooms</comment>
        <translation>Zentralfunktionen bedienen</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Pavonis</source>
        <comment>Device type localized name: Pavonis</comment>
        <translation>Pavonis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Device type localized name: unknown</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>DeviceStore</name>
    <message>
        <source>None</source>
        <comment>No device selected label</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>Localized connection mode &quot;Local connection&quot;</comment>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Cloud</source>
        <comment>Localized connection mode &quot;Cloud&quot;</comment>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>PAIRED</source>
        <comment>Device tag for &quot;paired&quot;</comment>
        <translation>GEKOPPELT</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <comment>Device tag for &quot;default&quot; device</comment>
        <translation>STANDARD</translation>
    </message>
    <message>
        <source>PROG</source>
        <comment>Device tag for &quot;offline programming&quot;</comment>
        <translation>PROG</translation>
    </message>
</context>
<context>
    <name>RtNotificationsModel</name>
    <message>
        <source>KNX Interface with address %1 of type %2 not available. Please check your driver configuration.</source>
        <comment>Error code 1001: Driver KNX interface with address not found description</comment>
        <translation>KNX-Schnittstelle mit der Adresse %1 vom Typ %2 nicht verfügbar. Bitte prüfen Sie die Treiberkonfiguration.</translation>
    </message>
    <message>
        <source>KNX datapoint %1 not found</source>
        <comment>Error code 1002: KNX datapoint not found description</comment>
        <translation>KNX-Datenpunkt %1 nicht gefunden</translation>
    </message>
    <message>
        <source>KNX bus not connected: %1</source>
        <comment>Error code 1003: KNX bus disconnected description</comment>
        <translation>KNX-Bus nicht verbunden: %1</translation>
    </message>
    <message>
        <source>KNX driver access port terminated</source>
        <comment>Error code 1004: KNX driver access port terminated description</comment>
        <translation>Zugangsport des KNX-Treibers beendet</translation>
    </message>
    <message>
        <source>Invalid KNX address configured in driver: %1</source>
        <comment>Error code 1005: Invalid KNX address description</comment>
        <translation>Ungültige KNX-Adresse im Treiber konfiguriert: %1</translation>
    </message>
    <message>
        <source>KNX interface opening error with %1 address</source>
        <comment>Error code 1006: KNX Interface opening error description</comment>
        <translation>Fehler beim Öffnen der KNX-Schnittstelle mit der Adresse %1</translation>
    </message>
    <message>
        <source>No KNX interface found</source>
        <comment>Error code 1007: No KNX interface found description</comment>
        <translation>Keine KNX-Schnittstelle gefunden</translation>
    </message>
    <message>
        <source>Unable to write to the bus %1</source>
        <comment>Error code 1016: Unable to write to the bus description</comment>
        <translation>Schreiben auf den Bus %1 nicht möglich</translation>
    </message>
    <message>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Error code 1017: Database major version higher than suported version description</comment>
        <translation>Hauptversion %1 der Datenbank ist höher als die unterstützte Version %2, bitte aktualisieren Sie die Anwendung</translation>
    </message>
    <message>
        <source>Unable to load configuration</source>
        <comment>Error code 1018: unable to load configuration description</comment>
        <translation>Konfiguration kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Database migration error, unable to load configuration</source>
        <comment>Error code 1019: database migration error description</comment>
        <translation>Fehler bei der Datenbankmigration, Konfiguration kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Write KNX parameter memory successful</source>
        <comment>Error code 1020: Write KNX user parameters succesful description</comment>
        <translation>KNX-Parameterspeicher erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Write KNX parameter memory failed! Please try again</source>
        <comment>Error code 1021: Write KNX user parameters failed description</comment>
        <translation>Schreiben des KNX-Parameterspeichers fehlgeschlagen! Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Error code 4001: Database major version higher than suported version description</comment>
        <translation>Hauptversion %1 der Datenbank ist höher als die unterstützte Version %2, bitte aktualisieren Sie die Anwendung</translation>
    </message>
    <message>
        <source>Unable to load configuration</source>
        <comment>Error code 4002: unable to load configuration description</comment>
        <translation>Konfiguration kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Database migration error, unable to load configuration</source>
        <comment>Error code 4003: database migration error description</comment>
        <translation>Fehler bei der Datenbankmigration, Konfiguration kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Loop detected in rule %1</source>
        <comment>Error code 5001: Rule loop detected description</comment>
        <translation>Schleife in Regel %1 erkannt</translation>
    </message>
    <message>
        <source>With this version "%1" the data structure has changed (%3-&gt;%4).
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Info code 6001: database migration done description (on panel only)</comment>
        <translation>Mit dieser Version „%1“ hat sich die Datenstruktur geändert (%3-&gt;%4).
 Die Daten wurden konvertiert. Bitte aktualisieren Sie Ihr %2-Konfigurationswerkzeug</translation>
    </message>
    <message>
        <source>Loop detected in sequence %1</source>
        <comment>Error code 8001: Sequence loop detected description</comment>
        <translation>Schleife in Sequenz %1 erkannt</translation>
    </message>
</context>
<context>
    <name>Control_DateFromUntilPicker</name>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>Validity range label</comment>
        <translation>Gültig</translation>
    </message>
</context>
<context>
    <name>Control_DatePicker</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Control_DateTumbler</name>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Control_Dialog</name>
    <message>
        <source>Cancel</source>
        <comment>Dialog popup button 'Cancel'</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Dialog popup button 'Abort'</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Dialog popup button 'Close'</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Dialog popup button 'Reset'</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Dialog popup button 'No'</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Dialog popup button 'Yes'</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Dialog popup button 'OK'</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Control_Disclaimer</name>
    <message>
        <source>Show this message again</source>
        <comment>Disclaimer: switch label</comment>
        <translation>Diese Meldung wieder anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Disclaimer confirmation button label</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Control_PinInputBox</name>
    <message>
        <source>CANCEL</source>
        <comment>PIN input box CANCEL button label</comment>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>PIN input box OK button label</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <comment>PIN input box DELETE button label</comment>
        <translation>LÖSCHEN</translation>
    </message>
</context>
<context>
    <name>Control_Searchbox</name>
    <message>
        <source>Search...</source>
        <comment>Conrol_Search: Search placeholder</comment>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>Control_TableCell</name>
    <message>
        <source>EDIT</source>
        <comment>Settings table cell edit button</comment>
        <translation>BEARBEITEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <comment>Settings table cell delete button </comment>
        <translation>LÖSCHEN</translation>
    </message>
</context>
</TS>
