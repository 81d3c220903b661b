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
<context>
    <name>ConnectivityModel</name>
    <message>
        <source>UNKNOWN</source>
        <comment>Connectivity status name: unknown status</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <comment>Connectivity status description: unknown status</comment>
        <translation>Unbekannter Status</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <comment>Connectivity status name: offline status</comment>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>Not possible to establish a connection to the device</source>
        <comment>Connectivity status description: offline status</comment>
        <translation>Es kann keine Verbindung zum Gerät hergestellt werden</translation>
    </message>
    <message>
        <source>OFFLINE PROGRAMMING</source>
        <comment>Connectivity status name: offline programming status</comment>
        <translation>OFFLINE-PROGRAMMIERUNG</translation>
    </message>
    <message>
        <source>Not connecting to the device, changes are stored in local database and can be synchronized to the device later</source>
        <comment>Connectivity status description: offline programming status</comment>
        <translation>Keine Verbindung zum Gerät: Änderungen werden in der lokalen Datenbank gespeichert und können später mit dem Gerät synchronisiert werden</translation>
    </message>
    <message>
        <source>ERROR</source>
        <comment>Connectivity status name: error status</comment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Error on trying to connect to device</source>
        <comment>Connectivity status description: error status</comment>
        <translation>Fehler beim Verbindungsaufbau zum Gerät</translation>
    </message>
    <message>
        <source>TRYING TO CONNECT</source>
        <comment>Connectivity statusname: trying to connect status</comment>
        <translation>VERBINDUNG WIRD HERGESTELLT</translation>
    </message>
    <message>
        <source>Trying to connect to device</source>
        <comment>Connectivity status description: trying to connect status</comment>
        <translation>Verbindung zum Gerät wird hergestellt</translation>
    </message>
    <message>
        <source>WAIT FOR CORE SERVICES</source>
        <comment>Connectivity status name: wait for core services status</comment>
        <translation>WARTEN AUF KERNDIENSTE</translation>
    </message>
    <message>
        <source>Connected to device, waiting for core services</source>
        <comment>Connectivity status description: wait for core services status</comment>
        <translation>Mit dem Gerät verbunden, Kerndienste werden erwartet</translation>
    </message>
    <message>
        <source>CONNECTED LOCALLY</source>
        <comment>Connectivity status name: local connected status</comment>
        <translation>LOKAL VERBUNDEN</translation>
    </message>
    <message>
        <source>Connected to device through local network</source>
        <comment>Connectivity status description: local connected status</comment>
        <translation>Über das lokale Netzwerk mit dem Gerät verbunden</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <comment>Connectivity status name: demo status</comment>
        <translation>DEMOMODUS</translation>
    </message>
    <message>
        <source>Demo project is shown, App can be used as usual, but changes won't be saved permanently</source>
        <comment>Connectivity status description: demo status</comment>
        <translation>Ein Demoprojekt wird angezeigt. Die App kann wie gewohnt verwendet werden, Änderungen werden jedoch nicht dauerhaft gespeichert</translation>
    </message>
    <message>
        <source>CONNECTED OVER CLOUD</source>
        <comment>Connectivity status name: cloud connected status</comment>
        <translation>ÜBER DIE CLOUD VERBUNDEN</translation>
    </message>
    <message>
        <source>Connected to device through cloud</source>
        <comment>Connectivity status description: cloud connected status</comment>
        <translation>Über die Cloud mit dem Gerät verbunden</translation>
    </message>
    <message>
        <source>CONNECTED TO THE CLOUD</source>
        <comment>Connectivity status name: product connected to cloud status</comment>
        <translation>MIT DER CLOUD VERBUNDEN</translation>
    </message>
    <message>
        <source>%1 connected to the cloud</source>
        <comment>Connectivity status description: product connected to cloud status</comment>
        <translation>%1 ist mit der Cloud verbunden</translation>
    </message>
    <message>
        <source>NOT CONNECTED TO THE CLOUD</source>
        <comment>Connectivity status name: product not connected to cloud status</comment>
        <translation>NICHT MIT DER CLOUD VERBUNDEN</translation>
    </message>
    <message>
        <source>%1 not connected to the cloud</source>
        <comment>Connectivity status description: product not connected to cloud status</comment>
        <translation>%1 ist nicht mit der Cloud verbunden</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <comment>Localized language name for language auto detection</comment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Localized language name for language key "en"</comment>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Localized language name for language key "de"</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Localized language name for language key "es"</comment>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>No picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: neutral standard no picture title</comment>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Carport</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Carport picture title</comment>
        <translation>Carport</translation>
    </message>
    <message>
        <source>Garden</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Garden picture title</comment>
        <translation>Garten</translation>
    </message>
    <message>
        <source>Dining/Bar</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining/Bar picture title</comment>
        <translation>Restaurant/Bar</translation>
    </message>
    <message>
        <source>Reception</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Reception picture title</comment>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Lecture Hall picture title</comment>
        <translation>Hörsaal</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Meeting picture title</comment>
        <translation>Besprechungsraum</translation>
    </message>
    <message>
        <source>Open Plan Office</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Open Plan Office picture title</comment>
        <translation>Großraumbüro</translation>
    </message>
    <message>
        <source>Bath</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Bath picture title</comment>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Children</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Children picture title</comment>
        <translation>Kinderzimmer</translation>
    </message>
    <message>
        <source>Dining</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining picture title</comment>
        <translation>Esszimmer</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Homeoffice picture title</comment>
        <translation>Arbeitszimmer</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Kitchen picture title</comment>
        <translation>Küche</translation>
    </message>
    <message>
        <source>Living</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Living picture title</comment>
        <translation>Wohnzimmer</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sleeping picture title</comment>
        <translation>Schlafzimmer</translation>
    </message>
    <message>
        <source>Sport</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sport picture title</comment>
        <translation>Fitnessraum</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>Room color selection: transparent</comment>
        <translation>transparent</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>Room color selection: yellow</comment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>light orange</source>
        <comment>Room color selection: light orange</comment>
        <translation>hellorange</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>Room color selection: orange</comment>
        <translation>orange</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>Room color selection: blue</comment>
        <translation>blau</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>Room color selection: pink</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <comment>Room color selection: red</comment>
        <translation>rot</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>Room color selection: light blue</comment>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>light green</source>
        <comment>Room color selection: light green</comment>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>lime</source>
        <comment>Room color selection: lime</comment>
        <translation>limettengrün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>Room color selection: dark blue</comment>
        <translation>dunkelblau</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>Room color selection: purple</comment>
        <translation>lila</translation>
    </message>
    <message>
        <source>turquoise</source>
        <comment>Room color selection: turquoise</comment>
        <translation>türkis</translation>
    </message>
    <message>
        <source>DPT1.001 Switch</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.001 switch</comment>
        <translation>DPT1.001 Schalten</translation>
    </message>
    <message>
        <source>DPT5.010 0..255</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT5.0.10 0...255</comment>
        <translation>DPT5.010 0..255</translation>
    </message>
    <message>
        <source>DPT5.001 0..100</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT5.001 0...100</comment>
        <translation>DPT5.001 0..100</translation>
    </message>
    <message>
        <source>DPT5.003 0..360</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT5.003 0...360</comment>
        <translation>DPT5.003 0..360</translation>
    </message>
    <message>
        <source>DPT6.010 -128..127</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT6.010 -128...127</comment>
        <translation>DPT6.010 -128..127</translation>
    </message>
    <message>
        <source>DPT7.001 0..65535</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT7.001 0...65535</comment>
        <translation>DPT7.001 0..65535</translation>
    </message>
    <message>
        <source>DPT8.001 −32768..32767</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT8.001 −32768...32767</comment>
        <translation>DPT8.001 −32768..32767</translation>
    </message>
    <message>
        <source>DPT9.* 2byte floating point</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT9.* 2byte floating point</comment>
        <translation>DPT9.* 2-Byte-Gleitkommazahl</translation>
    </message>
    <message>
        <source>DPT12.001 0..4294967295</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT12.001 0...4294967295</comment>
        <translation>DPT12.001 0..4294967295</translation>
    </message>
    <message>
        <source>DPT13.001 −2147483648..2147483647</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT13.001 −2147483648...2147483647</comment>
        <translation>DPT13.001 −2147483648..2147483647</translation>
    </message>
    <message>
        <source>DPT14.* 4 byte floating point</source>
        <comment>Custom slider BAOS mode KNX DPT selection list DPT14.* 4 byte floating point</comment>
        <translation>DPT14.* 4-Byte-Gleitkommazahl</translation>
    </message>
    <message>
        <source>DPT1.001 switch</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.001 switch</comment>
        <translation>DPT1.001 schalten</translation>
    </message>
    <message>
        <source>DPT1.002 boolean</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.002 boolean</comment>
        <translation>DPT1.002 boolesch</translation>
    </message>
    <message>
        <source>DPT1.003 enable</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.003 enable</comment>
        <translation>DPT1.003 freigeben</translation>
    </message>
    <message>
        <source>DPT1.004 ramp</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.004 ramp</comment>
        <translation>DPT1.004 Rampe</translation>
    </message>
    <message>
        <source>DPT1.005 alarm</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.005 alarm</comment>
        <translation>DPT1.005 Alarm</translation>
    </message>
    <message>
        <source>DPT1.006 binary value</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.006 binary value</comment>
        <translation>DPT1.006 Binärwert</translation>
    </message>
    <message>
        <source>DPT1.007 step</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.007 step</comment>
        <translation>DPT1.007 Schritt</translation>
    </message>
    <message>
        <source>DPT1.008 up/down</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.008 up/down</comment>
        <translation>DPT1.008 auf/ab</translation>
    </message>
    <message>
        <source>DPT1.009 open/close</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.009 open/close</comment>
        <translation>DPT1.009 öffnen/schließen</translation>
    </message>
    <message>
        <source>DPT1.010 start/stop</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.010 start</comment>
        <translation>DPT1.010 Start/Stopp</translation>
    </message>
    <message>
        <source>DPT1.011 state</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.011 state</comment>
        <translation>DPT1.011 Zustand</translation>
    </message>
    <message>
        <source>DPT1.012 invert</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.012 invert</comment>
        <translation>DPT1.012 invertieren</translation>
    </message>
    <message>
        <source>DPT1.013 dim send style</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.013 dim send style</comment>
        <translation>DPT1.013 Dimm-Sendeverhalten</translation>
    </message>
    <message>
        <source>DPT1.014 input source</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.014 input source</comment>
        <translation>DPT1.014 Eingangsquelle</translation>
    </message>
    <message>
        <source>DPT1.015 reset</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.015 reset</comment>
        <translation>DPT1.015 Reset</translation>
    </message>
    <message>
        <source>DPT1.016 acknowledge</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.016 acknowledge</comment>
        <translation>DPT1.016 Quittierung</translation>
    </message>
    <message>
        <source>DPT1.017 trigger</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.017 Trigger</comment>
        <translation>DPT1.017 Trigger</translation>
    </message>
    <message>
        <source>DPT1.018 occupancy</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.018 occupancy</comment>
        <translation>DPT1.018 Belegung</translation>
    </message>
    <message>
        <source>DPT1.019 window/door</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.019 window/door</comment>
        <translation>DPT1.019 Fenster/Tür</translation>
    </message>
    <message>
        <source>DPT1.021 logical function</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.021 logical function</comment>
        <translation>DPT1.021 logische Funktion</translation>
    </message>
    <message>
        <source>DPT1.022 scene</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.022 scene AB</comment>
        <translation>DPT1.022 Szene</translation>
    </message>
    <message>
        <source>DPT1.023 shutter/blinds mode</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.023 shutter/blinds mode</comment>
        <translation>DPT1.023 Rollladen-/Jalousiemodus</translation>
    </message>
    <message>
        <source>DPT1.024 day/night</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.024 day/night</comment>
        <translation>DPT1.024 Tag/Nacht</translation>
    </message>
    <message>
        <source>DPT1.100 heat/cool</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.100 heat/cool</comment>
        <translation>DPT1.100 Heizen/Kühlen</translation>
    </message>
    <message>
        <source>DPT5.001 percentage</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.001 percentage</comment>
        <translation>DPT5.001 Prozent</translation>
    </message>
    <message>
        <source>DPT5.003 angle</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.003 angle</comment>
        <translation>DPT5.003 Winkel</translation>
    </message>
    <message>
        <source>DPT5.005 ratio</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.005 ratio</comment>
        <translation>DPT5.005 Verhältnis</translation>
    </message>
    <message>
        <source>DPT5.006 tariff</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.006 Tariff</comment>
        <translation>DPT5.006 Tarif</translation>
    </message>
    <message>
        <source>DPT5.010 counter pulses</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.010 counter pulses</comment>
        <translation>DPT5.010 Zählimpulse</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <comment>Command button KNX BAOS DPT1.* localized do nothing</comment>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Command button KNX BAOS DPT1.001 localized off</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Command button KNX BAOS DPT1.001 localized on</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>False</source>
        <comment>Command button KNX BAOS DPT1.002 localized false</comment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>True</source>
        <comment>Command button KNX BAOS DPT1.002 localized true</comment>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Command button KNX BAOS DPT1.003 localized disable</comment>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Command button KNX BAOS DPT1.003 localized enable</comment>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>No ramp</source>
        <comment>Command button KNX BAOS DPT1.004 localized no ramp</comment>
        <translation>Keine Rampe</translation>
    </message>
    <message>
        <source>Ramp</source>
        <comment>Command button KNX BAOS DPT1.004 localized ramp</comment>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>No alarm</source>
        <comment>Command button KNX BAOS DPT1.005 localized no alarm</comment>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Command button KNX BAOS DPT1.005 localized alarm</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Command button KNX BAOS DPT1.006 localized low</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Command button KNX BAOS DPT1.006 localized high</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>Command button KNX BAOS DPT1.007 localized decrease</comment>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>Command button KNX BAOS DPT1.007 localized increase</comment>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>Command button KNX BAOS DPT1.008 localized up</comment>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>Command button KNX BAOS DPT1.008 localized down</comment>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Command button KNX BAOS DPT1.009 localized open</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Command button KNX BAOS DPT1.009 localized close</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Command button KNX BAOS DPT1.010 localized stop</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Command button KNX BAOS DPT1.010 localized start</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>Command button KNX BAOS DPT1.011 localized inactive</comment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>Command button KNX BAOS DPT1.011 localized activet</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not inverted</source>
        <comment>Command button KNX BAOS DPT1.012 localized not inverted</comment>
        <translation>Nicht invertiert</translation>
    </message>
    <message>
        <source>Inverted</source>
        <comment>Command button KNX BAOS DPT1.012 localized inverted</comment>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Start/stop</source>
        <comment>Command button KNX BAOS DPT1.013 localized start/stop</comment>
        <translation>Start/Stopp</translation>
    </message>
    <message>
        <source>Cyclically</source>
        <comment>Command button KNX BAOS DPT1.013 localized cyclically</comment>
        <translation>Zyklisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>Command button KNX BAOS DPT1.014 localized fixed</comment>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Command button KNX BAOS DPT1.014 localized calculated</comment>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>No action</source>
        <comment>Command button KNX BAOS DPT1.015 localized no action</comment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Reset command</source>
        <comment>Command button KNX BAOS DPT1.015 localized reset command</comment>
        <translation>Rücksetzbefehl</translation>
    </message>
    <message>
        <source>No action</source>
        <comment>Command button KNX BAOS DPT1.016 localized no action</comment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Acknowledge command</source>
        <comment>Command button KNX BAOS DPT1.016 localized acknowledge command</comment>
        <translation>Quittierbefehl</translation>
    </message>
    <message>
        <source>Trigger (0)</source>
        <comment>Command button KNX BAOS DPT1.017 localized trigger 0</comment>
        <translation>Trigger (0)</translation>
    </message>
    <message>
        <source>Trigger (1)</source>
        <comment>Command button KNX BAOS DPT1.017 localized trigger 1</comment>
        <translation>Trigger (1)</translation>
    </message>
    <message>
        <source>Not occupied</source>
        <comment>Command button KNX BAOS DPT1.018 localized not occupied</comment>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Occupied</source>
        <comment>Command button KNX BAOS DPT1.018 localized occupied</comment>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Command button KNX BAOS DPT1.019 localized fclosed</comment>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Command button KNX BAOS DPT1.019 localized open</comment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Logical function OR</source>
        <comment>Command button KNX BAOS DPT1.021 localized logical OR</comment>
        <translation>Logische Funktion ODER</translation>
    </message>
    <message>
        <source>Logical function AND</source>
        <comment>Command button KNX BAOS DPT1.021 localized logical AND</comment>
        <translation>Logische Funktion UND</translation>
    </message>
    <message>
        <source>Scene A</source>
        <comment>Command button KNX BAOS DPT1.022 localized scene A</comment>
        <translation>Szene A</translation>
    </message>
    <message>
        <source>Scene B</source>
        <comment>Command button KNX BAOS DPT1.022 localized scene B</comment>
        <translation>Szene B</translation>
    </message>
    <message>
        <source>Only move Up/Down mode</source>
        <comment>Command button KNX BAOS DPT1.023 localized move up/down</comment>
        <translation>Nur Auf/Ab-Modus</translation>
    </message>
    <message>
        <source>Move Up/Down + StepStop mode</source>
        <comment>Command button KNX BAOS DPT1.023 localized move/step up/down</comment>
        <translation>Auf/Ab + Schritt/Stopp-Modus</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Command button KNX BAOS DPT1.024 localized day</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Command button KNX BAOS DPT1.024 night</comment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Command button KNX BAOS DPT1.100 localized heat</comment>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button KNX BAOS DPT1.100 localized cool</comment>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Localized theme "Light"</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Localized theme "Dark"</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Custom slider icon selection: none</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>Custom slider icon selection: generic</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Counter</source>
        <comment>Custom slider icon selection: counter</comment>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Datalog</source>
        <comment>Custom slider icon selection: datalog</comment>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Custom slider icon selection: humidity</comment>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Custom slider icon selection: heating</comment>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Custom slider icon selection: light</comment>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Custom slider icon selection: cooling</comment>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Custom slider icon selection: temperature</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Weather</source>
        <comment>Custom slider icon selection: weather</comment>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <comment>Custom slider icon selection: ventilation</comment>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>Custom slider icon selection: energy</comment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Generic meter</source>
        <comment>Custom slider icon selection: generic meter</comment>
        <translation>Allgemeiner Zähler</translation>
    </message>
    <message>
        <source>CO2</source>
        <comment>Custom slider icon selection: CO2</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Custom slider icon selection: Wind speed</comment>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Brightness</source>
        <comment>Custom slider icon selection: brightness</comment>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Command button icon selection: none</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Counter</source>
        <comment>Command button icon selection: counter</comment>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Datalog</source>
        <comment>Command button icon selection: datalog</comment>
        <translation>Datenlogger</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Command button icon selection: humidity</comment>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button icon selection: heating</comment>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Command button icon selection: light</comment>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Command button icon selection: cooling</comment>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Command button icon selection: temperature</comment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Weather</source>
        <comment>Command button icon selection: weather</comment>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <comment>Command button icon selection: ventilation</comment>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>Command button icon selection: energy</comment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Generic meter</source>
        <comment>Command button icon selection: generic meter</comment>
        <translation>Allgemeiner Zähler</translation>
    </message>
    <message>
        <source>Door</source>
        <comment>Command button icon selection: door</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Gate</source>
        <comment>Command button icon selection: gate</comment>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>Command button icon selection: generic</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>Command button icon selection: music</comment>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>Command button icon selection: padlock</comment>
        <translation>Schloss</translation>
    </message>
    <message>
        <source>Presence</source>
        <comment>Command button icon selection: presence</comment>
        <translation>Anwesenheit</translation>
    </message>
    <message>
        <source>Shutter</source>
        <comment>Command button icon selection: shutter</comment>
        <translation>Rollladen</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Command button icon selection: window</comment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Command button icon selection: alarm</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Scene</source>
        <comment>Command button icon selection: scene</comment>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Generic on/off</source>
        <comment>Element on/off type: Generic On/Off control type</comment>
        <translation>Allgemein ein/aus</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <comment>Element on/off type: Light On/Off control type</comment>
        <translation>Licht ein/aus</translation>
    </message>
    <message>
        <source>Presence in/out</source>
        <comment>Element on/off type: Presence In/Out control type</comment>
        <translation>Anwesenheit anwesend/abwesend</translation>
    </message>
    <message>
        <source>Door close/open</source>
        <comment>Element on/off type: Door open/Closed control type</comment>
        <translation>Tür schließen/öffnen</translation>
    </message>
    <message>
        <source>Padlock lock/unlock</source>
        <comment>Element on/off type: Padlock Locked/Unlocked control type</comment>
        <translation>Schloss sperren/entsperren</translation>
    </message>
    <message>
        <source>Alarm alarm/normal</source>
        <comment>Element on/off type: Alarm Alarm/Normal control type</comment>
        <translation>Alarm Alarm/Normal</translation>
    </message>
    <message>
        <source>Window close/open</source>
        <comment>Element on/off type: Window Closed/Open control type</comment>
        <translation>Fenster schließen/öffnen</translation>
    </message>
    <message>
        <source>Doorlock open/close</source>
        <comment>Element on/off type: Doorlock Open/Close control type</comment>
        <translation>Türschloss öffnen/schließen</translation>
    </message>
    <message>
        <source>Garage open/close</source>
        <comment>Element on/off type: Garage Open/Close control type</comment>
        <translation>Garage öffnen/schließen</translation>
    </message>
    <message>
        <source>Ventilation on/off</source>
        <comment>Element on/off type: Ventilation On/Off control type</comment>
        <translation>Lüftung ein/aus</translation>
    </message>
    <message>
        <source>Load on/off</source>
        <comment>Element on/off type: Load On/Off control type</comment>
        <translation>Verbraucher ein/aus</translation>
    </message>
    <message>
        <source>Heating on/off</source>
        <comment>Element on/off type: Heating On/Off control type</comment>
        <translation>Heizung ein/aus</translation>
    </message>
    <message>
        <source>Clima on/off</source>
        <comment>Element on/off type: Clima On/Off control type</comment>
        <translation>Klima ein/aus</translation>
    </message>
    <message>
        <source>Socket on/off</source>
        <comment>Element on/off type: Socket On/Off control type</comment>
        <translation>Steckdose ein/aus</translation>
    </message>
    <message>
        <source>Sprinkler on/off</source>
        <comment>Element on/off type: Sprinkler On/Off control type</comment>
        <translation>Bewässerung ein/aus</translation>
    </message>
    <message>
        <source>Window roof close/open</source>
        <comment>Element on/off type: window roof close/open control type</comment>
        <translation>Dachfenster schließen/öffnen</translation>
    </message>
    <message>
        <source>Day/night</source>
        <comment>Element on/off type: day/night control type</comment>
        <translation>Tag/Nacht</translation>
    </message>
    <message>
        <source>Shutter close/open</source>
        <comment>Element on/off type: shutter close/open control type</comment>
        <translation>Rollladen schließen/öffnen</translation>
    </message>
</context>
<context>
    <name>ItemModel</name>
    <message>
        <source>Not enough free object indexes available: only %1 available of requested %2, pool: %3</source>
        <comment></comment>
        <translation>Nicht genügend freie Objektindizes verfügbar: nur %1 von %2 angeforderten verfügbar, Pool: %3</translation>
    </message>
</context>
<context>
    <name>DbMan</name>
    <message>
        <source>Not possible to write to file "%1" </source>
        <comment></comment>
        <translation>Die Datei "%1" kann nicht geschrieben werden </translation>
    </message>
    <message>
        <source>The device "%1" has no valid folder name "%2"</source>
        <comment>Error text: device folder name refused</comment>
        <translation>Das Gerät "%1" hat keinen gültigen Ordnernamen "%2"</translation>
    </message>
    <message>
        <source>Only the administrator may delete this.</source>
        <comment>Error text: destructive action refused</comment>
        <translation>Nur der Administrator darf dies löschen.</translation>
    </message>
    <message>
        <source>The pairing of the device is incomplete.</source>
        <comment>Error text: pairing answer incomplete</comment>
        <translation>Die Kopplung des Geräts ist unvollständig.</translation>
    </message>
    <message>
        <source>The panel has not handed out a password for this device.</source>
        <comment>Error text: no pairing password</comment>
        <translation>Das Panel hat für dieses Gerät kein Passwort vergeben.</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>Localized weekday: Monday</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>Localized weekday: Tuesday</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>Localized weekday: Wednesday</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>Localized weekday: Thursday</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Localized weekday: Friday</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>Localized weekday: Saturday</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>Localized weekday: Sunday</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Link status feedback</source>
        <comment>Localized ets import rule type: Link status feedback</comment>
        <translation>Statusrückmeldung verknüpfen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized ets import rule type: unknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Localized system name for BAOS mode (datapoint prefix)</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Only the administrator may do this.</source>
        <comment>Error: an operation needs the administrator right</comment>
        <translation>Nur der Administrator darf dies tun.</translation>
    </message>
    <message>
        <source>The panel did not answer in time. Please try again.</source>
        <comment>Error: the core did not answer a request within the time limit</comment>
        <translation>Das Panel hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Presence simulation object does not exist</source>
        <comment>Presence simulation object does not exist</comment>
        <translation>Das Objekt der Anwesenheitssimulation existiert nicht</translation>
    </message>
    <message>
        <source>Presence simulation object error</source>
        <comment>Presence simulation object error</comment>
        <translation>Fehler im Objekt der Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Unknown error in presence simulation</source>
        <comment>Unknown presence simulation error</comment>
        <translation>Unbekannter Fehler in der Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>Localized name for sequence smartbutton datapoint (BAOS mode)</comment>
        <translation>Sequenztaste</translation>
    </message>
    <message>
        <source>Sequence button LED</source>
        <comment>Localized name for sequence smartbutton RGB LED datapoint (BAOS mode)</comment>
        <translation>Sequenztaste LED</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Localized name for clock synchronization time datapoint (BAOS mode)</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>Localized name for clock synchronization date datapoint (BAOS mode)</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The project is still being checked; the export was cancelled. Please try again.</source>
        <comment>Export: the consistency check did not end in time</comment>
        <translation>Das Projekt wird noch geprüft; der Export wurde abgebrochen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The project is still being checked; the import was cancelled. Please try again.</source>
        <comment>Import: the consistency check did not end in time</comment>
        <translation>Das Projekt wird noch geprüft; der Import wurde abgebrochen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The panel is not connected; the project was not imported.</source>
        <comment>Import: the core is offline</comment>
        <translation>Das Panel ist nicht verbunden; das Projekt wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Invalid version information detected!</source>
        <comment>DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS invalid version information</comment>
        <translation>Ungültige Versionsinformationen erkannt!</translation>
    </message>
    <message>
        <source>Incompatible file version %1.%2.%3, application has %4.</source>
        <comment>DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS incompatible configruator version</comment>
        <translation>Inkompatible Dateiversion %1.%2.%3, die Anwendung hat %4.</translation>
    </message>
    <message>
        <source>Database version in import file "%1" cannot be read.</source>
        <comment>DBMAN_ERROR_INVALID_DATABASE_VERSION: Unreadable database version in import file</comment>
        <translation>Die Datenbankversion "%1" in der Importdatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Database version in import file "%1" is newer than version supported by the application "%2". Please update application</source>
        <comment>DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION: Incompatible database major version</comment>
        <translation>Die Datenbankversion "%1" in der Importdatei ist neuer als die von der Anwendung unterstützte Version "%2". Bitte aktualisieren Sie die Anwendung</translation>
    </message>
    <message>
        <source>Not possible to import external file without selected device</source>
        <comment>External file usage no device selected error</comment>
        <translation>Eine externe Datei kann ohne ausgewähltes Gerät nicht importiert werden</translation>
    </message>
    <message>
        <source>Not possible to import external file, without administrtor login</source>
        <comment>External file usage no permission error</comment>
        <translation>Eine externe Datei kann ohne Anmeldung als Administrator nicht importiert werden</translation>
    </message>
</context>
<context>
    <name>EtsImportRule</name>
    <message>
        <source>Enter a command keyword, a feedback keyword or both.</source>
        <comment>ETS import rule: saved without any keyword</comment>
        <translation>Geben Sie ein Schlüsselwort für den Befehl, eines für die Rückmeldung oder beide ein.</translation>
    </message>
    <message>
        <source>The value of %1 is not a whole number.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>Der Wert von %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The value of %1 is not true or false.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>Der Wert von %1 ist weder wahr noch falsch.</translation>
    </message>
    <message>
        <source>The value of %1 is not a text.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>Der Wert von %1 ist kein Text.</translation>
    </message>
</context>
<context>
    <name>EtsImportRuleModel</name>
    <message>
        <source>It is not a JSON object.</source>
        <comment>ETS import rule file: a rule of the wrong kind</comment>
        <translation>Sie ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>Import rule %1 cannot be read: %2</source>
        <comment>ETS import rule file: %1 rule number from 1, %2 reason</comment>
        <translation>Die Importregel %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Theme</name>
    <message>
        <source>Design</source>
        <comment>PrefStack_Client_Theme: Theme title</comment>
        <translation>Design</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Pic_Selection</name>
    <message>
        <source>Picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: picture selection title</comment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: color selection title</comment>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ItemPickerList</name>
    <message>
        <source>Elements</source>
        <comment>The name for the element section</comment>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Sequences</source>
        <comment>The name for the sequence section</comment>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>The name for the rule section</comment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>The name for the notification section</comment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>The name to displayfor a unknown section</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>Control_ItemPicker</name>
    <message>
        <source>Search...</source>
        <comment>Select search placeholder</comment>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Rules</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rules: Rules title</comment>
        <translation>Regeln</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: Rules title</comment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>New rule</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: New rule title</comment>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Command and/or feedback input required!</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required message</comment>
        <translation>Befehls- und/oder Rückmeldeschlüsselwort erforderlich!</translation>
    </message>
    <message>
        <source>Please enter keyword for command and/or feedback</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required description</comment>
        <translation>Bitte geben Sie ein Schlüsselwort für den Befehl und/oder die Rückmeldung ein</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter rule name</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule name placeholder</comment>
        <translation>Regelnamen eingeben</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule type title</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Command keyword</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Command keyword title</comment>
        <translation>Befehlsschlüsselwort</translation>
    </message>
    <message>
        <source>Enter keyword for commanding address</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: command keyword placeholder</comment>
        <translation>Schlüsselwort der Befehlsadresse eingeben</translation>
    </message>
    <message>
        <source>Feedback keyword</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Feedback keyword title</comment>
        <translation>Rückmeldeschlüsselwort</translation>
    </message>
    <message>
        <source>Enter keyword for feedback address</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: feedback keyword placeholder</comment>
        <translation>Schlüsselwort der Rückmeldeadresse eingeben</translation>
    </message>
</context>
<context>
    <name>AppCore</name>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <comment>Outside file: unreadable file description</comment>
        <translation>&quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file %2 imports (%3).</source>
        <comment>Outside file: unknown file kind description; %2 the program&apos;s name, %3 the file kinds</comment>
        <translation>&quot;%1&quot; ist keine Datei, die %2 importiert (%3).</translation>
    </message>
    <message>
        <source>File not imported</source>
        <comment>Outside file: refused file title</comment>
        <translation>Datei nicht importiert</translation>
    </message>
    <message>
        <source>Replace the project?</source>
        <comment>Outside file: replace question title</comment>
        <translation>Projekt ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed to %2. Importing it replaces the open project with the project of that file. Import it?</source>
        <comment>Outside file: replace question; %1 the file, %2 the program&apos;s name</comment>
        <translation>&quot;%1&quot; wurde an %2 übergeben. Der Import ersetzt das geöffnete Projekt durch das Projekt dieser Datei. Importieren?</translation>
    </message>
    <message>
        <source>Request timed out!</source>
        <comment>Driver knx scan timeout title</comment>
        <translation>Zeitüberschreitung der Anfrage!</translation>
    </message>
    <message>
        <source>The scan request timed out, please retry.</source>
        <comment>Driver knx scan timeout description</comment>
        <translation>Bei der Suchanfrage ist die Zeit abgelaufen, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Request timed out!</source>
        <comment>Set driver knx address timeout title</comment>
        <translation>Zeitüberschreitung der Anfrage!</translation>
    </message>
    <message>
        <source>Setting interface address failed, please retry.</source>
        <comment>Set driver knx address timeout description</comment>
        <translation>Die Schnittstellenadresse konnte nicht gesetzt werden, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Update required!</source>
        <comment>Incompatible version detected, product (server) update required title</comment>
        <translation>Aktualisierung erforderlich!</translation>
    </message>
    <message>
        <source>This version of %1 is not compatible, please update!</source>
        <comment>Incompatible version detected, product (server) update required description</comment>
        <translation>Diese Version von %1 ist nicht kompatibel, bitte aktualisieren!</translation>
    </message>
    <message>
        <source>Update required!</source>
        <comment>Incompatible version detected, App (client) update required title</comment>
        <translation>Aktualisierung erforderlich!</translation>
    </message>
    <message>
        <source>This version of %1 App is not compatible, please update!</source>
        <comment>Incompatible version detected, App (client) update required description</comment>
        <translation>Diese Version der App %1 ist nicht kompatibel, bitte aktualisieren!</translation>
    </message>
    <message>
        <source>Intenral error!</source>
        <comment>Version check internal error title</comment>
        <translation>Interner Fehler!</translation>
    </message>
    <message>
        <source>Please contact the %1 support</source>
        <comment>Version check internal error description</comment>
        <translation>Bitte wenden Sie sich an den Support von %1</translation>
    </message>
    <message>
        <source>Database incompatible!</source>
        <comment>Database version newer than application database version title</comment>
        <translation>Datenbank nicht kompatibel!</translation>
    </message>
    <message>
        <source>Database version higher than supported by the application; reset database or update application. Reset database now?</source>
        <comment>Database version newer than application database version BAOS mode description</comment>
        <translation>Die Datenbankversion ist höher als von der Anwendung unterstützt; Datenbank zurücksetzen oder Anwendung aktualisieren. Datenbank jetzt zurücksetzen?</translation>
    </message>
    <message>
        <source>Unknown error: %1 (%2)</source>
        <comment>Unknown net manager error</comment>
        <translation>Unbekannter Fehler: %1 (%2)</translation>
    </message>
    <message>
        <source>Unknown system error</source>
        <comment>Unknown system error, showing plain json</comment>
        <translation>Unbekannter Systemfehler</translation>
    </message>
    <message>
        <source>Offline programming changes available</source>
        <comment>Offline programming changes available message</comment>
        <translation>Änderungen aus der Offline-Programmierung vorhanden</translation>
    </message>
    <message>
        <source>Download offline changes now?
YES=Download and overwrite device
NO=Dischard offline changes and load content from device</source>
        <comment>Offline programming changes available description</comment>
        <translation>Offline-Änderungen jetzt übertragen?
JA=Übertragen und Gerät überschreiben
NEIN=Offline-Änderungen verwerfen und Inhalt vom Gerät laden</translation>
    </message>
    <message>
        <source>The database could not be reset!</source>
        <comment>Incompatible database reset failed title</comment>
        <translation>Die Datenbank konnte nicht zurückgesetzt werden!</translation>
    </message>
    <message>
        <source>Not every file of the local project could be deleted.</source>
        <comment>Incompatible database reset failed description</comment>
        <translation>Nicht alle Dateien des lokalen Projekts konnten gelöscht werden.</translation>
    </message>
    <message>
        <source>copy</source>
        <comment>Copy string for copying elements</comment>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Internal memory</source>
        <comment>Get Pavonis drives internal memory label</comment>
        <translation>Interner Speicher</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Sequence editor check: element with empty function map message</comment>
        <translation>Ungültige Konfiguration!</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Sequence editor check: sequence with empty sequence id message</comment>
        <translation>Ungültige Konfiguration!</translation>
    </message>
    <message>
        <source>Impossible edit/create sequence for element with empty function map; please correct and retry</source>
        <comment>Sequence editor check: element with empty function map description</comment>
        <translation>Sequenzen können für ein Element mit leerer Funktionszuordnung nicht bearbeitet oder angelegt werden; bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Impossible edit sequence with missing id; please correct and retry</source>
        <comment>Sequence editor check: sequence with empty sequence id description</comment>
        <translation>Eine Sequenz ohne ID kann nicht bearbeitet werden; bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Time schedule editor check: element with empty function map message</comment>
        <translation>Ungültige Konfiguration!</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Time schedule editor check: sequence with empty sequence id message</comment>
        <translation>Ungültige Konfiguration!</translation>
    </message>
    <message>
        <source>Impossible edit/create time schedulings for element with empty function map; please correct and retry</source>
        <comment>Sequence editor check: element with empty function map description</comment>
        <translation>Zeitprogramme können für ein Element ohne Funktionen nicht bearbeitet oder angelegt werden; bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Impossible edit/create time schedulings for sequence with missing id; please correct and retry</source>
        <comment>Time schedule editor check: sequence with empty scenario id description</comment>
        <translation>Zeitprogramme können für eine Sequenz ohne Kennung nicht bearbeitet oder angelegt werden; bitte korrigieren und erneut versuchen</translation>
    </message>
    <message>
        <source>Send Logs failed!</source>
        <comment>Sending logs per mail failed title</comment>
        <translation>Senden der Protokolle fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Send logs failed, due to missing destination information</source>
        <comment>Sending logs per mail failed description</comment>
        <translation>Die Protokolle konnten nicht gesendet werden, weil die Zielangaben fehlen</translation>
    </message>
    <message>
        <source>Logs sent successfully!</source>
        <comment>Sending logs per mail succeed title</comment>
        <translation>Protokolle erfolgreich gesendet!</translation>
    </message>
    <message>
        <source>Not possible to resolve host %1</source>
        <comment>Not possible to resolve ip address for hostname of device title</comment>
        <translation>Host %1 kann nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Please check network connection or redo the pairing process.</source>
        <comment>Not possible to resolve ip address for hostnae of device description</comment>
        <translation>Bitte prüfen Sie die Netzwerkverbindung oder wiederholen Sie die Kopplung.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <comment>FileDialog drive list: the user's home folder</comment>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Import and export folder</source>
        <comment>FileDialog drive list: the folder of exported projects</comment>
        <translation>Import- und Exportordner</translation>
    </message>
    <message>
        <source>File system</source>
        <comment>FileDialog drive list: the root of the file system</comment>
        <translation>Dateisystem</translation>
    </message>
</context>
<context>
    <name>main_Loading</name>
    <message>
        <source>INFO</source>
        <comment>Modal Dialog Box title for type INFORMATION</comment>
        <translation>INFO</translation>
    </message>
    <message>
        <source>WARNING</source>
        <comment>Modal Dialog Box title for type WARNING</comment>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>ERROR</source>
        <comment>Modal Dialog Box title for type ERROR</comment>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>ALARM</source>
        <comment>Modal Dialog Box title for type ALARM</comment>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>SAFETY HINT!</source>
        <comment>Modal Dialog Box title for type SAFETY HINT</comment>
        <translation>SICHERHEITSHINWEIS!</translation>
    </message>
    <message>
        <source>Database migration in progress</source>
        <comment>Migration in progress</comment>
        <translation>Datenbankmigration läuft</translation>
    </message>
    <message>
        <source>Database migration done</source>
        <comment>Migration done title</comment>
        <translation>Datenbankmigration abgeschlossen</translation>
    </message>
    <message>
        <source>Database migration failed with error</source>
        <comment>Migration failed with error</comment>
        <translation>Datenbankmigration fehlgeschlagen mit Fehler</translation>
    </message>
    <message>
        <source>With this version "%1" the data structure has changed.
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Migration hint message to update configuration tool (on panel only)</comment>
        <translation>Mit dieser Version "%1" hat sich die Datenstruktur geändert.
 Die Daten wurden umgewandelt. Bitte aktualisieren Sie Ihr %2-Konfigurationswerkzeug</translation>
    </message>
    <message>
        <source>Enter your PIN code</source>
        <comment>main_Loading: PIN code input title</comment>
        <translation>Geben Sie Ihren PIN-Code ein</translation>
    </message>
    <message>
        <source>Too many wrong codes. Try again in %1 s.</source>
        <comment>main_Loading: PIN input locked after wrong codes</comment>
        <translation>Zu viele falsche Codes. Erneut versuchen in %1 s.</translation>
    </message>
    <message>
        <source>Sofware Update</source>
        <comment>Title of Update Disclaimer</comment>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Please carry out a software update before using the device for the first time to be able to use all functions of the device.</source>
        <comment>Message of UpdateDisclaimer</comment>
        <translation>Bitte führen Sie vor der ersten Verwendung des Geräts ein Software-Update durch, um alle Funktionen des Geräts nutzen zu können.</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>switch label Update Disclaimer</comment>
        <translation>Hinweis zum Software-Update erneut anzeigen</translation>
    </message>
</context>
<context>
    <name>main_runtime</name>
    <message>
        <source>CONNECTION STATUS</source>
        <comment> Connection icon status explanation popup</comment>
        <translation>VERBINDUNGSSTATUS</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>NOTIFICATIONS</source>
        <comment>Notification center title</comment>
        <translation>BENACHRICHTIGUNGEN</translation>
    </message>
    <message>
        <source>No notifications to show.</source>
        <comment>Notification center: empty list</comment>
        <translation>Keine Benachrichtigungen vorhanden.</translation>
    </message>
    <message>
        <source>System</source>
        <comment></comment>
        <translation>System</translation>
    </message>
    <message>
        <source>User</source>
        <comment></comment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Error</source>
        <comment></comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment></comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Info</source>
        <comment></comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <comment></comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Unread</source>
        <comment></comment>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Read</source>
        <comment></comment>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <comment> Notification Center: mark all notifications as read</comment>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Delete all</source>
        <comment> Notification Center: delete all notifications</comment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>No notifications to display...</source>
        <comment>The message to show, when the notifications list is empty.</comment>
        <translation>Keine Benachrichtigungen vorhanden...</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <comment>Notification Center: delete all notifications, question</comment>
        <translation>Alle Benachrichtigungen löschen?</translation>
    </message>
    <message>
        <source>The system and user notifications are removed for every user.</source>
        <comment>Notification Center: delete all notifications, description</comment>
        <translation>Die System- und Benutzerbenachrichtigungen werden für alle Benutzer entfernt.</translation>
    </message>
</context>
<context>
    <name>main_pref</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Main: Admin mode main settings page title</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>NEXT</source>
        <comment>Preference menu navigation bar tool button next text</comment>
        <translation>WEITER</translation>
    </message>
</context>
<context>
    <name>PageStrip</name>
    <message>
        <source>Plugins</source>
        <comment>main gui plugins page title</comment>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>main gui home page title</comment>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Max. amount of allowed elements reached!</source>
        <comment>Build pages: max. element count limit reached</comment>
        <translation>Höchstzahl erlaubter Elemente erreicht!</translation>
    </message>
    <message>
        <source>Only first %1 elements will be considered</source>
        <comment>Build pages: max. element count limit reached description</comment>
        <translation>Nur die ersten %1 Elemente werden berücksichtigt</translation>
    </message>
</context>
<context>
    <name>PairMan</name>
    <message>
        <source>The user %1 could not be removed.</source>
        <comment></comment>
        <translation>Der Benutzer %1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The address "%1" is neither an IP address nor a host name.</source>
        <comment>Pairing: the panel address is not usable</comment>
        <translation>Die Adresse "%1" ist weder eine IP-Adresse noch ein Hostname.</translation>
    </message>
    <message>
        <source>No pairing code was entered.</source>
        <comment>Pairing: empty pairing code</comment>
        <translation>Es wurde kein Kopplungscode eingegeben.</translation>
    </message>
    <message>
        <source>Deletion failed</source>
        <comment></comment>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The panel did not answer in time.</source>
        <comment>Pairing: no answer to the pairing code</comment>
        <translation>Das Panel hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The panel's pairing answer is incomplete.</source>
        <comment>Pairing: answer incomplete</comment>
        <translation>Die Kopplungsantwort des Panels ist unvollständig.</translation>
    </message>
</context>
<context>
    <name>StripEditing</name>
    <message>
        <source>copy</source>
        <comment>Copy string for copying elements</comment>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Max. amount (%1) of allowed elements reached!</source>
        <comment>Copy room: max. element count limit reached</comment>
        <translation>Max. Anzahl (%1) erlaubter Elemente erreicht!</translation>
    </message>
    <message>
        <source>Only first %1 elements copied</source>
        <comment>Copy room: max. element count limit reached description</comment>
        <translation>Nur die ersten %1 Elemente wurden kopiert</translation>
    </message>
    <message>
        <source>Max. amount of %1 favorites already reached!</source>
        <comment>Add favorites: count limit reached</comment>
        <translation>Max. Anzahl von %1 Favoriten bereits erreicht!</translation>
    </message>
    <message>
        <source>New favorites can't be added until existing favorites are removed from favorites page</source>
        <comment>Add favorites: count limit reached description</comment>
        <translation>Neue Favoriten können erst hinzugefügt werden, wenn vorhandene Favoriten von der Favoritenseite entfernt wurden</translation>
    </message>
</context>
<context>
    <name>Rendering_Dimmer_Detail</name>
    <message>
        <source>off</source>
        <comment>Dimmer detail view: slider label at the minimum</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>100%</source>
        <comment>Dimmer detail view: slider label at the maximum</comment>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>Rendering_ShutterPercent_Detail</name>
    <message>
        <source>open</source>
        <comment>Shutter detail view: slider label at the minimum position</comment>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>Shutter detail view: slider label at the maximum position</comment>
        <translation>geschlossen</translation>
    </message>
</context>
<context>
    <name>Rendering_Music_Detail</name>
    <message>
        <source>0%</source>
        <comment>Music detail view: volume slider label at the minimum</comment>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <comment>Music detail view: volume slider label at the maximum</comment>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>Rendering_Scenario_Detail</name>
    <message>
        <source>Please assign button</source>
        <comment>Sequence detail view: no sequence button assigned</comment>
        <translation>Bitte Taste zuweisen</translation>
    </message>
    <message>
        <source>ASSIGNED (%1)</source>
        <comment>Sequence detail view: number of the assigned sequence button</comment>
        <translation>ZUGEWIESEN (%1)</translation>
    </message>
    <message>
        <source>Assignment already in process!</source>
        <comment>Sequence detail view: another sequence button assignment runs, title</comment>
        <translation>Zuweisung läuft bereits!</translation>
    </message>
    <message>
        <source>Abort already running assignment now?</source>
        <comment>Sequence detail view: another sequence button assignment runs, question</comment>
        <translation>Laufende Zuweisung jetzt abbrechen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the sequence button assignment?</source>
        <comment>Sequence detail view: delete the sequence button assignment, question</comment>
        <translation>Möchten Sie die Zuweisung der Sequenztaste wirklich löschen?</translation>
    </message>
    <message>
        <source>PRESS BUTTON NOW</source>
        <comment>Sequence detail view: sequence button while waiting for the panel button</comment>
        <translation>JETZT TASTE DRÜCKEN</translation>
    </message>
    <message>
        <source>SEQUENCE
BUTTON</source>
        <comment>Sequence detail view: sequence button label</comment>
        <translation>SEQUENZ-
TASTE</translation>
    </message>
</context>
<context>
    <name>Rendering_Rgb_Detail</name>
    <message>
        <source>off</source>
        <comment>RGB detail view: slider label at the minimum</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>100%</source>
        <comment>RGB detail view: slider label at the maximum</comment>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>Rendering_Raffstore_Detail</name>
    <message>
        <source>position</source>
        <comment>Venetian blind detail view: label of the blind group</comment>
        <translation>Position</translation>
    </message>
    <message>
        <source>inclination</source>
        <comment>Venetian blind detail view: label of the lamellae group</comment>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>open</source>
        <comment>Venetian blind detail view: slider label at the minimum</comment>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>Venetian blind detail view: slider label at the maximum</comment>
        <translation>geschlossen</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_Detail</name>
    <message>
        <source>cold</source>
        <comment>Thermostat detail view: setpoint slider label at the minimum</comment>
        <translation>kalt</translation>
    </message>
    <message>
        <source>hot</source>
        <comment>Thermostat detail view: setpoint slider label at the maximum</comment>
        <translation>heiß</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailModeSelection</name>
    <message>
        <source>Operation mode</source>
        <comment>Thermostat operation-mode selection: view title</comment>
        <translation>Betriebsart</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailFanModeSelection</name>
    <message>
        <source>Fan mode</source>
        <comment>Thermostat fan-mode selection: view title</comment>
        <translation>Lüfterstufe</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailSumWinSelection</name>
    <message>
        <source>Heating / Cooling</source>
        <comment>Thermostat season selection: view title</comment>
        <translation>Heizen / Kühlen</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <comment>Thermostat season selection: switch every thermostat of the project</comment>
        <translation>Für alle übernehmen</translation>
    </message>
    <message>
        <source>Apply only to this one</source>
        <comment>Thermostat season selection: switch only this thermostat</comment>
        <translation>Nur für diesen übernehmen</translation>
    </message>
</context>
<context>
    <name>ConvTerminal</name>
    <message>
        <source>Failed to open file "%1"</source>
        <comment>Terminal import error: failed to open file</comment>
        <translation>Datei "%1" konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>File not found "%1"</source>
        <comment>Terminal import error: file not found</comment>
        <translation>Datei "%1" nicht gefunden</translation>
    </message>
    <message>
        <source>Terminal import not supported</source>
        <comment>Terminal import error: import not supported</comment>
        <translation>Terminal-Import wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Terminal import failed! Converted data is empty</source>
        <comment>Terminal import error: import failed due to empty converted data</comment>
        <translation>Terminal-Import fehlgeschlagen! Die konvertierten Daten sind leer</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>Terminal import error: unknown error</comment>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Project selection</source>
        <comment>Terminal import progress: Select target project to import</comment>
        <translation>Projektauswahl</translation>
    </message>
    <message>
        <source>Floor selection</source>
        <comment>Terminal import progress: Select floors to import</comment>
        <translation>Etagenauswahl</translation>
    </message>
    <message>
        <source>Processing data</source>
        <comment>Terminal import progress: processing data</comment>
        <translation>Daten werden verarbeitet</translation>
    </message>
    <message>
        <source>Terminal import done, please configure the created KNX driver.</source>
        <comment>Terminal import progress: import done, configure knx driver hint</comment>
        <translation>Terminal-Import abgeschlossen, bitte den angelegten KNX-Treiber konfigurieren.</translation>
    </message>
</context>
<context>
    <name>EtsImport</name>
    <message>
        <source>File not found!</source>
        <comment>Ets import: File not found message</comment>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment>Ets import: File not found description</comment>
        <translation>Bitte wählen Sie eine gültige OPC-Exportdatei aus ETS (*.esf)</translation>
    </message>
    <message>
        <source>Invalid driver!</source>
        <comment>ETS Import. Aborting due invalid driver message</comment>
        <translation>Ungültiger Treiber!</translation>
    </message>
    <message>
        <source>Can't process ETS import due invalid driver selected. Please correct and retry.</source>
        <comment>ETS Import. Aborting due invalid driver description</comment>
        <translation>Der ETS-Import ist nicht möglich, weil ein ungültiger Treiber gewählt ist. Bitte korrigieren und erneut versuchen.</translation>
    </message>
    <message>
        <source>File cannot be read!</source>
        <comment>Ets import: File not readable message</comment>
        <translation>Datei kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <comment>Ets import: File not readable description</comment>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <comment>Ets import: File not readable, a folder</comment>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>Line %1: fewer than five fields</source>
        <comment>Ets import: skipped line, too few fields</comment>
        <translation>Zeile %1: weniger als fünf Felder</translation>
    </message>
    <message>
        <source>Line %1: "%2" is no valid group address</source>
        <comment>Ets import: skipped line, invalid address</comment>
        <translation>Zeile %1: „%2“ ist keine gültige Gruppenadresse</translation>
    </message>
    <message>
        <source>Line %1: the data type "%2" has no size this program supports</source>
        <comment>Ets import: skipped line, unknown size</comment>
        <translation>Zeile %1: der Datentyp „%2“ hat keine Größe, die dieses Programm unterstützt</translation>
    </message>
</context>
<context>
    <name>AstroTask</name>
    <message>
        <source>sunrise</source>
        <comment></comment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>sunset</source>
        <comment></comment>
        <translation>Sonnenuntergang</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>every</source>
        <comment></comment>
        <translation>jeden</translation>
    </message>
    <message>
        <source>of every month</source>
        <comment></comment>
        <translation>jedes Monats</translation>
    </message>
    <message>
        <source>day of every month</source>
        <comment></comment>
        <translation>Tag jedes Monats</translation>
    </message>
    <message>
        <source>of</source>
        <comment></comment>
        <translation>im</translation>
    </message>
    <message>
        <source>once</source>
        <comment></comment>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <comment></comment>
        <translation>täglich</translation>
    </message>
    <message>
        <source>MO</source>
        <comment>Weekday abbreviation</comment>
        <translation>MO</translation>
    </message>
    <message>
        <source>TU</source>
        <comment>Weekday abbreviation</comment>
        <translation>DI</translation>
    </message>
    <message>
        <source>WE</source>
        <comment>Weekday abbreviation</comment>
        <translation>MI</translation>
    </message>
    <message>
        <source>TH</source>
        <comment>Weekday abbreviation</comment>
        <translation>DO</translation>
    </message>
    <message>
        <source>FR</source>
        <comment>Weekday abbreviation</comment>
        <translation>FR</translation>
    </message>
    <message>
        <source>SA</source>
        <comment>Weekday abbreviation</comment>
        <translation>SA</translation>
    </message>
    <message>
        <source>SU</source>
        <comment>Weekday abbreviation</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>January</source>
        <comment>Month name</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>Month name</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>Month name</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>Month name</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>Month name</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>Month name</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>Month name</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>Month name</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>Month name</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>Month name</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>Month name</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>Month name</comment>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import</name>
    <message>
        <source>Choose driver</source>
        <comment></comment>
        <translation>Treiber wählen</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment></comment>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>File selection required!</source>
        <comment></comment>
        <translation>Dateiauswahl erforderlich!</translation>
    </message>
    <message>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment></comment>
        <translation>Bitte eine gültige, aus ETS exportierte OPC-Exportdatei (*.esf) auswählen</translation>
    </message>
    <message>
        <source>Driver required!</source>
        <comment></comment>
        <translation>Treiber erforderlich!</translation>
    </message>
    <message>
        <source>Please select a valid KNX driver</source>
        <comment></comment>
        <translation>Bitte einen gültigen KNX-Treiber auswählen</translation>
    </message>
    <message>
        <source>Import file not found!</source>
        <comment></comment>
        <translation>Importdatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Selected import file not found, please select a valid import file</source>
        <comment></comment>
        <translation>Die gewählte Importdatei wurde nicht gefunden, bitte eine gültige Importdatei auswählen</translation>
    </message>
    <message>
        <source>ETS Import</source>
        <comment></comment>
        <translation>ETS-Import</translation>
    </message>
    <message>
        <source>Select ETS OPC-Export file</source>
        <comment></comment>
        <translation>ETS-OPC-Exportdatei auswählen</translation>
    </message>
    <message>
        <source>KNX driver</source>
        <comment></comment>
        <translation>KNX-Treiber</translation>
    </message>
    <message>
        <source>KNX driver to apply</source>
        <comment></comment>
        <translation>Zu verwendender KNX-Treiber</translation>
    </message>
    <message>
        <source>Options</source>
        <comment></comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Import options</source>
        <comment></comment>
        <translation>Importoptionen</translation>
    </message>
    <message>
        <source>Import rules</source>
        <comment></comment>
        <translation>Importregeln</translation>
    </message>
    <message>
        <source>Setup import automtism</source>
        <comment></comment>
        <translation>Import-Automatik einrichten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Opt</name>
    <message>
        <source>Delete existing</source>
        <comment></comment>
        <translation>Vorhandene löschen</translation>
    </message>
    <message>
        <source>Delete all existing datapoints</source>
        <comment></comment>
        <translation>Alle vorhandenen Datenpunkte löschen</translation>
    </message>
    <message>
        <source>Append new</source>
        <comment></comment>
        <translation>Neue hinzufügen</translation>
    </message>
    <message>
        <source>Append new datapoints</source>
        <comment></comment>
        <translation>Neue Datenpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Update existing</source>
        <comment></comment>
        <translation>Vorhandene aktualisieren</translation>
    </message>
    <message>
        <source>Update existing datapoints</source>
        <comment></comment>
        <translation>Vorhandene Datenpunkte aktualisieren</translation>
    </message>
    <message>
        <source>Remove missing</source>
        <comment></comment>
        <translation>Fehlende entfernen</translation>
    </message>
    <message>
        <source>Remove existing datapoints missing in import file</source>
        <comment></comment>
        <translation>Vorhandene Datenpunkte entfernen, die in der Importdatei fehlen</translation>
    </message>
    <message>
        <source>Apply import rules</source>
        <comment></comment>
        <translation>Importregeln anwenden</translation>
    </message>
    <message>
        <source>Enable/Disable import rules</source>
        <comment></comment>
        <translation>Importregeln ein-/ausschalten</translation>
    </message>
    <message>
        <source>Options</source>
        <comment></comment>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_S1</name>
    <message>
        <source>Tasks</source>
        <comment></comment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Finalize</source>
        <comment></comment>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>processing</source>
        <comment></comment>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <source>Do you really want to abort?</source>
        <comment></comment>
        <translation>Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Finalizing timed out!</source>
        <comment></comment>
        <translation>Zeitüberschreitung beim Abschließen!</translation>
    </message>
    <message>
        <source>Finalizing import timed out, please retry</source>
        <comment></comment>
        <translation>Beim Abschließen des Imports ist die Zeit abgelaufen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Skipped lines: %1</source>
        <comment></comment>
        <translation>Übersprungene Zeilen: %1</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_S2</name>
    <message>
        <source>Choose datapoint type</source>
        <comment></comment>
        <translation>Datenpunkttyp wählen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_ClientMan</name>
    <message>
        <source>Clients</source>
        <comment>PrefStack_Config_ClientMan: Client management title</comment>
        <translation>Clients</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_ClientMan: Client enabled label</comment>
        <translation>AKTIVIERT</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_ClientMan: Client disabled label</comment>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>Delete client?</source>
        <comment>PrefStack_Config_ClientMan: Delete client confirmation title</comment>
        <translation>Client löschen?</translation>
    </message>
    <message>
        <source>The client "%1" loses its access to the installation.</source>
        <comment>PrefStack_Config_ClientMan: Delete client confirmation description</comment>
        <translation>Der Client „%1“ verliert seinen Zugang zur Installation.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_ClientMan_Detail</name>
    <message>
        <source>Add client</source>
        <comment>PrefStack_Config_ClientMan_Detail: Add new client title</comment>
        <translation>Client hinzufügen</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name required msg title</comment>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name required msg description</comment>
        <translation>Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>Pairing failed!</source>
        <comment>Pairing failed title</comment>
        <translation>Kopplung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Code confirmation timeout reached</source>
        <comment>Pairing failed: timeout reached</comment>
        <translation>Zeit für die Codebestätigung abgelaufen</translation>
    </message>
    <message>
        <source>Request pairing code failed</source>
        <comment>Pairing failed: request pairing code failed</comment>
        <translation>Anfordern des Kopplungscodes fehlgeschlagen</translation>
    </message>
    <message>
        <source>Wrong code entered %1 times; max %1 tries allowed</source>
        <comment>Pairing failed: wrong code entered too often</comment>
        <translation>Falscher Code %1-mal eingegeben; höchstens %1 Versuche erlaubt</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>Pairing failed: unknown error</comment>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Please retry</source>
        <comment>Pairing failed: generic failure, retry</comment>
        <translation>Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Pairing Success!</source>
        <comment>Pairing success title</comment>
        <translation>Kopplung erfolgreich!</translation>
    </message>
    <message>
        <source>Succesfully paired: </source>
        <comment>Pairing success description</comment>
        <translation>Erfolgreich gekoppelt: </translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter client name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Client name placeholder</comment>
        <translation>Clientnamen eingeben</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_ClientMan_Detail: Enable client title</comment>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable access for this client</source>
        <comment>PrefStack_Config_ClientMan_Detail: Enable client description</comment>
        <translation>Zugang für diesen Client aktivieren</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Valid pairing code title</comment>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Generate pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Generate pairing code title</comment>
        <translation>Kopplungscode erzeugen</translation>
    </message>
    <message>
        <source>Enter this code on the target device</source>
        <comment>PrefStack_Config_ClientMan_Detail: Valid pairing code description title</comment>
        <translation>Geben Sie diesen Code am Zielgerät ein</translation>
    </message>
    <message>
        <source>Click to generate pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Generate pairing code description title</comment>
        <translation>Klicken, um einen Kopplungscode zu erzeugen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Cloud</name>
    <message>
        <source>Cloud</source>
        <comment>PrefStack_Config_Cloud: Cloud sub menu title</comment>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>PrefStack_Config_Cloud: Go to login config</comment>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Manage cloud crendentials</source>
        <comment>PrefStack_Config_Device_Cloud: Go to login config sub title</comment>
        <translation>Cloud-Zugangsdaten verwalten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Cloud_Login</name>
    <message>
        <source>Cloud Login Success</source>
        <comment>Dialog title when successful</comment>
        <translation>Cloud-Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>You are now all set up to use your device with the cloud!</source>
        <comment>Dialog description when successful</comment>
        <translation>Ihr Gerät ist jetzt für die Cloud eingerichtet!</translation>
    </message>
    <message>
        <source>Cloud Login Error</source>
        <comment>Dialog title when erroneous</comment>
        <translation>Fehler bei der Cloud-Anmeldung</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <comment>Dialog description if invalid credentials provided</comment>
        <translation>Ungültige Zugangsdaten</translation>
    </message>
    <message>
        <source>There was an error requesting your cloud token</source>
        <comment>Dialog description if invalid token information retrieved</comment>
        <translation>Beim Anfordern Ihres Cloud-Tokens ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>There was an error while sending your login request</source>
        <comment>Dialog description for an unknown error</comment>
        <translation>Beim Senden Ihrer Anmeldung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Missing username/email</source>
        <comment>Dialog title if username is missing</comment>
        <translation>Benutzername/E-Mail fehlt</translation>
    </message>
    <message>
        <source>Please provide a username or email</source>
        <comment>Dialog description if username is missing</comment>
        <translation>Bitte geben Sie einen Benutzernamen oder eine E-Mail-Adresse an</translation>
    </message>
    <message>
        <source>Missing password</source>
        <comment>Dialog title if password is missing</comment>
        <translation>Passwort fehlt</translation>
    </message>
    <message>
        <source>Please provide a password</source>
        <comment>Dialog description if password is missing</comment>
        <translation>Bitte geben Sie ein Passwort an</translation>
    </message>
    <message>
        <source>Missing device identification</source>
        <comment>Dialog text to show when installation description empty</comment>
        <translation>Gerätebezeichnung fehlt</translation>
    </message>
    <message>
        <source>Please enter a device identification</source>
        <comment>Dialog description to show when installation description empty</comment>
        <translation>Bitte geben Sie eine Gerätebezeichnung ein</translation>
    </message>
    <message>
        <source>Cloud already initialized</source>
        <comment>Dialog text to show when Cloud token already exists</comment>
        <translation>Cloud bereits eingerichtet</translation>
    </message>
    <message>
        <source>Initialize Cloud connection again?</source>
        <comment>Dialog description to show when Cloud token already exists</comment>
        <translation>Cloud-Verbindung neu einrichten?</translation>
    </message>
    <message>
        <source>Cloud Login</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud Login config menu title</comment>
        <translation>Cloud-Anmeldung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>PrefStack_Config_Cloud_Login: Enable cloud services</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Enable cloud services</source>
        <comment>PrefStack_Config_Device_Notifications: Enable cloud services subtitle</comment>
        <translation>Cloud-Dienste aktivieren</translation>
    </message>
    <message>
        <source>Username/email</source>
        <comment>PrefStack_Config_Cloud_Login: Username title</comment>
        <translation>Benutzername/E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>PrefStack_Config_Cloud_Login: Password title</comment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Installation ID</source>
        <comment>PrefStack_Config_Cloud_Login: Installation ID</comment>
        <translation>Installations-ID</translation>
    </message>
    <message>
        <source>Device identification</source>
        <comment>PrefStack_Config_Cloud_Login: Installation Description</comment>
        <translation>Gerätebezeichnung</translation>
    </message>
    <message>
        <source>&lt;html&gt;If you aren't registered yet, please register your account via &lt;a href="%1"&gt;%1&lt;/a&gt;&lt;/html&gt;</source>
        <comment>Text information, so the user can register a cloud account.</comment>
        <translation>&lt;html&gt;Falls Sie noch nicht registriert sind, registrieren Sie Ihr Konto bitte unter &lt;a href="%1"&gt;%1&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud status connecting</comment>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>You are connected!</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud status connected</comment>
        <translation>Sie sind verbunden!</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Devices_Pairing_Scan</name>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Config_Device_Detail_Pairing_scan: pairing scan devices list title</comment>
        <translation>Geräte</translation>
    </message>
</context>
<context>
    <name>Scenario_Overview</name>
    <message>
        <source>Sequences</source>
        <comment>The header for Scenario_Overview</comment>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <source>Are you sure you want delete the sequence?</source>
        <comment>The message to show if the user wants to delete a sequence</comment>
        <translation>Möchten Sie die Sequenz wirklich löschen?</translation>
    </message>
    <message>
        <source>Max. allowed element count reached: %1</source>
        <comment>Message to show for too max. element count reached, when trying to create new sequence</comment>
        <translation>Maximal zulässige Anzahl an Elementen erreicht: %1</translation>
    </message>
</context>
<context>
    <name>Scenario_ActionList</name>
    <message>
        <source>Sequence</source>
        <comment>The header for Scenario_ActionList page</comment>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the sequence</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>New sequence</source>
        <comment>The placeholder name for a new sequence</comment>
        <translation>Neue Sequenz</translation>
    </message>
    <message>
        <source>Please enter a name for the sequence.</source>
        <comment>The Message to show when the user forgot to enter the name for a sequence</comment>
        <translation>Bitte geben Sie einen Namen für die Sequenz ein.</translation>
    </message>
    <message>
        <source>Please add at lest one action.</source>
        <comment>The Message to show when the user forgot to add at least one action to a sequence</comment>
        <translation>Bitte fügen Sie mindestens eine Aktion hinzu.</translation>
    </message>
    <message>
        <source>Too many elements in the project (max %1)</source>
        <comment>Message to show when the project holds the most elements it may</comment>
        <translation>Zu viele Elemente im Projekt (max. %1)</translation>
    </message>
    <message>
        <source>The panel did not confirm the sequence. Please check the connection and save again.</source>
        <comment>Message to show when the core did not confirm a new sequence</comment>
        <translation>Das Panel hat die Sequenz nicht bestätigt. Bitte prüfen Sie die Verbindung und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>delay</source>
        <comment>Delay in seconds</comment>
        <translation>Verzögerung</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation</name>
    <message>
        <source>Presence simulation</source>
        <comment>Rendering_PresenceSimulation: Rendering name</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_Detail</name>
    <message>
        <source>Presence simulation</source>
        <comment>Rendering_PresenceSimulation_Detail: Rendering name</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Last</source>
        <comment>Rendering_PresenceSimulation_Detail: last action label</comment>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Rendering_PresenceSimulation_Detail: next action label</comment>
        <translation>Als Nächstes</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettings</name>
    <message>
        <source>Presence simulation settings</source>
        <comment>Rendering_PresenceSimulation_DetailSettings: Settings title</comment>
        <translation>Einstellungen der Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Record</source>
        <comment>Rendering_PResenceSimulation_DetailSettings: Record title</comment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Playback</source>
        <comment>Rendering_PResenceSimulation_DetailSettings: Playback title</comment>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsData</name>
    <message>
        <source>Presence simulation record</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Record title</comment>
        <translation>Aufzeichnung der Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Week</comment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Do you really want to delete action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete action</comment>
        <translation>Möchten Sie die Aktion wirklich löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete hour</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete hour</comment>
        <translation>Möchten Sie die Stunde wirklich löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete day</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete day</comment>
        <translation>Möchten Sie den Tag wirklich löschen</translation>
    </message>
    <message>
        <source>If you delete a time section, the presence simulation engine will try to execute actions of another matching time section!</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete warning</comment>
        <translation>Wenn Sie einen Zeitabschnitt löschen, versucht die Anwesenheitssimulation, die Aktionen eines anderen passenden Zeitabschnitts auszuführen!</translation>
    </message>
    <message>
        <source>Do you really want to delete all recorded data?</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete all data</comment>
        <translation>Möchten Sie wirklich alle aufgezeichneten Daten löschen?</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsEdit</name>
    <message>
        <source>Edit action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title</comment>
        <translation>Aktion bearbeiten</translation>
    </message>
    <message>
        <source>Add action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title</comment>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Day title</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Time title</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Action title</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Invalid value title</comment>
        <translation>Ungültiger Wert!</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsElements</name>
    <message>
        <source>Presence simulation playback</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsElements: Playback title</comment>
        <translation>Wiedergabe der Anwesenheitssimulation</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_PresSim</name>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_PresSim: Presence simulation title</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Enable presence simulation</source>
        <comment>PrefStack_Config_PresSim: enable presence simulation title</comment>
        <translation>Anwesenheitssimulation aktivieren</translation>
    </message>
    <message>
        <source>When presence simulation configuration is changed or according datapoints are changed externally,the presence simulation recorded data may become inconsistent and lead to unpredictable situations when switching to playback mode: the playback of the inconsistent data may trigger changed datapoints which were not meant to be triggered by the presence simulation.

Therefore it is highly recommended to delete all recorded data after every change which might affect the presence simulation record or playback!</source>
        <comment>PrefStack_Config_PresSim: Manage recorded data warning title</comment>
        <translation>Wenn die Konfiguration der Anwesenheitssimulation oder die zugehörigen Datenpunkte extern geändert werden, können die aufgezeichneten Daten der Anwesenheitssimulation inkonsistent werden und beim Wechsel in die Wiedergabe zu unvorhersehbaren Situationen führen: Die Wiedergabe inkonsistenter Daten kann geänderte Datenpunkte auslösen, die nicht von der Anwesenheitssimulation ausgelöst werden sollten.

Daher wird dringend empfohlen, nach jeder Änderung, die die Aufzeichnung oder Wiedergabe der Anwesenheitssimulation betreffen könnte, alle aufgezeichneten Daten zu löschen!</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_Overview</name>
    <message>
        <source>Time Schedule: Overview</source>
        <comment>The header for TimeSchedule_Overview</comment>
        <translation>Zeitprogramm: Übersicht</translation>
    </message>
    <message>
        <source>Are you sure you want delete the schedule?</source>
        <comment>The message to show if the user wants to delete a schedule</comment>
        <translation>Möchten Sie das Zeitprogramm wirklich löschen?</translation>
    </message>
    <message>
        <source>Too many schedules (max %1)</source>
        <comment>The message to show for too many schedules per element</comment>
        <translation>Zu viele Zeitprogramme (höchstens %1)</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList</name>
    <message>
        <source>Time Schedule: Task List</source>
        <comment>The header for TimeSchedule_TaskList</comment>
        <translation>Zeitprogramm: Aufgaben</translation>
    </message>
    <message>
        <source>Please enter a name for the schedule.</source>
        <comment>The message to show when the user forgot to enter a name for a schedule</comment>
        <translation>Bitte geben Sie einen Namen für das Zeitprogramm ein.</translation>
    </message>
    <message>
        <source>Please add at least one task to the schedule.</source>
        <comment>The message to show when the user forgot to add at least one task to a new schedule</comment>
        <translation>Bitte fügen Sie dem Zeitprogramm mindestens eine Aufgabe hinzu.</translation>
    </message>
    <message>
        <source>Too many tasks (max %1 per schedule)</source>
        <comment>The mssage to show when the schedule limit per element is reached</comment>
        <translation>Zu viele Aufgaben (höchstens %1 pro Zeitprogramm)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name label for a schedule</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>New schedule</source>
        <comment>The placeholder for a new schedule</comment>
        <translation>Neues Zeitprogramm</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>Validity range label</comment>
        <translation>Gültig</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_ActionList</name>
    <message>
        <source>Time Schedule: Action List</source>
        <comment>The Header for the TimeSchedule_ActionList page</comment>
        <translation>Zeitprogramm: Aktionen</translation>
    </message>
    <message>
        <source>Action required!</source>
        <comment>TimeSchedule_ActionList: Action required title</comment>
        <translation>Aktion erforderlich!</translation>
    </message>
    <message>
        <source>Task without action cannot be saved, please add at least one action</source>
        <comment>TimeSchedule_ActionList: Action required description</comment>
        <translation>Eine Aufgabe ohne Aktion kann nicht gespeichert werden, bitte fügen Sie mindestens eine Aktion hinzu</translation>
    </message>
    <message>
        <source>Not all Actions are correctly set</source>
        <comment>Message to show, when an action is not correctly configured.</comment>
        <translation>Nicht alle Aktionen sind richtig eingestellt</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList_Detail</name>
    <message>
        <source>Time Schedule: Task List Detail</source>
        <comment>The Header for the TimeSchedule_TaskList_Detail page</comment>
        <translation>Zeitprogramm: Aufgabe</translation>
    </message>
    <message>
        <source>Action list</source>
        <comment>TimeSchedule_TaskList_Detail: Next button description</comment>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>To be performed</source>
        <comment>Cron Task recurrence: daily, weekly, ...</comment>
        <translation>Auszuführen</translation>
    </message>
    <message>
        <source>daily</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection daily</comment>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection weekly</comment>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection monthly</comment>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection yearly</comment>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>once</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection once</comment>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeSchedule_TaskList_Detail: Monthly selection label for calendar day</comment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>TimeSchedule_TaskList_Detail: Monthly selection label for x.weekday of the month</comment>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Monthly CRON recurrence</comment>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>of every month.</source>
        <comment>Monthly CRON recurrence</comment>
        <translation>jedes Monats.</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>Weekday name</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>Weekday name</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>Weekday name</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>Weekday name</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Weekday name</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>Weekday name</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>Weekday name</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Yearly CRON recurrence</comment>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>of every year</source>
        <comment>Yearly CRON recurrence</comment>
        <translation>jedes Jahres</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>One time CRON recurrence</comment>
        <translation>Einmalig am</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>TimeSchedule_TaskList_Detail: label of the weekday choice of a weekly task</comment>
        <translation>Wochentage</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList_Detail_Chooser</name>
    <message>
        <source>Time</source>
        <comment>Time label (clock, sunrise, sunset)</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>clock</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type clock</comment>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>sunrise</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type sunrise</comment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>sunset</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type sunset</comment>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>hr</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: astroclock offset hours unit</comment>
        <translation>Std.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver</name>
    <message>
        <source>Drivers</source>
        <comment>PrefStack_Config_Driver: Driver config menu title</comment>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>PrefStack_Config_DRIVER: KNX driver title</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>KNX driver configuration</source>
        <comment>PrefStack_Config_DRIVER: KNX driver subtitle</comment>
        <translation>KNX-Treiberkonfiguration</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_List</name>
    <message>
        <source>Drivers KNX</source>
        <comment>PrefStack_Config_Driver: Drivers KNX list header title</comment>
        <translation>KNX-Treiber</translation>
    </message>
    <message>
        <source>Drivers KNX</source>
        <comment>PrefStack_Config_Driver: Drivers BAOS list header title</comment>
        <translation>KNX-Treiber</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_Driver: Driver enabled subtitle</comment>
        <translation>AKTIVIERT</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_Driver: Driver disabled subtitle</comment>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <comment>PrefStack_Config_Driver: Delete driver prompt message</comment>
        <translation>ACHTUNG!</translation>
    </message>
    <message>
        <source>Deleting the driver will erease its reference from all datapoints.
Do you really want to delete the driver?</source>
        <comment>PrefStack_Config_Driver: Delete driver prompt description</comment>
        <translation>Beim Löschen des Treibers wird sein Bezug aus allen Datenpunkten entfernt.
Möchten Sie den Treiber wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Info</name>
    <message>
        <source>Driver KNX status</source>
        <comment>PrefStack_Config_Driver: Drivers KNX info header title</comment>
        <translation>KNX-Treiberstatus</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_Driver_Info: Driver enabled status title</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_Driver_Info: Driver enabled status</comment>
        <translation>AKTIVIERT</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_Driver_Info: Driver disabled status</comment>
        <translation>DEAKTIVIERT</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>PrefStack_Config_Driver_Info: Driver address title</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Connection port</source>
        <comment>PrefStack_Config_Driver_Info: Driver connection port status "accessPortClose" title</comment>
        <translation>Verbindungsport</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>PrefStack_Config_Driver_Info: Driver connection status "accessPortTeminate" title</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>PrefStack_Config_Driver_Info: Driver error status "accessPortError" title</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Bus</source>
        <comment>PrefStack_Config_Driver_Info: Driver bus connection status "busDisconnected" title</comment>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Interface ID</source>
        <comment>PrefStack_Config_Driver_Info: Driver interface Id status "interfaceId" title</comment>
        <translation>Schnittstellen-ID</translation>
    </message>
    <message>
        <source>Reading loop</source>
        <comment>PrefStack_Config_Driver_Info: Driver loop execution status "loop_execution" title</comment>
        <translation>Leseschleife</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Knx</name>
    <message>
        <source>Twisted pair (TP)</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title</comment>
        <translation>Twisted Pair (TP)</translation>
    </message>
    <message>
        <source>IP tunnelling</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title</comment>
        <translation>IP-Tunneling</translation>
    </message>
    <message>
        <source>IP routing</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP routing title</comment>
        <translation>IP-Routing</translation>
    </message>
    <message>
        <source>Choose interface</source>
        <comment>PrefStack_Config_Driver_Knx: Choos interface title</comment>
        <translation>Schnittstelle wählen</translation>
    </message>
    <message>
        <source>KNX driver</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver config title</comment>
        <translation>KNX-Treiber</translation>
    </message>
    <message>
        <source>Undefined driver id!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined driver id title</comment>
        <translation>Undefinierte Treiber-ID!</translation>
    </message>
    <message>
        <source>Not possible to save driver changes without valid driver id</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined driver id description</comment>
        <translation>Treiberänderungen können ohne gültige Treiber-ID nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Undefined interface!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined interface type title</comment>
        <translation>Undefinierte Schnittstelle!</translation>
    </message>
    <message>
        <source>Please choose the interface through which the driver reaches the bus</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined interface type description</comment>
        <translation>Bitte wählen Sie die Schnittstelle, über die der Treiber den Bus erreicht</translation>
    </message>
    <message>
        <source>Undefined physical address!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined physical address title</comment>
        <translation>Undefinierte physikalische Adresse!</translation>
    </message>
    <message>
        <source>Not possible to save driver with invalid physical address</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined physical address description</comment>
        <translation>Treiber mit ungültiger physikalischer Adresse kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Undefined IP address!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined IP address title</comment>
        <translation>Undefinierte IP-Adresse!</translation>
    </message>
    <message>
        <source>Not possible to save driver with invalid IP address</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined IP address description</comment>
        <translation>Treiber mit ungültiger IP-Adresse kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Invalid status read interval!</source>
        <comment>PrefStack_Config_Driver_Knx: Invalid status read interval title</comment>
        <translation>Ungültiges Statusleseintervall!</translation>
    </message>
    <message>
        <source>Please enter the status read interval as a whole number of milliseconds</source>
        <comment>PrefStack_Config_Driver_Knx: Invalid status read interval description</comment>
        <translation>Bitte geben Sie das Statusleseintervall als ganze Zahl in Millisekunden ein</translation>
    </message>
    <message>
        <source>Max. allowed number of enabled KNX driver reached!</source>
        <comment>PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached title</comment>
        <translation>Max. zulässige Anzahl aktivierter KNX-Treiber erreicht!</translation>
    </message>
    <message>
        <source>Please disable another driver first or disable before saving</source>
        <comment>PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached description</comment>
        <translation>Bitte deaktivieren Sie zuerst einen anderen Treiber oder deaktivieren Sie diesen vor dem Speichern</translation>
    </message>
    <message>
        <source>Enable driver</source>
        <comment>PrefStack_Config_Driver_Knx: Enable driver</comment>
        <translation>Treiber aktivieren</translation>
    </message>
    <message>
        <source>Interface type</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver interface type title</comment>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Scan for TP interface</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title</comment>
        <translation>Nach TP-Schnittstelle suchen</translation>
    </message>
    <message>
        <source>Scan for IP interace</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title</comment>
        <translation>Nach IP-Schnittstelle suchen</translation>
    </message>
    <message>
        <source>physical address</source>
        <comment>PrefStack_Config_Driver_Knx: TP interface physical address title</comment>
        <translation>physikalische Adresse</translation>
    </message>
    <message>
        <source>IP address</source>
        <comment>PrefStack_Config_Driver_Knx: IP address input title</comment>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Enable startup read</source>
        <comment>PrefStack_Config_Driver_Knx: Enable startup read title</comment>
        <translation>Lesen beim Start aktivieren</translation>
    </message>
    <message>
        <source>Enable reading all statuses on startup</source>
        <comment>PrefStack_Config_Driver_Knx: Startup read interval subtitle</comment>
        <translation>Alle Status beim Start lesen</translation>
    </message>
    <message>
        <source>Status read interval [ms]</source>
        <comment>PrefStack_Config_Driver_Knx: Startup read interval title</comment>
        <translation>Statusleseintervall [ms]</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Knx_Interface_Selection</name>
    <message>
        <source>Interface type</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: INterface type selection title</comment>
        <translation>Schnittstellentyp</translation>
    </message>
    <message>
        <source>Twisted pair (TP)</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title</comment>
        <translation>Twisted Pair (TP)</translation>
    </message>
    <message>
        <source>IP tunnelling</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title</comment>
        <translation>IP-Tunneling</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Scan</name>
    <message>
        <source>TP interfaces</source>
        <comment>PrefStack_Config_Driver: Drivers KNX scan for USB header title</comment>
        <translation>TP-Schnittstellen</translation>
    </message>
    <message>
        <source>IP interfaces</source>
        <comment>PrefStack_Config_Driver: Drivers KNX scan for IP tunneling header title</comment>
        <translation>IP-Schnittstellen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Scan_Edit</name>
    <message>
        <source>Edit KNX TP interface</source>
        <comment>PrefStack_Config_Driver_Scan_Edit: Edit KNX TP interface header title</comment>
        <translation>KNX-TP-Schnittstelle bearbeiten</translation>
    </message>
    <message>
        <source>Undefined physical address!</source>
        <comment>PrefStack_Config_Driver_Scan_edit: Undefined physical address title</comment>
        <translation>Undefinierte physikalische Adresse!</translation>
    </message>
    <message>
        <source>Please specify a valid physical address</source>
        <comment>PrefStack_Config_Driver_Scan_edit: Undefined physical address description</comment>
        <translation>Bitte geben Sie eine gültige physikalische Adresse an</translation>
    </message>
    <message>
        <source>Set physical address</source>
        <comment>PrefStack_Config_Driver_Knx_Scan_Edit: Set physical address of KNX driver TP</comment>
        <translation>Physikalische Adresse setzen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Selection</name>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Driver_Selection: title</comment>
        <translation>Treiber</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Driver_Selection</name>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Driver_Selection: title</comment>
        <translation>Treiber</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoints</name>
    <message>
        <source>Datapoints</source>
        <comment>PrefStack_Config_Datapoints: datapoints configuration title</comment>
        <translation>Datenpunkte</translation>
    </message>
    <message>
        <source>Manage Datapoints</source>
        <comment>PrefStack_Config_Datapoints: manage datapoints title</comment>
        <translation>Datenpunkte verwalten</translation>
    </message>
    <message>
        <source>Datapoint list</source>
        <comment>PrefStack_Config_Datapoints: Datapoints list title</comment>
        <translation>Datenpunktliste</translation>
    </message>
    <message>
        <source>Manage datapoints</source>
        <comment>PrefStack_Config_Datapoints: Datapoints list subtitle</comment>
        <translation>Datenpunkte verwalten</translation>
    </message>
    <message>
        <source>ETS-Import</source>
        <comment>PrefStack_Config_Datapoints: ETS-Import title</comment>
        <translation>ETS-Import</translation>
    </message>
    <message>
        <source>Import KNX datapoints from ETS</source>
        <comment>PrefStack_Config_Datapoints: ETS-Import subtitle</comment>
        <translation>KNX-Datenpunkte aus ETS importieren</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Type_Selection</name>
    <message>
        <source>Data type</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Type_Selection: title</comment>
        <translation>Datentyp</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Typeformat_Selection</name>
    <message>
        <source>Subtype</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Typeformat_Selection: title</comment>
        <translation>Subtyp</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Log</name>
    <message>
        <source>Log</source>
        <comment>PrefStack_Client_Log: log title</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <comment>PrefStack_Client_Log: Enable client logging title</comment>
        <translation>Protokollierung aktivieren</translation>
    </message>
    <message>
        <source>Log level</source>
        <comment>PrefStack_Client_Log: Log level title</comment>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Select log level</source>
        <comment>PrefStack_Client_Log: Log level subtitle</comment>
        <translation>Protokollstufe auswählen</translation>
    </message>
    <message>
        <source>Delete logs</source>
        <comment>PrefStack_Client_Log: Delete log files title</comment>
        <translation>Protokolle löschen</translation>
    </message>
    <message>
        <source>Delete all log files</source>
        <comment>PrefStack_Client_Log: Delete client log files subtitle</comment>
        <translation>Alle Protokolldateien löschen</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>PrefStack_Client_Log: Share logs title</comment>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share log package</source>
        <comment>PrefStack_Client_Log: Share log package subtitle</comment>
        <translation>Protokollpaket teilen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Log_Level</name>
    <message>
        <source>Log level</source>
        <comment>PrefStack_Client_Log_Level: Log level title</comment>
        <translation>Protokollstufe</translation>
    </message>
</context>
<context>
    <name>PrefStack_Main</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Main: Admin mode main settings page title</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>PrefStack_Main: Login title</comment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Perform logout</source>
        <comment>PrefStack_Main: logout subtitle</comment>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login with your PIN code</source>
        <comment>PrefStack_Main: login subtitle</comment>
        <translation>Mit Ihrem PIN-Code anmelden</translation>
    </message>
    <message>
        <source>Configuration mode</source>
        <comment>PrefStack_Main: Configuration mode title</comment>
        <translation>Konfigurationsmodus</translation>
    </message>
    <message>
        <source>Enable/Disable configuration mode</source>
        <comment>PrefStack_Main: Configuration mode subtitle</comment>
        <translation>Konfigurationsmodus ein-/ausschalten</translation>
    </message>
    <message>
        <source>ETS programming mode</source>
        <comment>PrefStack_Main: ETS programming mode title</comment>
        <translation>ETS-Programmiermodus</translation>
    </message>
    <message>
        <source>Enable/Disable ETS programming mode</source>
        <comment>PrefStack_Main: ETS programming mode subtitle</comment>
        <translation>ETS-Programmiermodus ein-/ausschalten</translation>
    </message>
    <message>
        <source>Configuration</source>
        <comment>PrefStack_Main: Configuration title</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Configure %1</source>
        <comment>PrefStack_Main: Configuration subtitle</comment>
        <translation>%1 konfigurieren</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Main: Device management title</comment>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Manage your devices</source>
        <comment>PrefStack_Main: Device management subtitle</comment>
        <translation>Ihre Geräte verwalten</translation>
    </message>
    <message>
        <source>Pairing</source>
        <comment>PrefStack_Main: Pairing title</comment>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Manage/pair clients</source>
        <comment>PrefStack_Main: Pairing subtitle</comment>
        <translation>Clients verwalten/koppeln</translation>
    </message>
    <message>
        <source>Panel preference</source>
        <comment>PrefStack_Main: Client preference title</comment>
        <translation>Panel-Einstellungen</translation>
    </message>
    <message>
        <source>Manage panel preferences</source>
        <comment>PrefStack_Main: Panel preferences subtitle</comment>
        <translation>Panel-Einstellungen verwalten</translation>
    </message>
    <message>
        <source>App</source>
        <comment>PrefStack_Main: Client preference title</comment>
        <translation>App</translation>
    </message>
    <message>
        <source>Manage App preferences</source>
        <comment>PrefStack_Main: Client preferences subtitle</comment>
        <translation>App-Einstellungen verwalten</translation>
    </message>
    <message>
        <source>Clean screen</source>
        <comment>PrefStack_Main: Screen cleaner title</comment>
        <translation>Bildschirm reinigen</translation>
    </message>
    <message>
        <source>Start screen cleaner for gracefully cleaning the screen</source>
        <comment>PrefStack_Main: Screen cleaner subtitle</comment>
        <translation>Reinigungsmodus starten, um den Bildschirm schonend zu reinigen</translation>
    </message>
    <message>
        <source>Save user changes</source>
        <comment>PrefStack_Main: save user personalization title</comment>
        <translation>Benutzeränderungen speichern</translation>
    </message>
    <message>
        <source>time schedules, sequences ...</source>
        <comment>PrefStack_Main: save user personalization description</comment>
        <translation>Zeitpläne, Sequenzen ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>PrefStack_Main: About</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_Plugins: Astroclock title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Main</name>
    <message>
        <source>Configuration</source>
        <comment>PrefStack_Config_Main: QUILLON main configuration title</comment>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <comment>PrefStack_Config_Main: Visualisation title</comment>
        <translation>Visualisierung</translation>
    </message>
    <message>
        <source>Customize visualisation</source>
        <comment>PrefStack_Config_Main: Visualisation subtitle</comment>
        <translation>Visualisierung anpassen</translation>
    </message>
    <message>
        <source>Drivers</source>
        <comment>PrefStack_Config_Main: Drivers title</comment>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Configure drivers</source>
        <comment>PrefStack_Config_Main: Drivers subtitle</comment>
        <translation>Treiber konfigurieren</translation>
    </message>
    <message>
        <source>Datapoints</source>
        <comment>PrefStack_Config_Main: Datapoints title</comment>
        <translation>Datenpunkte</translation>
    </message>
    <message>
        <source>Manage datapoints</source>
        <comment>PrefStack_Config_Main: Datapoints subtitle</comment>
        <translation>Datenpunkte verwalten</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Main: Rules title</comment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Manage logical rules</source>
        <comment>PrefStack_Config_Main: Rules subtitle</comment>
        <translation>Logische Regeln verwalten</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Main: Notifications title</comment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Manage notification settings</source>
        <comment>PrefStack_Config_Main: Notifications subtitle</comment>
        <translation>Benachrichtigungseinstellungen verwalten</translation>
    </message>
    <message>
        <source>User management</source>
        <comment>PrefStack_Main: Configuration User management title</comment>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Manage users and permissions</source>
        <comment>PrefStack_Main: User management subtitle</comment>
        <translation>Benutzer und Berechtigungen verwalten</translation>
    </message>
    <message>
        <source>Plugins</source>
        <comment>PrefStack_Main: Configuration plugins title</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>System functions</source>
        <comment>PrefStack_Main: Configuration plugins subtitle</comment>
        <translation>Systemfunktionen</translation>
    </message>
    <message>
        <source>Cloud</source>
        <comment>PrefStack_Main: Configuration Cloud Login title</comment>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Manage Cloud Settings</source>
        <comment>PrefStack_Main: Configuration Cloud Login subtitle</comment>
        <translation>Cloud-Einstellungen verwalten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins</name>
    <message>
        <source>Plugins</source>
        <comment>PrefStack_Config_Plugins: Configuration plugins title</comment>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_Plugins: Astroclock title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
    <message>
        <source>Sunrise/sunset calculation</source>
        <comment>PrefStack_Config_Plugins: Astroclock subtitle</comment>
        <translation>Berechnung von Sonnenauf- und -untergang</translation>
    </message>
    <message>
        <source>Date/time Synchronization</source>
        <comment>PrefStack_Config_Plugins: date/time synchronization title</comment>
        <translation>Datum/Uhrzeit-Synchronisation</translation>
    </message>
    <message>
        <source>Synchronize date/time with KNX bus</source>
        <comment>PrefStack_Config_Plugins: date/time synchronization subtitle</comment>
        <translation>Datum/Uhrzeit mit dem KNX-Bus synchronisieren</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_Plugins: presence simulation title</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
    <message>
        <source>Simulate to stay at home</source>
        <comment>PrefStack_Config_Plugins: presence simulation subtitle</comment>
        <translation>Anwesenheit zu Hause vortäuschen</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>PrefStack_Config_Plugins: sequence button title</comment>
        <translation>Sequenztaster</translation>
    </message>
    <message>
        <source>Trigger sequence with physical button</source>
        <comment>PrefStack_Config_Plugins: sequence button subtitle</comment>
        <translation>Sequenz mit einem Taster auslösen</translation>
    </message>
</context>
<context>
    <name>PrefStack_About</name>
    <message>
        <source>Version</source>
        <comment>PrefStack_About: App Version</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>%1 - Info</source>
        <comment>PrefStack_About: About title</comment>
        <translation>%1 - Info</translation>
    </message>
</context>
<context>
    <name>Control_FileDialog</name>
    <message>
        <source>SAVE</source>
        <comment>FileDialog button 'Save'</comment>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>OPEN</source>
        <comment>FileDialog button 'Open'</comment>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment>FileDialog title open file</comment>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Select folder</source>
        <comment>FileDialog title open folder</comment>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Save file</source>
        <comment>FileDialog title save file</comment>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>FileDialog button 'share'</comment>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>File already exists!</source>
        <comment>PrefStack_Config_Export_Import: Overwrite existing file title</comment>
        <translation>Die Datei existiert bereits!</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <comment>PrefStack_Config_Export_Import: Overwrite existing file description</comment>
        <translation>Möchten Sie die vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Delete file failed!</source>
        <comment>PrefStack_Config_Export_Import: Delete file failed title</comment>
        <translation>Löschen der Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to delete file at:</source>
        <comment>PrefStack_Config_Export_Import: Delete file failed description</comment>
        <translation>Die Datei konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <comment>FileDialog: Delete file question title</comment>
        <translation>Datei löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete this file?</source>
        <comment>FileDialog: Delete file question description</comment>
        <translation>Möchten Sie diese Datei löschen?</translation>
    </message>
    <message>
        <source>Only files in the folder of exported projects can be deleted:</source>
        <comment>FileDialog: Delete refused outside the import/export folder</comment>
        <translation>Nur Dateien im Ordner der exportierten Projekte können gelöscht werden:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Control File input field for name of file to save: label</comment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter name for file to save here</source>
        <comment>Control File input field for name of file to save: placeholder</comment>
        <translation>Namen der zu speichernden Datei hier eingeben</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>FileDialog button 'Abort'</comment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Client</name>
    <message>
        <source>Device identification required!</source>
        <comment>PrefStack_Config_Client: Client localhost description required title</comment>
        <translation>Gerätebezeichnung erforderlich!</translation>
    </message>
    <message>
        <source>Please enter an identification name for this device and retry</source>
        <comment>PrefStack_Config_Client: Client localhost description required description</comment>
        <translation>Bitte geben Sie eine Bezeichnung für dieses Gerät ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Device identification saved correctly!</source>
        <comment>PrefStack_Config_Client: Client localhost description saved success title</comment>
        <translation>Gerätebezeichnung erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Save device identification failed!</source>
        <comment>PrefStack_Config_Client: save client localhost description failed title</comment>
        <translation>Speichern der Gerätebezeichnung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please retry</source>
        <comment>PrefStack_Config_Client: save client localhost description failed description</comment>
        <translation>Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Pairing</source>
        <comment>PrefStack_Config_Client: Client local settings title</comment>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Device identification</source>
        <comment>PrefStack_Config_Client: Localhost description title</comment>
        <translation>Gerätebezeichnung</translation>
    </message>
    <message>
        <source>Enter an identification name for this device</source>
        <comment>PrefStack_Config_Client: Localhost description subtitle</comment>
        <translation>Bezeichnung für dieses Gerät eingeben</translation>
    </message>
    <message>
        <source>Clients</source>
        <comment>PrefStack_Main: Client management title</comment>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Manage %1 clients</source>
        <comment>PrefStack_Main: Client management subtitle</comment>
        <translation>%1-Clients verwalten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock_Pref</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: Settings title</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value title</comment>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Please enter a valid latitude value in the range -90 - 90</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value description</comment>
        <translation>Bitte geben Sie einen gültigen Breitengrad im Bereich -90 - 90 ein</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value title</comment>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Please enter a valid longitude value in the range -180 - 180</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value description</comment>
        <translation>Bitte geben Sie einen gültigen Längengrad im Bereich -180 - 180 ein</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: page title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
    <message>
        <source>Enable astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: enable astrowatch title</comment>
        <translation>Astronomische Uhr aktivieren</translation>
    </message>
    <message>
        <source>Position latitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position latitude title</comment>
        <translation>Position Breitengrad</translation>
    </message>
    <message>
        <source>Enter latitude (%1)</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position latitude placeholder</comment>
        <translation>Breitengrad eingeben (%1)</translation>
    </message>
    <message>
        <source>Position longitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position longitude title</comment>
        <translation>Position Längengrad</translation>
    </message>
    <message>
        <source>Enter longitude (%1)</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position longitude placeholder</comment>
        <translation>Längengrad eingeben (%1)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock_Status</name>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: Status title</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: unit day length hours</comment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: unit day length minutes</comment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: page title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: sunrise title</comment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: sunset title</comment>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Day length</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: day length title</comment>
        <translation>Tageslänge</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: latitude title</comment>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: longitude title</comment>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: azimuth title</comment>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: altitude title</comment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Declination</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: declination title</comment>
        <translation>Deklination</translation>
    </message>
    <message>
        <source>Timezone</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: timezone title</comment>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>System timezone</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: timezone subtitle</comment>
        <translation>Zeitzone des Systems</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_Smartbuttons</name>
    <message>
        <source>Choose datapoint</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: Choose datapoint</comment>
        <translation>Datenpunkt wählen</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: invalid value title</comment>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Datapoint required!</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint required title</comment>
        <translation>Datenpunkt erforderlich!</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: sequence button title</comment>
        <translation>Sequenztaste</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: remove button to unlink linked datapoint</comment>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Enable sequence button</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: enable sequence button title</comment>
        <translation>Sequenztaste aktivieren</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: timeout title</comment>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Datapoint "listener"</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint listener title</comment>
        <translation>Datenpunkt "Auslöser"</translation>
    </message>
    <message>
        <source>Datapoint "LED RGB"</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint rgb led title</comment>
        <translation>Datenpunkt "LED RGB"</translation>
    </message>
    <message>
        <source>LED RGB colour</source>
        <comment>PrefStack_Config_Plugins_SMartbuttons: RGB color interval</comment>
        <translation>LED-RGB-Farbe</translation>
    </message>
    <message>
        <source>Enter RGB colour #RRGGBB</source>
        <comment>PrefStack_Config_Plugins_SMartbuttons: RGB color placeholder</comment>
        <translation>RGB-Farbe #RRGGBB eingeben</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_Smartbuttons_timeout</name>
    <message>
        <source>Timeout</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons_Timeout: Timeout title</comment>
        <translation>Zeitlimit</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Export_Import</name>
    <message>
        <source>Export</source>
        <comment>PrefStack_Config_Export_Import: Export configuration title</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>PrefStack_Config_Export_Import: Import configuration title</comment>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export configuration</source>
        <comment>PrefStack_Config_Export_Import: Export configuration subtitle</comment>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <source>Export/import configuration</source>
        <comment>PrefStack_Config_Export_Import: Export/Import configuration subtitle</comment>
        <translation>Konfiguration exportieren/importieren</translation>
    </message>
    <message>
        <source>Save file</source>
        <comment>PrefStack_Config_Export_Import: File dialog save export file title</comment>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment>PrefStack_Config_Export_Import: File dialog select import file title</comment>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>File name required!</source>
        <comment>PrefStack_Config_Export_Import: empty file name title</comment>
        <translation>Dateiname erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a valid file name and retry</source>
        <comment>PrefStack_Config_Export_Import: empty file name description</comment>
        <translation>Bitte geben Sie einen gültigen Dateinamen ein und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>File not found!</source>
        <comment>PrefStack_Config_Export_Import: File not found title</comment>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>The selected file could not be found</source>
        <comment>PrefStack_Config_Export_Import: File not found description</comment>
        <translation>Die ausgewählte Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Config_Export_Import: Really reset database message</comment>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>This will delete all content of the database and can't be undone. Do you really want to proceed?</source>
        <comment>PrefStack_Config_Export_Import: Really reset database description</comment>
        <translation>Dies löscht den gesamten Inhalt der Datenbank und kann nicht rückgängig gemacht werden. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Critical file size!</source>
        <comment>PrefStack_Config_Export_Import: Export file size warning title</comment>
        <translation>Kritische Dateigröße!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup database creation failed title</comment>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed creating database.</source>
        <comment>PrefStack_Config_Export_Import: Backup database creation failed description</comment>
        <translation>Die Datenbank konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning sector title</comment>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Corrupt versioning section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning title</comment>
        <translation>Versionsabschnitt beschädigt.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed corrupt import file title</comment>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Corrupt import file.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed corrupt import file</comment>
        <translation>Importdatei beschädigt.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title</comment>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Corrupt schedule section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title</comment>
        <translation>Abschnitt der Zeitpläne beschädigt.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence sector title</comment>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Corrupt sequence section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence section title</comment>
        <translation>Abschnitt der Sequenzen beschädigt.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information sector title</comment>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Corrupt ets information section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information section title</comment>
        <translation>Abschnitt der ETS-Informationen beschädigt.</translation>
    </message>
    <message>
        <source>Main database export exceeds the maximum size of %1KByte; please reduce size by removing elements before downloading.</source>
        <comment>PrefStack_Config_Export_Import: database size warning description</comment>
        <translation>Der Export der Hauptdatenbank überschreitet die maximale Größe von %1 KByte; bitte verkleinern Sie ihn vor dem Herunterladen, indem Sie Elemente entfernen.</translation>
    </message>
    <message>
        <source>Sequences export exceeds the maximum size of %1KByte; please reduce size by reducing sequences before downloading.</source>
        <comment>PrefStack_Config_Export_Import: sequences size warning description</comment>
        <translation>Der Export der Sequenzen überschreitet die maximale Größe von %1 KByte; bitte verkleinern Sie ihn vor dem Herunterladen, indem Sie Sequenzen reduzieren.</translation>
    </message>
    <message>
        <source>Scheduler export exceeds the maximum size of %1KByte; please reduce size by reducing schedulers before downloading.</source>
        <comment>PrefStack_Config_Export_Import: scheduler size warning description</comment>
        <translation>Der Export der Zeitpläne überschreitet die maximale Größe von %1 KByte; bitte verkleinern Sie ihn vor dem Herunterladen, indem Sie Zeitpläne reduzieren.</translation>
    </message>
    <message>
        <source>For beeing able to import the data correctly on %1, ensure that your %1 has at least software version %2 installed.</source>
        <comment>PrefStack_Config_Export_Import: Export update hint description</comment>
        <translation>Damit die Daten auf %1 korrekt importiert werden können, stellen Sie sicher, dass auf Ihrem %1 mindestens die Softwareversion %2 installiert ist.</translation>
    </message>
    <message>
        <source>Software Update instructions</source>
        <comment>PrefStack_Config_Export_Import: Export update hint link text</comment>
        <translation>Anleitung zum Software-Update</translation>
    </message>
    <message>
        <source>Sofware Update</source>
        <comment>PrefStack_Config_Export_Import: Export update hint title</comment>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>PrefStack_Config_Export_Import: Export update hint disable switch label</comment>
        <translation>Hinweis zum Software-Update wieder anzeigen</translation>
    </message>
    <message>
        <source>Import configuration</source>
        <comment>PrefStack_Config_Export_Import: Import configuration subtitle</comment>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>PrefStack_Config_Export_Import: Reset database title</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <comment>PrefStack_Config_Export_Import: Reset database subtitle</comment>
        <translation>Konfiguration zurücksetzen</translation>
    </message>
    <message>
        <source>The terminal project cannot be converted by this program.</source>
        <comment>PrefStack_Config_Export_Import: terminal converter not available</comment>
        <translation>Das Terminal-Projekt kann von diesem Programm nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>The selected file is not a project file.</source>
        <comment>PrefStack_Config_Export_Import: import of a file that is no project file description</comment>
        <translation>Die gewählte Datei ist keine Projektdatei.</translation>
    </message>
    <message>
        <source>Import done!</source>
        <comment>PrefStack_Config_Export_Import: import done title</comment>
        <translation>Import abgeschlossen!</translation>
    </message>
    <message>
        <source>The project has been imported.</source>
        <comment>PrefStack_Config_Export_Import: import done description</comment>
        <translation>Das Projekt wurde importiert.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Baos_Userdata</name>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Baos_Userdata: Really save user data message title</comment>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>This will save all personalization done and can't be undone. Do you really want to proceed?</source>
        <comment>PrefStack_Baos_Userdata: Really save user data message description</comment>
        <translation>Dies speichert alle vorgenommenen Anpassungen und kann nicht rückgängig gemacht werden. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Timeout reached!</source>
        <comment>PrefStack_Baos_Userdata: Saving data timeout reached title</comment>
        <translation>Zeitüberschreitung!</translation>
    </message>
    <message>
        <source>Saving data to KNX parameter memory timed out, please retry</source>
        <comment>PrefStack_Baos_Userdata: Saving data timeout reached description</comment>
        <translation>Zeitüberschreitung beim Speichern im KNX-Parameterspeicher, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Baos_Userdata: Really discard user data message title</comment>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>All personalization will be discarded. Do you really want to proceed?</source>
        <comment>PrefStack_Baos_Userdata: Really discard user data message description</comment>
        <translation>Alle Anpassungen werden verworfen. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Discard success!</source>
        <comment>PrefStack_Baos_Userdata: Discard success reached title</comment>
        <translation>Verwerfen erfolgreich!</translation>
    </message>
    <message>
        <source>All changes discarded succesfully</source>
        <comment>PrefStack_Baos_Userdata: Discard success description</comment>
        <translation>Alle Änderungen wurden verworfen</translation>
    </message>
    <message>
        <source>Discard failed!</source>
        <comment>PrefStack_Baos_Userdata: Discard failed due no change title</comment>
        <translation>Verwerfen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No changes available to be discarded</source>
        <comment>PrefStack_Baos_Userdata: Discard failed due no change description</comment>
        <translation>Keine Änderungen zum Verwerfen vorhanden</translation>
    </message>
    <message>
        <source>Timeout reached!</source>
        <comment>PrefStack_Baos_Userdata: Discard data timeout reached title</comment>
        <translation>Zeitüberschreitung!</translation>
    </message>
    <message>
        <source>Discard changes timed out, please retry</source>
        <comment>PrefStack_Baos_Userdata: Discard data timeout reached description</comment>
        <translation>Zeitüberschreitung beim Verwerfen der Änderungen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Save user changes</source>
        <comment>PrefStack_Baos_Userdata: save personalization title</comment>
        <translation>Benutzeränderungen speichern</translation>
    </message>
    <message>
        <source>SAVE</source>
        <comment>PrefStack_Baos_Userdata: save data title</comment>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>DISCARD</source>
        <comment>PrefStack_Baos_Userdata: discard data title</comment>
        <translation>VERWERFEN</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth</name>
    <message>
        <source>User management</source>
        <comment>PrefStack_Config_Auth: User management title</comment>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>PrefStack_Config_Auth: users title</comment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Manage users</source>
        <comment>PrefStack_Config_Auth: users subtitle</comment>
        <translation>Benutzer verwalten</translation>
    </message>
    <message>
        <source>Permission matrix</source>
        <comment>PrefStack_Config_Auth: permissions matrix title</comment>
        <translation>Berechtigungsmatrix</translation>
    </message>
    <message>
        <source>Manage user permissions</source>
        <comment>PrefStack_Config_Auth: permissions subtitle</comment>
        <translation>Benutzerberechtigungen verwalten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_Users</name>
    <message>
        <source>Users</source>
        <comment>PrefStack_Config_Auth_Users: Users title</comment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Delete user?</source>
        <comment>PrefStack_Config_Auth_Users: Delete user confirmation title</comment>
        <translation>Benutzer löschen?</translation>
    </message>
    <message>
        <source>The user "%1" can no longer log in with its PIN code.</source>
        <comment>PrefStack_Config_Auth_Users: Delete user confirmation description</comment>
        <translation>Der Benutzer „%1“ kann sich danach nicht mehr mit seinem PIN-Code anmelden.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_User_Detail</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Auth_User_Detail: permissions title</comment>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_Auth_User_Detail: name required title</comment>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Please configure a valid name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name required message</comment>
        <translation>Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>Name already in use!</source>
        <comment>PrefStack_Config_Auth_User_Detail: name already in use title</comment>
        <translation>Name bereits vergeben!</translation>
    </message>
    <message>
        <source>Please enter another name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name already in use message</comment>
        <translation>Bitte geben Sie einen anderen Namen ein</translation>
    </message>
    <message>
        <source>PIN code required!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code required title</comment>
        <translation>PIN-Code erforderlich!</translation>
    </message>
    <message>
        <source>Please configure a valid PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code required message</comment>
        <translation>Bitte geben Sie einen gültigen PIN-Code ein</translation>
    </message>
    <message>
        <source>Invalid PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Invalid PIN detected title</comment>
        <translation>Ungültiger PIN-Code</translation>
    </message>
    <message>
        <source>Please enter a valid PIN code with %1 to %2 digits</source>
        <comment>PrefStack_Config_Auth_User_Detail: Invalid PIN detected message</comment>
        <translation>Bitte geben Sie einen gültigen PIN-Code mit %1 bis %2 Ziffern ein</translation>
    </message>
    <message>
        <source>PIN codes not matching!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN codes not matching title</comment>
        <translation>PIN-Codes stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Please enter identical PIN codes</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN codes not matching message</comment>
        <translation>Bitte geben Sie zweimal denselben PIN-Code ein</translation>
    </message>
    <message>
        <source>Failed to create PIN hash code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code title</comment>
        <translation>PIN-Hash konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>This PIN code cannot be used. Please choose another PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code message</comment>
        <translation>Dieser PIN-Code kann nicht verwendet werden. Bitte wählen Sie einen anderen PIN-Code</translation>
    </message>
    <message>
        <source>PIN already in use!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code already in use title</comment>
        <translation>PIN-Code bereits vergeben!</translation>
    </message>
    <message>
        <source>Please enter another PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code already in use message</comment>
        <translation>Bitte geben Sie einen anderen PIN-Code ein</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter name</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter name placeholder</comment>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter pin code title</comment>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <source>Enter PIN code (Numbers 0-9 only)</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter pin code placeholder</comment>
        <translation>PIN-Code eingeben (nur Ziffern 0-9)</translation>
    </message>
    <message>
        <source>Repeat PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: repeat pin code title</comment>
        <translation>PIN-Code wiederholen</translation>
    </message>
    <message>
        <source>Enter PIN code again (Numbers 0-9 only)</source>
        <comment>PrefStack_Config_Auth_User_Detail: repeat pin code placeholder</comment>
        <translation>PIN-Code erneut eingeben (nur Ziffern 0-9)</translation>
    </message>
    <message>
        <source>User could not be added!</source>
        <comment>PrefStack_Config_Auth_User_Detail: add user failed title</comment>
        <translation>Benutzer konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>The new user could not be stored. Please try again.</source>
        <comment>PrefStack_Config_Auth_User_Detail: add user failed message</comment>
        <translation>Der neue Benutzer konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_Permission</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Auth_Permission: Permissions title</comment>
        <translation>Berechtigungen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Items</name>
    <message>
        <source>command</source>
        <comment>PrefStack_Config_Visu_items: command address subtitle</comment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>status</source>
        <comment>PrefStack_Config_Visu_items: command group address subtitle</comment>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail</name>
    <message>
        <source>Add datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Add item title</comment>
        <translation>Datenpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Choose driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Choose driver</comment>
        <translation>Treiber wählen</translation>
    </message>
    <message>
        <source>Choose datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Choose datapoint type</comment>
        <translation>Datenpunkttyp wählen</translation>
    </message>
    <message>
        <source>Datapoint name is required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, name is required text</comment>
        <translation>Name des Datenpunkts erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a name for the datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, name is required description</comment>
        <translation>Bitte geben Sie einen Namen für den Datenpunkt ein</translation>
    </message>
    <message>
        <source>Driver selection required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, driver is required text</comment>
        <translation>Treiberauswahl erforderlich!</translation>
    </message>
    <message>
        <source>Please select a driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, driver is required description</comment>
        <translation>Bitte wählen Sie einen Treiber</translation>
    </message>
    <message>
        <source>Datapoint type required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, DPT required text</comment>
        <translation>Datenpunkttyp erforderlich!</translation>
    </message>
    <message>
        <source>Please select a datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, DPT required description</comment>
        <translation>Bitte wählen Sie einen Datenpunkttyp</translation>
    </message>
    <message>
        <source>Command or status required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command or status is required text</comment>
        <translation>Befehl oder Status erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a valid command or/and status definition</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command and/or status is required description</comment>
        <translation>Bitte geben Sie eine gültige Befehls- und/oder Statusadresse ein</translation>
    </message>
    <message>
        <source>Command address invalid!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command address invalid format</comment>
        <translation>Befehlsadresse ungültig!</translation>
    </message>
    <message>
        <source>Status address invalid!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, status address invalid format</comment>
        <translation>Statusadresse ungültig!</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter datapoint name</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint placeholder</comment>
        <translation>Name des Datenpunkts eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint description title</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint description placeholder</comment>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint driver title</comment>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Select driver for datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint driver subtitle</comment>
        <translation>Treiber für den Datenpunkt wählen</translation>
    </message>
    <message>
        <source>Data point type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: datapoint type title</comment>
        <translation>Datenpunkttyp</translation>
    </message>
    <message>
        <source>Select datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint type subtitle</comment>
        <translation>Datenpunkttyp wählen</translation>
    </message>
    <message>
        <source>Command</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint command title</comment>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Enter command address</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint command placeholder</comment>
        <translation>Befehlsadresse eingeben</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint status title</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Enter status address</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint status placeholder</comment>
        <translation>Statusadresse eingeben</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_PresSim</name>
    <message>
        <source>Record</source>
        <comment>PrefStack_Config_Visu_Item_Detail_PresSim: Presence simulation enable record title</comment>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Playback</source>
        <comment>PrefStack_Config_Visu_Item_Detail_PresSim: Presence simuation enable playback title</comment>
        <translation>Wiedergabe</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design_Gui_Func</name>
    <message>
        <source>Choose</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Choose datapoint label</comment>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: remove button to unlink linked item</comment>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func:Enable Outdoor temperature title</comment>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Datapoint</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Outdoor temperature datapoint selection title</comment>
        <translation>Datenpunkt</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func:Enable Indoor temperature title</comment>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Datapoint</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Indoor temperature datapoint selection title</comment>
        <translation>Datenpunkt</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client</name>
    <message>
        <source>App</source>
        <comment>PrefStack_Client: client preference title</comment>
        <translation>App</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>PrefStack_Client: Client language title</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Change language</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>PrefStack_Client: Theme title</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Change design</source>
        <comment>PrefStack_Client: Theme subtitle</comment>
        <translation>Design ändern</translation>
    </message>
    <message>
        <source>Autostart</source>
        <comment>PrefStack_Client: Autostart title</comment>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Automatically start %1</source>
        <comment>PrefStack_Client: Autostart subtitle</comment>
        <translation>%1 automatisch starten</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>PrefStack_Client: Client log title</comment>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Logging preferences</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Protokolleinstellungen</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <comment>PrefStack_Client: Demo mode title</comment>
        <translation>Demomodus</translation>
    </message>
    <message>
        <source>Enable demo mode</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Demomodus aktivieren</translation>
    </message>
    <message>
        <source>Software update hint</source>
        <comment>PrefStack_Client: software update title</comment>
        <translation>Hinweis auf Software-Updates</translation>
    </message>
    <message>
        <source>Show software update hint at startup</source>
        <comment>PrefStack_Client: Software update subtitle</comment>
        <translation>Hinweis auf Software-Updates beim Start anzeigen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Lang</name>
    <message>
        <source>Language</source>
        <comment>PrefStack_Client_Langauge: language title</comment>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Autostart</name>
    <message>
        <source>Autostart</source>
        <comment>PrefStack_Client_Autostart: Selection title</comment>
        <translation>Autostart</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime</name>
    <message>
        <source>Date/time</source>
        <comment>PrefStack_Config_DateTime: Configuration date/time title</comment>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime: Astroclock title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
    <message>
        <source>Sunrise/sunset calculation</source>
        <comment>PrefStack_Config_DateTime: Astroclock subtitle</comment>
        <translation>Berechnung von Sonnenaufgang und -untergang</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <comment>PrefStack_Config_DateTime: synchronization title</comment>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Date/time synchronization</source>
        <comment>PrefStack_Config_DateTime: synchronization subtitle</comment>
        <translation>Synchronisierung von Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock</name>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime: Configuration astroclock title</comment>
        <translation>Astronomische Uhr</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock: settings title</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Astronomical clock settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock: settings subtitle</comment>
        <translation>Einstellungen der astronomischen Uhr</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_DateTime_Astroclock: status title</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Astronomical clock status</source>
        <comment>PrefStack_Config_DateTime_Astroclock: status subtitle</comment>
        <translation>Status der astronomischen Uhr</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Synchronization</name>
    <message>
        <source>Choose datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: Choose datapoint</comment>
        <translation>Datenpunkt wählen</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Synchronization: invalid interval title</comment>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Please enter at most %1 minutes for "%2"</source>
        <comment>PrefStack_Config_DateTime_Synchronization: invalid interval description</comment>
        <translation>Bitte höchstens %1 Minuten für „%2“ eingeben</translation>
    </message>
    <message>
        <source>Date/time synchronization</source>
        <comment>PrefStack_Config_DateTime_Synchronization: Synchronization title</comment>
        <translation>Synchronisierung von Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_DateTime_Synchronization: remove button to unlink linked datapoint</comment>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Enable date/time synchronization</source>
        <comment>PrefStack_Config_DateTime_Synchronization: enable synchronization title</comment>
        <translation>Synchronisierung von Datum und Uhrzeit aktivieren</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <comment>PrefStack_Config_DateTime_Synchronization: mode title</comment>
        <translation>Synchronisierungsmodus</translation>
    </message>
    <message>
        <source>Time datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint time title</comment>
        <translation>Datenpunkt Uhrzeit</translation>
    </message>
    <message>
        <source>Date datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint date title</comment>
        <translation>Datenpunkt Datum</translation>
    </message>
    <message>
        <source>Date/time datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint date-time title</comment>
        <translation>Datenpunkt Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Send time interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: time interval</comment>
        <translation>Sendeintervall Uhrzeit</translation>
    </message>
    <message>
        <source>Send date interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date interval</comment>
        <translation>Sendeintervall Datum</translation>
    </message>
    <message>
        <source>Send date-time interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date-time interval</comment>
        <translation>Sendeintervall Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: time interval placeholder</comment>
        <translation>Intervall in Minuten eingeben (0=aus)</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date interval placeholder</comment>
        <translation>Intervall in Minuten eingeben (0=aus)</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date-time interval placeholder</comment>
        <translation>Intervall in Minuten eingeben (0=aus)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Synchronization_Mode</name>
    <message>
        <source>Mode</source>
        <comment>PrefStack_Config_DateTime_Synchronization_Mode: mode selection title</comment>
        <translation>Modus</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Devices</name>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Config_Devices: devices list title</comment>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Serial</source>
        <comment>Serial number in device list delegate subtitle</comment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Device not paired!</source>
        <comment>PrefStack_Config_Devices:Selected device not paired message</comment>
        <translation>Gerät nicht gekoppelt!</translation>
    </message>
    <message>
        <source>Pair the device to connect, or switch to offline mode to edit offline</source>
        <comment>PrefStack_Config_Devices: Selected device not paired description</comment>
        <translation>Koppeln Sie das Gerät, um sich zu verbinden, oder wechseln Sie in den Offline-Modus, um offline zu bearbeiten</translation>
    </message>
    <message>
        <source>Incomplete device information!</source>
        <comment>PrefStack_Config_Devices: Selected device in local mode without hostname message</comment>
        <translation>Unvollständige Geräteinformationen!</translation>
    </message>
    <message>
        <source>Cannot connect in local mode without hostname and without IP address; please redo pairing and retry</source>
        <comment>PrefStack_Config_Devices: Selected device in local mode without hostname description</comment>
        <translation>Im lokalen Modus ist ohne Hostnamen und ohne IP-Adresse keine Verbindung möglich; bitte koppeln Sie das Gerät erneut und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <comment>PrefStack_Config_Devices: Delete device prompt title</comment>
        <translation>Gerät %1 löschen?</translation>
    </message>
    <message>
        <source>The device's pairing and its files on this computer are deleted with it.</source>
        <comment>PrefStack_Config_Devices: Delete device prompt description</comment>
        <translation>Die Kopplung des Geräts und seine Dateien auf diesem Computer werden mit ihm gelöscht.</translation>
    </message>
    <message>
        <source>The device has offline changes that were not sent yet: they are lost with its files on this computer.</source>
        <comment>PrefStack_Config_Devices: Delete device with pending offline changes prompt description</comment>
        <translation>Das Gerät hat Offline-Änderungen, die noch nicht gesendet wurden: Sie gehen mit seinen Dateien auf diesem Computer verloren.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Device_Detail</name>
    <message>
        <source>Add device</source>
        <comment>PrefStack_Config_Device_Detail: Add device title</comment>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_Device_Detail: Name required msg title</comment>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <comment>PrefStack_Config_Device_Detail: Name required msg description</comment>
        <translation>Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>Address required!</source>
        <comment>PrefStack_Config_Device_Detail: Adress required msg title</comment>
        <translation>Adresse erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a valid IP address or click on the magnifier icon to use the discovery</source>
        <comment>PrefStack_Config_Device_Detail: Address required msg description</comment>
        <translation>Bitte geben Sie eine gültige IP-Adresse ein oder klicken Sie auf das Lupensymbol, um die Gerätesuche zu verwenden</translation>
    </message>
    <message>
        <source>Enter pairing code</source>
        <comment>Enter pairing code title</comment>
        <translation>Kopplungscode eingeben</translation>
    </message>
    <message>
        <source>Max. tries exceeded!</source>
        <comment>Enter pairing code max. tries esceeded title</comment>
        <translation>Maximale Anzahl an Versuchen überschritten!</translation>
    </message>
    <message>
        <source>Too much tries to input pairing code, please restart the pairing process on %1</source>
        <comment>Enter pairing code max. tries esceeded subtitle</comment>
        <translation>Zu viele Versuche, den Kopplungscode einzugeben; bitte starten Sie die Kopplung auf %1 neu</translation>
    </message>
    <message>
        <source>Device not in pairing mode!</source>
        <comment>Device not in pairing mode title</comment>
        <translation>Gerät nicht im Kopplungsmodus!</translation>
    </message>
    <message>
        <source>Please start the pairing procedure on your %1 and retry</source>
        <comment>Device not in pairing mode description</comment>
        <translation>Bitte starten Sie die Kopplung an Ihrem %1 und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Pairing failed!</source>
        <comment>Impossible to add device on user device title</comment>
        <translation>Kopplung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Not possible to add devcie, retry</source>
        <comment>Impossible to add device on user device description</comment>
        <translation>Das Gerät kann nicht hinzugefügt werden, bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Unpair device %1 now?</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device prompt title</comment>
        <translation>Kopplung mit Gerät %1 jetzt aufheben?</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>PrefStack_Config_Device_Detail: Address title</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Enter device address or use discovery</source>
        <comment>PrefStack_Config_Device_Detail: Device address placeholder</comment>
        <translation>Geräteadresse eingeben oder Gerätesuche verwenden</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Device_Detail: Name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <comment>PrefStack_Config_Device_Detail: Device name placeholder</comment>
        <translation>Gerätenamen eingeben</translation>
    </message>
    <message>
        <source>Serial number</source>
        <comment>PrefStack_Config_Device_Detail: Serial number title</comment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Offline programming mode</source>
        <comment>PrefStack_Config_Device_Detail: Enable offline programming mode title</comment>
        <translation>Offline-Programmiermodus</translation>
    </message>
    <message>
        <source>Edit configuration offline</source>
        <comment>PrefStack_Config_Device_Detail: Enable offline mode description</comment>
        <translation>Konfiguration offline bearbeiten</translation>
    </message>
    <message>
        <source>Default device</source>
        <comment>PrefStack_Config_Device_Detail: Default device title</comment>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <source>Load this device at startup and connect</source>
        <comment>PrefStack_Config_Device_Detail: Default device description</comment>
        <translation>Dieses Gerät beim Start laden und verbinden</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode title</comment>
        <translation>Verbindungsmodus</translation>
    </message>
    <message>
        <source>Connect locally or over cloud</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode description</comment>
        <translation>Lokal oder über die Cloud verbinden</translation>
    </message>
    <message>
        <source>Pair device</source>
        <comment>PrefStack_Config_Device_Detail: Pair device title</comment>
        <translation>Gerät koppeln</translation>
    </message>
    <message>
        <source>Click to start pairing procedure</source>
        <comment>PrefStack_Config_Device_Detail: Pair device description</comment>
        <translation>Klicken, um die Kopplung zu starten</translation>
    </message>
    <message>
        <source>Unpair device</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device title</comment>
        <translation>Gerätekopplung aufheben</translation>
    </message>
    <message>
        <source>Click to remove pairing data</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device description</comment>
        <translation>Klicken, um die Kopplungsdaten zu entfernen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Device_Detail_Con_Sel</name>
    <message>
        <source>Connection mode</source>
        <comment>PrefStack_Config_Device_Detail_Connection_selection: Connection mode selection title</comment>
        <translation>Verbindungsmodus</translation>
    </message>
    <message>
        <source>Connect over %1 cloud</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode cloud subtitle</comment>
        <translation>Über die %1-Cloud verbinden</translation>
    </message>
    <message>
        <source>Connect locally to %1 (local network only!)</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode local subtitle</comment>
        <translation>Lokal mit %1 verbinden (nur im lokalen Netzwerk!)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu</name>
    <message>
        <source>Visualisation</source>
        <comment>PrefStack_Config_Visu: Configuration visualisation title</comment>
        <translation>Visualisierung</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>PrefStack_Config_Visu: Design title</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Customize look &amp; feel</source>
        <comment>PrefStack_Config_Visu: design subtitle</comment>
        <translation>Aussehen anpassen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design</name>
    <message>
        <source>Design</source>
        <comment>PrefStack_Config_Visu_Design: Configuration design title</comment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode dynamic</comment>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode fixed</comment>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode title</comment>
        <translation>Rastermodus</translation>
    </message>
    <message>
        <source>Main layout grid mode</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode subtitle</comment>
        <translation>Rastermodus des Hauptlayouts</translation>
    </message>
    <message>
        <source>Show date/time</source>
        <comment>PrefStack_Config_Visu_Design: Show date time title</comment>
        <translation>Datum/Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Show date/time information</source>
        <comment>PrefStack_Config_Visu_Design: Show date time subtitle</comment>
        <translation>Datum und Uhrzeit in der Kopfzeile anzeigen</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <comment>PrefStack_Config_Visu_Design: Outdoor temperature title</comment>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Outdoor temperature information</source>
        <comment>PrefStack_Config_Visu_Design: Outdoor temperature subtitle</comment>
        <translation>Außentemperatur anzeigen</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <comment>PrefStack_Config_Visu_Design: Indoor temperature title</comment>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Indoor temperature information</source>
        <comment>PrefStack_Config_Visu_Design: Indoor temperature subtitle</comment>
        <translation>Innentemperatur anzeigen</translation>
    </message>
    <message>
        <source>Single room</source>
        <comment>PrefStack_Config_Visu_Design: Single room mode title</comment>
        <translation>Einzelraum</translation>
    </message>
    <message>
        <source>Enable single room mode </source>
        <comment>PrefStack_Config_Visu_Design: Single room mode subtitle</comment>
        <translation>Einzelraummodus einschalten </translation>
    </message>
    <message>
        <source>Create new empty room</source>
        <comment>PrefStack_Config_Visu_Design: Single room selection create new empty room</comment>
        <translation>Neuen leeren Raum anlegen</translation>
    </message>
    <message>
        <source>Choose which room to use in single room mode (all other rooms will be deleted)</source>
        <comment>PrefStack_Config_Visu_Design: Single room selection header</comment>
        <translation>Wählen Sie den Raum für den Einzelraummodus (alle anderen Räume werden gelöscht)</translation>
    </message>
    <message>
        <source>Room could not be added!</source>
        <comment>PrefStack_Config_Visu_Design: Single room add failed title</comment>
        <translation>Raum konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>The core did not confirm the new room; no room was deleted. Please try again.</source>
        <comment>PrefStack_Config_Visu_Design: Single room add failed description</comment>
        <translation>Der Server hat den neuen Raum nicht bestätigt; es wurde kein Raum gelöscht. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design_Selection_View</name>
    <message>
        <source>grid mode</source>
        <comment>PrefStack_Config_Design_Selection_View: Design grid mode selection title</comment>
        <translation>Rastermodus</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>PrefStack_Config_Design_Selection_View: Fixed grid title</comment>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Fixed grid</source>
        <comment>PrefStack_Config_Design_Selection_View: Fixed grid subtitle</comment>
        <translation>Festes Raster</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>PrefStack_Config_Design_Selection_View: Dynamic grid title</comment>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Dynamic grid</source>
        <comment>PrefStack_Config_Design_Selection_View: Dynamic grid subtitle</comment>
        <translation>Dynamisches Raster</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail</name>
    <message>
        <source>Add room</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Add room title</comment>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter room name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name placeholder</comment>
        <translation>Raumnamen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room description title</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room description placeholder</comment>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room background title</comment>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Room main functions</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main functions title</comment>
        <translation>Hauptfunktionen des Raums</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room generic title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Room name is required!</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name required title</comment>
        <translation>Raumname erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a room name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name required description</comment>
        <translation>Bitte geben Sie einen Raumnamen ein</translation>
    </message>
    <message>
        <source>Room could not be added!</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room add failed title</comment>
        <translation>Raum konnte nicht angelegt werden!</translation>
    </message>
    <message>
        <source>The core did not confirm the new room. Please check the connection and save again.</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room add failed description</comment>
        <translation>Der Server hat den neuen Raum nicht bestätigt. Bitte prüfen Sie die Verbindung und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Bkg</name>
    <message>
        <source>Background</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background header</comment>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background picture title</comment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background colour title</comment>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Main_Func</name>
    <message>
        <source>Main functions</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Main_Func: Room main functions header</comment>
        <translation>Hauptfunktionen</translation>
    </message>
    <message>
        <source>Visibility for unauthorized</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main functions visibility title</comment>
        <translation>Sichtbarkeit für Unberechtigte</translation>
    </message>
    <message>
        <source>Show main functions to not authorized users</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main functions visibility subtitle</comment>
        <translation>Hauptfunktionen auch nicht berechtigten Benutzern zeigen</translation>
    </message>
    <message>
        <source>Main lights</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main lights title</comment>
        <translation>Hauptlicht</translation>
    </message>
    <message>
        <source>Enable main light switch</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main lights subtitle</comment>
        <translation>Zentralen Lichtschalter einschalten</translation>
    </message>
    <message>
        <source>Main shutters</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main shutters title</comment>
        <translation>Zentrale Rollläden</translation>
    </message>
    <message>
        <source>Enable main shutters control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main shutters subtitle</comment>
        <translation>Zentrale Rollladensteuerung einschalten</translation>
    </message>
    <message>
        <source>Main music</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main music title</comment>
        <translation>Zentrale Musik</translation>
    </message>
    <message>
        <source>Enable main music play/pause control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main music subtitle</comment>
        <translation>Zentrale Wiedergabe/Pause einschalten</translation>
    </message>
    <message>
        <source>Room temperature</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room temperature title</comment>
        <translation>Raumtemperatur</translation>
    </message>
    <message>
        <source>Enable room temperature label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room temperature subtitle</comment>
        <translation>Anzeige der Raumtemperatur einschalten</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Generic</name>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room generic header</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room permissions title</comment>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Visibile</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room visible switch</comment>
        <translation>Sichtbar</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications</name>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications config menu title</comment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>PrefStack_Config_Notifications: Enable notifications</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <comment>PrefStack_Config_Device_Notifications: Enable notifications subtitle</comment>
        <translation>Benachrichtigungen aktivieren</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications list</comment>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications_List</name>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications config menu title</comment>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications_Detail</name>
    <message>
        <source>New notification</source>
        <comment>PrefStack_Config_Notifications_Detail: New notification title</comment>
        <translation>Neue Benachrichtigung</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>Notification name required title</comment>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a name for the notification</source>
        <comment>Notification name required description</comment>
        <translation>Bitte geben Sie einen Namen für die Benachrichtigung ein</translation>
    </message>
    <message>
        <source>Message required!</source>
        <comment>Notification message required title</comment>
        <translation>Nachricht erforderlich!</translation>
    </message>
    <message>
        <source>Please enter the message for the notification</source>
        <comment>Notification message required description</comment>
        <translation>Bitte geben Sie die Nachricht der Benachrichtigung ein</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the notification</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>The verbosity of the notification</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>info</source>
        <comment>Notification verbosity info</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>warning</source>
        <comment>Notification verbosity warning</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>alarm</source>
        <comment>Notification verbosity alarm</comment>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>Determines if the notification is enabled</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>The message of the notification</comment>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Parameters</source>
        <comment>The paramters of the notification</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Popup</source>
        <comment>Show Notification as popup</comment>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Play sound when Notification occurs</comment>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Rules</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Rules: Rules config menu title</comment>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>PrefStack_Config_Rules: Rule deletion waiting for the core</comment>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>Rule not deleted</source>
        <comment>PrefStack_Config_Rules: Rule deletion failed title</comment>
        <translation>Regel nicht gelöscht</translation>
    </message>
    <message>
        <source>The server did not confirm the deletion of the rule "%1". The rule is kept; please try again.</source>
        <comment>PrefStack_Config_Rules: Rule deletion failed description</comment>
        <translation>Der Server hat das Löschen der Regel "%1" nicht bestätigt. Die Regel bleibt erhalten; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no connection to the server, so the rule cannot be deleted now.</source>
        <comment>PrefStack_Config_Rules: Rule deletion without connection description</comment>
        <translation>Es besteht keine Verbindung zum Server, daher kann die Regel jetzt nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Rules_Detail</name>
    <message>
        <source>New rule</source>
        <comment>PrefStack_Config_Rules_Detail: New rule title</comment>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Choose...</source>
        <comment>PrefStack_Config_Rules_Detail: Choose the entity of a condition</comment>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>Rule name required title</comment>
        <translation>Name erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a name for the rules</source>
        <comment>Rule name required description</comment>
        <translation>Bitte geben Sie einen Namen für die Regel ein</translation>
    </message>
    <message>
        <source>Invalid if condition</source>
        <comment>Invalid if condition title</comment>
        <translation>Ungültige Wenn-Bedingung</translation>
    </message>
    <message>
        <source>Please correct the if condition</source>
        <comment>Invalid if condition description</comment>
        <translation>Bitte korrigieren Sie die Wenn-Bedingung</translation>
    </message>
    <message>
        <source>Invalid then condition</source>
        <comment>Invalid then condition title</comment>
        <translation>Ungültige Dann-Zuweisung</translation>
    </message>
    <message>
        <source>Please correct the then condition</source>
        <comment>Invalid then condition description</comment>
        <translation>Bitte korrigieren Sie die Dann-Zuweisung</translation>
    </message>
    <message>
        <source>Invalid else condition</source>
        <comment>Invalid else condition title</comment>
        <translation>Ungültige Sonst-Zuweisung</translation>
    </message>
    <message>
        <source>Please correct the else condition</source>
        <comment>Invalid else condition description</comment>
        <translation>Bitte korrigieren Sie die Sonst-Zuweisung</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the rule</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>The type of the rule</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>on demand</source>
        <comment>Rule type: on demand</comment>
        <translation>auf Anforderung</translation>
    </message>
    <message>
        <source>trigger</source>
        <comment>Rule type: trigger</comment>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>on value change</source>
        <comment>Rule type: on value change</comment>
        <translation>bei Wertänderung</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>Determines if the rule is enabled</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>If</source>
        <comment>PrefStack_Config_Rules_Detail: If condition group</comment>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>AND</source>
        <comment>PrefStack_Config_Rules_Detail: Conditions joined by and</comment>
        <translation>UND</translation>
    </message>
    <message>
        <source>OR</source>
        <comment>PrefStack_Config_Rules_Detail: Conditions joined by or</comment>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>PrefStack_Config_Rules_Detail: Then assignment group</comment>
        <translation>Dann</translation>
    </message>
    <message>
        <source>Else</source>
        <comment>PrefStack_Config_Rules_Detail: Else assignment group</comment>
        <translation>Sonst</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail</name>
    <message>
        <source>Add Element</source>
        <comment>PrefStack_Config_Visu_Element_Detail: add element in wizard mode title</comment>
        <translation>Element hinzufügen</translation>
    </message>
    <message>
        <source>Choose type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Choose element type in wizard mode</comment>
        <translation>Typ wählen</translation>
    </message>
    <message>
        <source>Invalid value for parameter:</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid value for parameter title</comment>
        <translation>Ungültiger Wert für Parameter:</translation>
    </message>
    <message>
        <source>Invalid datapoint type!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid datapoint type title</comment>
        <translation>Ungültiger Datenpunkttyp!</translation>
    </message>
    <message>
        <source>Select a valid datapoint type in paramteres menu and retry</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid datapoint type description</comment>
        <translation>Wählen Sie im Parametermenü einen gültigen Datenpunkttyp und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Element name is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name is required title</comment>
        <translation>Elementname erforderlich!</translation>
    </message>
    <message>
        <source>Please enter a name for the element</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name is required description</comment>
        <translation>Bitte geben Sie einen Namen für das Element ein</translation>
    </message>
    <message>
        <source>Element type is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element type is required title</comment>
        <translation>Elementtyp erforderlich!</translation>
    </message>
    <message>
        <source>Please choose the element type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element type is required description</comment>
        <translation>Bitte wählen Sie den Elementtyp</translation>
    </message>
    <message>
        <source>Parameter "type" is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Parameter type is required title</comment>
        <translation>Parameter „Typ“ erforderlich!</translation>
    </message>
    <message>
        <source>Please choose a type in parameter menu</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Parameter type is required description</comment>
        <translation>Bitte wählen Sie im Parametermenü einen Typ</translation>
    </message>
    <message>
        <source>Invalid value for KNX scene!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number title</comment>
        <translation>Ungültiger Wert für KNX-Szene!</translation>
    </message>
    <message>
        <source>Please set a valid value 1-64</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number description</comment>
        <translation>Bitte geben Sie einen gültigen Wert von 1 bis 64 ein</translation>
    </message>
    <message>
        <source>Offset step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset step parameter label</comment>
        <translation>Offset-Schrittweite</translation>
    </message>
    <message>
        <source>Offset min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset min. value parameter label</comment>
        <translation>Offset Minimalwert</translation>
    </message>
    <message>
        <source>Offset max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset max. value parameter label</comment>
        <translation>Offset Maximalwert</translation>
    </message>
    <message>
        <source>Decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Decimals parameter label</comment>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Min. value parameter label</comment>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Max. value parameter label</comment>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Tick step parameter label</comment>
        <translation>Skalenschritt</translation>
    </message>
    <message>
        <source>Value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Value step parameter label</comment>
        <translation>Wertschritt</translation>
    </message>
    <message>
        <source>No action defined!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: No action defined title</comment>
        <translation>Keine Aktion festgelegt!</translation>
    </message>
    <message>
        <source>Define a valid value for pressed and/or released action</source>
        <comment>PrefStack_Config_Visu_Element_Detail: No action defined description</comment>
        <translation>Legen Sie einen gültigen Wert für Drücken und/oder Loslassen fest</translation>
    </message>
    <message>
        <source>Element not saved!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element not added title</comment>
        <translation>Element nicht gespeichert!</translation>
    </message>
    <message>
        <source>The server did not confirm the new element. Please check the connection and save again</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element not added description</comment>
        <translation>Der Server hat das neue Element nicht bestätigt. Bitte prüfen Sie die Verbindung und speichern Sie erneut</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name title</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter element name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name placeholder</comment>
        <translation>Elementnamen eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element description title</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element description placeholder</comment>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: element type title</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element parameter title</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element generic settings title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element Lock settings title</comment>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element presence simulation settings title</comment>
        <translation>Anwesenheitssimulation</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Type_Selection</name>
    <message>
        <source>Tpye</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Type_Selection: title</comment>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Generic</name>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element generic sector title</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element preference permissions title</comment>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Visibile</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element visible switch</comment>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Enable scheduling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable scheduling switch</comment>
        <translation>Zeitsteuerung aktivieren</translation>
    </message>
    <message>
        <source>Enable sequences</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable sequences switch</comment>
        <translation>Sequenzen aktivieren</translation>
    </message>
    <message>
        <source>Status only mode</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch title</comment>
        <translation>Nur-Status-Modus</translation>
    </message>
    <message>
        <source>Show only status feedback, no actions enabled</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch description</comment>
        <translation>Nur Statusrückmeldung anzeigen, keine Aktionen möglich</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Auth</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: permissions title</comment>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Override default permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Override default permissions title</comment>
        <translation>Standardberechtigungen überschreiben</translation>
    </message>
    <message>
        <source>Replace default user permissions with custom permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Override default permissions description</comment>
        <translation>Standardberechtigungen der Benutzer durch eigene ersetzen</translation>
    </message>
    <message>
        <source>Customize user permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Customize user permissions description</comment>
        <translation>Benutzerberechtigungen anpassen</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Lock</name>
    <message>
        <source>Locked</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Locked status</comment>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Unlocked status</comment>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Element Lock sector title</comment>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Enable lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch title</comment>
        <translation>Sperre aktivieren</translation>
    </message>
    <message>
        <source>Lock element for user interaction</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch description</comment>
        <translation>Element für Bedienung sperren</translation>
    </message>
    <message>
        <source>Invert lock value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Invert lock value switch title</comment>
        <translation>Sperrwert invertieren</translation>
    </message>
    <message>
        <source>Lock behaviour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection title</comment>
        <translation>Verhalten bei Sperre</translation>
    </message>
    <message>
        <source>Behaviour when locking element</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection description</comment>
        <translation>Verhalten beim Sperren des Elements</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour</name>
    <message>
        <source>No action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: No action</comment>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Lock behaviour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: Lock behaviour sector title</comment>
        <translation>Verhalten bei Sperre</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Parameters</name>
    <message>
        <source>Offset step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step</comment>
        <translation>Offset-Schrittweite</translation>
    </message>
    <message>
        <source>Offset min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value</comment>
        <translation>Offset Min.-Wert</translation>
    </message>
    <message>
        <source>Offset max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value</comment>
        <translation>Offset Max.-Wert</translation>
    </message>
    <message>
        <source>Decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals</comment>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value</comment>
        <translation>Min.-Wert</translation>
    </message>
    <message>
        <source>Max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value</comment>
        <translation>Max.-Wert</translation>
    </message>
    <message>
        <source>Tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step</comment>
        <translation>Skalenschritt</translation>
    </message>
    <message>
        <source>Value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step</comment>
        <translation>Werteschritt</translation>
    </message>
    <message>
        <source>Single datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint</comment>
        <translation>Einzelner Datenpunkt</translation>
    </message>
    <message>
        <source>RGB</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint format</comment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Multiple datapoints</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints</comment>
        <translation>Mehrere Datenpunkte</translation>
    </message>
    <message>
        <source> -R-G-B-</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints format</comment>
        <translation> -R-G-B-</translation>
    </message>
    <message>
        <source>Choose type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off choose control type</comment>
        <translation>Typ wählen</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Choose icon</comment>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Choose datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Choose BAOS datapoint type</comment>
        <translation>Datenpunkttyp wählen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: title</comment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Control type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off control type</comment>
        <translation>Steuerungstyp</translation>
    </message>
    <message>
        <source>Invert</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off invert UI</comment>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Stoppable</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable</comment>
        <translation>Abbrechbar</translation>
    </message>
    <message>
        <source>Enable stopping a sequence during execution</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable subtitle</comment>
        <translation>Abbrechen einer Sequenz während der Ausführung erlauben</translation>
    </message>
    <message>
        <source>Enable sequence button</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence enable smart button</comment>
        <translation>Sequenztaste aktivieren</translation>
    </message>
    <message>
        <source>Enable learning</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario enable learning</comment>
        <translation>Lernen aktivieren</translation>
    </message>
    <message>
        <source>Scene number</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number</comment>
        <translation>Szenennummer</translation>
    </message>
    <message>
        <source>Enter value (1-64)</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number placeholder</comment>
        <translation>Wert eingeben (1-64)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat operation mode type</comment>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Enable Operation mode bits</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits</comment>
        <translation>Betriebsart-Bits aktivieren</translation>
    </message>
    <message>
        <source>Change operation mode by single bit values</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits subtitle</comment>
        <translation>Betriebsart über einzelne Bitwerte umschalten</translation>
    </message>
    <message>
        <source>Fan type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan type</comment>
        <translation>Lüftertyp</translation>
    </message>
    <message>
        <source>Invert fan auto/man</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert fan auto/man</comment>
        <translation>Lüfter Auto/Manuell invertieren</translation>
    </message>
    <message>
        <source>0=man  1=auto</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man inverted subtitle</comment>
        <translation>0=manuell  1=auto</translation>
    </message>
    <message>
        <source>0=auto  1=man</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man subtitle</comment>
        <translation>0=auto  1=manuell</translation>
    </message>
    <message>
        <source>Enable setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint</comment>
        <translation>Sollwert aktivieren</translation>
    </message>
    <message>
        <source>Shared setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint</comment>
        <translation>Gemeinsamer Sollwert</translation>
    </message>
    <message>
        <source>Same setpoint shared for heating and cooling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint subtitle</comment>
        <translation>Derselbe Sollwert für Heizen und Kühlen</translation>
    </message>
    <message>
        <source>Enable humidity</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable humidity</comment>
        <translation>Luftfeuchte aktivieren</translation>
    </message>
    <message>
        <source>Enable eff. setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable effective setpoint</comment>
        <translation>Effektiven Sollwert aktivieren</translation>
    </message>
    <message>
        <source>Enable status icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling status icon</comment>
        <translation>Statussymbol aktivieren</translation>
    </message>
    <message>
        <source>Enable heating/cooling switch</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling switch</comment>
        <translation>Umschaltung Heizen/Kühlen aktivieren</translation>
    </message>
    <message>
        <source>Invert cooling/heating</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert cooling/heating</comment>
        <translation>Kühlen/Heizen invertieren</translation>
    </message>
    <message>
        <source>0=heating  1=cooling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating inverted subtitle</comment>
        <translation>0=Heizen  1=Kühlen</translation>
    </message>
    <message>
        <source>0=cooling  1=heating</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating subtitle</comment>
        <translation>0=Kühlen  1=Heizen</translation>
    </message>
    <message>
        <source>Enable setpoint offset</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint offset</comment>
        <translation>Sollwertverschiebung aktivieren</translation>
    </message>
    <message>
        <source>Enter step value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step placeholder</comment>
        <translation>Schrittweite eingeben</translation>
    </message>
    <message>
        <source>Enter min. offset value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value placeholder</comment>
        <translation>Min. Offset eingeben</translation>
    </message>
    <message>
        <source>Enter max. offset value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value placeholder</comment>
        <translation>Max. Offset eingeben</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider BAOS Datapoint type selection</comment>
        <translation>Datenpunkttyp</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider icon selection</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider controls selection</comment>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit</comment>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Enter measure unit</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit placeholder</comment>
        <translation>Maßeinheit eingeben</translation>
    </message>
    <message>
        <source>Enter decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals placeholder</comment>
        <translation>Nachkommastellen eingeben</translation>
    </message>
    <message>
        <source>Label min.</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min.</comment>
        <translation>Beschriftung Min.</translation>
    </message>
    <message>
        <source>Enter label for min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min. placeholder</comment>
        <translation>Beschriftung für den Min.-Wert eingeben</translation>
    </message>
    <message>
        <source>Label max.</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max.</comment>
        <translation>Beschriftung Max.</translation>
    </message>
    <message>
        <source>Enter label for max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max. placeholder</comment>
        <translation>Beschriftung für den Max.-Wert eingeben</translation>
    </message>
    <message>
        <source>Enter slider min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value placeholder</comment>
        <translation>Min.-Wert des Schiebereglers eingeben</translation>
    </message>
    <message>
        <source>Enter slider max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value placeholder</comment>
        <translation>Max.-Wert des Schiebereglers eingeben</translation>
    </message>
    <message>
        <source>Enter slider tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step placeholder</comment>
        <translation>Skalenschritt des Schiebereglers eingeben</translation>
    </message>
    <message>
        <source>Enter slider value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step placeholder</comment>
        <translation>Werteschritt des Schiebereglers eingeben</translation>
    </message>
    <message>
        <source>Invert play/pause</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music invert play/pause</comment>
        <translation>Wiedergabe/Pause invertieren</translation>
    </message>
    <message>
        <source>0=play 1=pause</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause inverted subtitle</comment>
        <translation>0=Wiedergabe 1=Pause</translation>
    </message>
    <message>
        <source>0=pause 1=play</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause subtitle</comment>
        <translation>0=Pause 1=Wiedergabe</translation>
    </message>
    <message>
        <source>Enable volume control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable volume control</comment>
        <translation>Lautstärkeregelung aktivieren</translation>
    </message>
    <message>
        <source>Enable previous/next controls</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable previous/next controls</comment>
        <translation>Zurück/Weiter aktivieren</translation>
    </message>
    <message>
        <source>"Previous" value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous value</comment>
        <translation>Wert für „Zurück“</translation>
    </message>
    <message>
        <source>"Next" value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music next value</comment>
        <translation>Wert für „Weiter“</translation>
    </message>
    <message>
        <source>Enable track information</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable track information</comment>
        <translation>Titelinformationen aktivieren</translation>
    </message>
    <message>
        <source>send "1"</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value on subtitle</comment>
        <translation>„1“ senden</translation>
    </message>
    <message>
        <source>send "0"</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value off subtitle</comment>
        <translation>„0“ senden</translation>
    </message>
    <message>
        <source>Enable white colour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour</comment>
        <translation>Weiß aktivieren</translation>
    </message>
    <message>
        <source>Enable slider for white colour control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour subtitle</comment>
        <translation>Schieberegler für Weiß aktivieren</translation>
    </message>
    <message>
        <source>Enable dimming</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming</comment>
        <translation>Dimmen aktivieren</translation>
    </message>
    <message>
        <source>Enable slider for dimming control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming subtitle</comment>
        <translation>Schieberegler zum Dimmen aktivieren</translation>
    </message>
    <message>
        <source>RGB datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB datapoint mode</comment>
        <translation>RGB-Datenpunkt</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button BAOS Datapoint type selection</comment>
        <translation>Datenpunkttyp</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button Icon selection</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Value when pressed</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value</comment>
        <translation>Wert beim Drücken</translation>
    </message>
    <message>
        <source>Enter value for button pressed action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value placeholder</comment>
        <translation>Wert für das Drücken der Taste eingeben</translation>
    </message>
    <message>
        <source>Value when released</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value</comment>
        <translation>Wert beim Loslassen</translation>
    </message>
    <message>
        <source>Enter value for button released action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value placeholder</comment>
        <translation>Wert für das Loslassen der Taste eingeben</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button label</comment>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Enter button label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button label placeholder</comment>
        <translation>Tastenbeschriftung eingeben</translation>
    </message>
    <message>
        <source>Up/down slider control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind position slider control</comment>
        <translation>Schieberegler Auf/Ab</translation>
    </message>
    <message>
        <source>Lamellae slider control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae slider control</comment>
        <translation>Schieberegler Lamellen</translation>
    </message>
    <message>
        <source>Lamellae step control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae step control</comment>
        <translation>Lamellen schrittweise</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Selection_View</name>
    <message>
        <source>Unknown</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: unknown selection title</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>On/Off control type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: On/Off control type title</comment>
        <translation>Ein/Aus-Steuerungstyp</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider icon title</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider controls title</comment>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider datapoint type title</comment>
        <translation>Datenpunkttyp</translation>
    </message>
    <message>
        <source>Fan type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Thermostat fan type title</comment>
        <translation>Lüftertyp</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Thermostat operation mode title</comment>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>RGB datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB datapoint mode title</comment>
        <translation>RGB-Datenpunkt</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button icon title</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button datapoint type title</comment>
        <translation>Datenpunkttyp</translation>
    </message>
    <message>
        <source>Pressed value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button pressed value title</comment>
        <translation>Wert beim Drücken</translation>
    </message>
    <message>
        <source>Released value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button released value title</comment>
        <translation>Wert beim Loslassen</translation>
    </message>
    <message>
        <source>All</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider all controls</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Only slider</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider only slider control</comment>
        <translation>Nur Schieberegler</translation>
    </message>
    <message>
        <source>Only Value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider only value control</comment>
        <translation>Nur Wert</translation>
    </message>
    <message>
        <source>Multiple datapoints</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints</comment>
        <translation>Mehrere Datenpunkte</translation>
    </message>
    <message>
        <source>-R-G-B-</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints format</comment>
        <translation>-R-G-B-</translation>
    </message>
    <message>
        <source>Single datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB single datapoint</comment>
        <translation>Einzelner Datenpunkt</translation>
    </message>
    <message>
        <source>RGB</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB single datapoint format</comment>
        <translation>RGB</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Functions</name>
    <message>
        <source>Functions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Functions: title</comment>
        <translation>Funktionen</translation>
    </message>
</context>
<context>
    <name>MainRuntime_ConnectionInfo</name>
    <message>
        <source>CONNECTION STATUS</source>
        <comment> Connection icon status explanation popup</comment>
        <translation>VERBINDUNGSSTATUS</translation>
    </message>
</context>
<context>
    <name>MainRuntime_Disclaimer</name>
    <message>
        <source>Sofware Update</source>
        <comment>Title of Update Disclaimer</comment>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Please carry out a software update before using the device for the first time to be able to use all functions of the device.</source>
        <comment>Message of UpdateDisclaimer</comment>
        <translation>Bitte führen Sie vor der ersten Verwendung des Geräts ein Software-Update durch, um alle Funktionen des Geräts nutzen zu können.</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>switch label Update Disclaimer</comment>
        <translation>Hinweis zum Software-Update erneut anzeigen</translation>
    </message>
</context>
</TS>
