<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DriverStore</name>
    <message>
        <source>DPT 1 (1 bit) Switch</source>
        <comment>Localized knx data point type 1 short name</comment>
        <translation>DPT 1 (1 bit) Conmutación</translation>
    </message>
    <message>
        <source>DPT 2 (2 bit) Priority</source>
        <comment>Localized knx data point type 2 short name</comment>
        <translation>DPT 2 (2 bits) Prioridad</translation>
    </message>
    <message>
        <source>DPT 3 (1/4+ bit) Dimming</source>
        <comment>Localized knx data point type 3 short name</comment>
        <translation>DPT 3 (1/4+ bits) Regulación</translation>
    </message>
    <message>
        <source>DPT 4 (1 byte) ASCII character</source>
        <comment>Localized knx data point type 4 short name</comment>
        <translation>DPT 4 (1 byte) Carácter ASCII</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte)</source>
        <comment>Localized knx data point type 5 hort name</comment>
        <translation>DPT 5 (1 byte)</translation>
    </message>
    <message>
        <source>DPT 6 (1 byte) Integer -128..127</source>
        <comment>Localized knx data point type 6 short name</comment>
        <translation>DPT 6 (1 byte) Entero -128..127</translation>
    </message>
    <message>
        <source>DPT 7 (2 byte) Integer 0..65535</source>
        <comment>Localized knx data point type 7 short name</comment>
        <translation>DPT 7 (2 bytes) Entero 0..65535</translation>
    </message>
    <message>
        <source>DPT 8 (2 byte) Integer ±32767</source>
        <comment>Localized knx data point type 8 short name</comment>
        <translation>DPT 8 (2 bytes) Entero ±32767</translation>
    </message>
    <message>
        <source>DPT 9 (2 byte) Float ±670760.96</source>
        <comment>Localized knx data point type 9 short name</comment>
        <translation>DPT 9 (2 bytes) Coma flotante ±670760,96</translation>
    </message>
    <message>
        <source>DPT 10 (3 byte) Time</source>
        <comment>Localized knx data point type 10 short name</comment>
        <translation>DPT 10 (3 bytes) Hora</translation>
    </message>
    <message>
        <source>DPT 11 (3 byte) Date</source>
        <comment>Localized knx data point type 11 short name</comment>
        <translation>DPT 11 (3 bytes) Fecha</translation>
    </message>
    <message>
        <source>DPT 11 knx (3 byte) Date</source>
        <comment>Localized knx data point type 11 knx short name</comment>
        <translation>DPT 11 KNX (3 bytes) Fecha</translation>
    </message>
    <message>
        <source>DPT 11 (3 byte) Date</source>
        <comment>Localized knx data point type 11 yyyy short name</comment>
        <translation>DPT 11 (3 bytes) Fecha</translation>
    </message>
    <message>
        <source>DPT 12 (4 byte) Integer 0...4294967295</source>
        <comment>Localized knx data point type 12 short name</comment>
        <translation>DPT 12 (4 bytes) Entero 0...4294967295</translation>
    </message>
    <message>
        <source>DPT 13 (4 byte) Integer ±2147483647</source>
        <comment>Localized knx data point type 13 short name</comment>
        <translation>DPT 13 (4 bytes) Entero ±2147483647</translation>
    </message>
    <message>
        <source>DPT 14 (4 byte) Float</source>
        <comment>Localized knx data point type 14 short name</comment>
        <translation>DPT 14 (4 bytes) Coma flotante</translation>
    </message>
    <message>
        <source>DPT 15 (4 byte) Access control</source>
        <comment>Localized knx data point type 15 short name</comment>
        <translation>DPT 15 (4 bytes) Control de acceso</translation>
    </message>
    <message>
        <source>DPT 16 (14 byte) ASCII string</source>
        <comment>Localized knx data point type 16 short name</comment>
        <translation>DPT 16 (14 bytes) Cadena ASCII</translation>
    </message>
    <message>
        <source>DPT 18 (1 byte) scene control</source>
        <comment>Localized knx data point type 18 short name</comment>
        <translation>DPT 18 (1 byte) Control de escenas</translation>
    </message>
    <message>
        <source>DPT 19 (8 byte) date and time</source>
        <comment>Localized knx data point type 19 short name</comment>
        <translation>DPT 19 (8 bytes) Fecha y hora</translation>
    </message>
    <message>
        <source>DPT 20 (1 byte) 8-Bit enumeration</source>
        <comment>Localized knx data point type 20 short name</comment>
        <translation>DPT 20 (1 byte) Enumeración de 8 bits</translation>
    </message>
    <message>
        <source>DPT 232 (3 byte) RGB</source>
        <comment>Localized knx data point type 232 short name</comment>
        <translation>DPT 232 (3 bytes) RGB</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-100%</source>
        <comment>Localized knx data point type 5.001 0-100 short name</comment>
        <translation>DPT 5 (1 byte) 0-100%</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-255</source>
        <comment>Localized knx data point type 5.010 0-255 short name</comment>
        <translation>DPT 5 (1 byte) 0-255</translation>
    </message>
    <message>
        <source>DPT 5 (1 byte) 0-360°</source>
        <comment>Localized knx data point type 5.003 0-360 short name</comment>
        <translation>DPT 5 (1 byte) 0-360°</translation>
    </message>
    <message>
        <source>Twisted Pair</source>
        <comment>Localized KNX interface name: TP (USB)</comment>
        <translation>Par trenzado</translation>
    </message>
    <message>
        <source>IP tunneling</source>
        <comment>Localized KNX interface name: IP tunneling</comment>
        <translation>Túnel IP</translation>
    </message>
    <message>
        <source>IP routing</source>
        <comment>Localized KNX interface name: IP routing</comment>
        <translation>Enrutamiento IP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized KNX interface name: Unknown</comment>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>Twisted Pair</source>
        <comment>Localized BAOS interface name: TP (USB)</comment>
        <translation>Par trenzado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized BAOS interface name: Unknown</comment>
        <translation>Desconocida</translation>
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
        <translation>%1 --&gt; bus</translation>
    </message>
    <message>
        <source>%1 &lt;-- bus</source>
        <comment>Driver clock synchronize from bus to device</comment>
        <translation>%1 &lt;-- bus</translation>
    </message>
    <message>
        <source>--</source>
        <comment>Driver clock unknown synchronization mode</comment>
        <translation>--</translation>
    </message>
    <message>
        <source>ETS programming mode</source>
        <comment>BAOS ETS Programming mode overlay text</comment>
        <translation>Modo de programación ETS</translation>
    </message>
    <message>
        <source>Please configure address with correct format</source>
        <comment>Localized driver address format hint</comment>
        <translation>Configure la dirección con el formato correcto</translation>
    </message>
    <message>
        <source>Unknown Driver type</source>
        <comment>Localized status for unknown driver type</comment>
        <translation>Tipo de controlador desconocido</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <comment>Localized status for unknown driver status</comment>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Localized status for KNX driver connection port with value: &quot;1&quot;</comment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Localized status for KNX driver connection port with value: &quot;0&quot;</comment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver connection port for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver error with value: &quot;&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver error with value: &quot;0&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for KNX driver error with value: &quot;1&quot;</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver error for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;0&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for KNX driver port termination with value: &quot;1&quot;</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver port termination for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;&quot;</comment>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;0&quot;</comment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <comment>Localized status for KNX driver bus connection with value: &quot;1&quot;</comment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for KNX driver bus connection for unknown value</comment>
        <translation>Desconocido</translation>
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
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for driver KNX device not found for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Localized status for KNX driver loop execution with value: &quot;true&quot;</comment>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>Localized status for KNX driver loop execution with value: &quot;false&quot;</comment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for KNX interface ID with value: &quot;-1&quot;</comment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Localized status for BAOS driver connection port with value: &quot;1&quot;</comment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Localized status for BAOS driver connection port with value: &quot;0&quot;</comment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver connection port for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver error with value: &quot;&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver error with value: &quot;0&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for BAOS driver error with value: &quot;1&quot;</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver error for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>No error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;0&quot;</comment>
        <translation>Sin error</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>Localized status for BAOS driver port termination with value: &quot;1&quot;</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver port termination for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Not connected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;&quot;</comment>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;0&quot;</comment>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <comment>Localized status for BAOS driver bus connection with value: &quot;1&quot;</comment>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver bus connection for unknown value</comment>
        <translation>Desconocido</translation>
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
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized status for BAOS driver device not found for unknown value</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Localized status for BAOS driver loop execution with value: &quot;true&quot;</comment>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Stopped</source>
        <comment>Localized status for BAOS driver loop execution with value: &quot;false&quot;</comment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Not found</source>
        <comment>Localized status for BAOS driver interface ID with value: &quot;-1&quot;</comment>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>ElementStore</name>
    <message>
        <source>New room</source>
        <comment>ElementStore default room name</comment>
        <translation>Nueva habitación</translation>
    </message>
    <message>
        <source>Room</source>
        <comment>ElementStore single room default name</comment>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>New Element</source>
        <comment>ElementStore default element name</comment>
        <translation>Nuevo elemento</translation>
    </message>
    <message>
        <source>On/Off</source>
        <comment>Element localized function name for KEY_ONOFF default</comment>
        <translation>Encendido/Apagado</translation>
    </message>
    <message>
        <source>Dimming</source>
        <comment>Element localized function name for KEY_DIMMING</comment>
        <translation>Regulación</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>Element localized function name for KEY_CUSTOMVALUE</comment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Volume</source>
        <comment>Element localized function name for KEY_VOLUME</comment>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <comment>Element localized function name for KEY_PLAYPAUSE</comment>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next track</source>
        <comment>Element localized function name for KEY_NEXT</comment>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Previous track</source>
        <comment>Element localized function name for KEY_PREV</comment>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Shutter up/down</source>
        <comment>Element localized function name for KEY_SHUTTERUPDOWN</comment>
        <translation>Persiana subir/bajar</translation>
    </message>
    <message>
        <source>Shutter up/down step</source>
        <comment>Element localized function name for KEY_SHUTTERUPDOWN_STEP</comment>
        <translation>Persiana subir/bajar paso</translation>
    </message>
    <message>
        <source>Shutter position</source>
        <comment>Element localized function name for KEY_SHUTTERPOS</comment>
        <translation>Posición de persiana</translation>
    </message>
    <message>
        <source>RGB colour white</source>
        <comment>Element localized function name for KEY_COLORWHITE</comment>
        <translation>Color RGB blanco</translation>
    </message>
    <message>
        <source>RGB colour red</source>
        <comment>Element localized function name for KEY_COLORRED</comment>
        <translation>Color RGB rojo</translation>
    </message>
    <message>
        <source>RGB colour green</source>
        <comment>Element localized function name for KEY_COLORGREEN</comment>
        <translation>Color RGB verde</translation>
    </message>
    <message>
        <source>RGB colour blue</source>
        <comment>Element localized function name for KEY_COLORBLUE</comment>
        <translation>Color RGB azul</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>Element localized function name for KEY_THERMO_OPM</comment>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>Fan auto/man</source>
        <comment>Element localized function name for KEY_THERMO_FAN_AUTOMAN</comment>
        <translation>Ventilador auto/man</translation>
    </message>
    <message>
        <source>Setpoint heating</source>
        <comment>Element localized function name for KEY_THERMO_SP_HEATING</comment>
        <translation>Consigna calefacción</translation>
    </message>
    <message>
        <source>Setpoint cooling</source>
        <comment>Element localized function name for KEY_THERMO_SP_COOLING</comment>
        <translation>Consigna refrigeración</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <comment>Element localized function name for KEY_THERMO_SP_SHARED</comment>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>Setpoint offset</source>
        <comment>Element localized function name for KEY_THERMO_SP_OFFSET</comment>
        <translation>Desplazamiento de consigna</translation>
    </message>
    <message>
        <source>Cooling/Heating</source>
        <comment>Element localized function name for KEY_THERMO_WINSUM</comment>
        <translation>Refrigeración/Calefacción</translation>
    </message>
    <message>
        <source>Track title</source>
        <comment>Element localized function name for KEY_TRACKTITLE</comment>
        <translation>Título de la pista</translation>
    </message>
    <message>
        <source>Track interpret</source>
        <comment>Element localized function name for KEY_TRACKINTERPRET</comment>
        <translation>Intérprete</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <comment>Element localized function name for KEY_THERMO_FAN_SPEED</comment>
        <translation>Velocidad del ventilador</translation>
    </message>
    <message>
        <source>Fan on/off</source>
        <comment>Element localized function name for KEY_THERMO_FAN_ONOFF</comment>
        <translation>Ventilador encendido/apagado</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Element localized function name for KEY_TEMPERATURE</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Element localized function name for KEY_HUMIDITY</comment>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Heating on/off</source>
        <comment>Element localized function name for KEY_THERMO_HEATING_ONOFF</comment>
        <translation>Calefacción encendida/apagada</translation>
    </message>
    <message>
        <source>Cooling on/off</source>
        <comment>Element localized function name for KEY_THERMO_COOLING_ONOFF</comment>
        <translation>Refrigeración encendida/apagada</translation>
    </message>
    <message>
        <source>Setpoint calc.</source>
        <comment>Element localized function name for KEY_THERMO_SP_CALC</comment>
        <translation>Consigna calc.</translation>
    </message>
    <message>
        <source>KNX scene</source>
        <comment>Element localized function name for KEY_KNXSCENARIO</comment>
        <translation>Escena KNX</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Element localized function name for KEY_WIND_SPEED</comment>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Brightness</source>
        <comment>Element localized function name for KEY_BRIGHTNESS</comment>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Day/Night</source>
        <comment>Element localized function name for KEY_DAY_NIGHT</comment>
        <translation>Día/Noche</translation>
    </message>
    <message>
        <source>Wind alarm</source>
        <comment>Element localized function name for KEY_ALARM_WIND</comment>
        <translation>Alarma de viento</translation>
    </message>
    <message>
        <source>Rain alarm</source>
        <comment>Element localized function name for KEY_ALARM_RAIN</comment>
        <translation>Alarma de lluvia</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <comment>Element localized function name for KEY_WIND_DIRECTION</comment>
        <translation>Dirección del viento</translation>
    </message>
    <message>
        <source>Lamellae up/down</source>
        <comment>Element localized function name for KEY_LAMELLAEUPDOWN</comment>
        <translation>Lamas subir/bajar</translation>
    </message>
    <message>
        <source>Lamellae up/down step</source>
        <comment>Element localized function name for KEY_LAMELLAEUPDOWN_STEP</comment>
        <translation>Lamas subir/bajar paso</translation>
    </message>
    <message>
        <source>Lamellae position</source>
        <comment>Element localized function name for KEY_LAMELLAEPOS</comment>
        <translation>Posición de lamas</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>Element localized function name for KEY_SCENARIO_EXECUTE</comment>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Notification</source>
        <comment>Element localized function name for KEY_NOTIFICATION_EXECUTE</comment>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Rule</source>
        <comment>Element localized function name for KEY_RULE_EXECUTE</comment>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Lock element</source>
        <comment>Element localized function name for KEY_LOCK_UI</comment>
        <translation>Bloquear elemento</translation>
    </message>
    <message>
        <source>Synch. state</source>
        <comment>Element localized function name for KEY_SYNCH_STATE</comment>
        <translation>Estado sincr.</translation>
    </message>
    <message>
        <source>RGB colour</source>
        <comment>Element localized function name for KEY_COLOR_RGB</comment>
        <translation>Color RGB</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_AUTO</comment>
        <translation>Modo de funcionamiento %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_COM</comment>
        <translation>Modo de funcionamiento %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_PRE</comment>
        <translation>Modo de funcionamiento %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_ECO</comment>
        <translation>Modo de funcionamiento %1</translation>
    </message>
    <message>
        <source>Operation mode %1</source>
        <comment>Element localized function name for KEY_THERMO_OPM_BIT_ONOFF</comment>
        <translation>Modo de funcionamiento %1</translation>
    </message>
    <message>
        <source>In/Out</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;presence&apos;</comment>
        <translation>Presente/Ausente</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;door&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>Lock/Unlock</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;lock&apos;</comment>
        <translation>Bloquear/Desbloquear</translation>
    </message>
    <message>
        <source>Alarm/Ok</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;alarm&apos;</comment>
        <translation>Alarma/OK</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;window&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;doorlock&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;garage&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;window roof&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>Day/Night</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;day/night&apos;</comment>
        <translation>Día/Noche</translation>
    </message>
    <message>
        <source>Close/Open</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;shutter&apos;</comment>
        <translation>Cerrar/Abrir</translation>
    </message>
    <message>
        <source>White/Colour</source>
        <comment>Element localized function name for KEY_ONOFF type &apos;white/color&apos;</comment>
        <translation>Blanco/Color</translation>
    </message>
    <message>
        <source>On/off</source>
        <comment>Element type name for on/off</comment>
        <translation>Encendido/Apagado</translation>
    </message>
    <message>
        <source>Dimmer</source>
        <comment>Element type name for light dimmer</comment>
        <translation>Regulador</translation>
    </message>
    <message>
        <source>RGB</source>
        <comment>Element type name for light RGB</comment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Shutter up/down</source>
        <comment>Element type name for shutter up/down</comment>
        <translation>Persiana subir/bajar</translation>
    </message>
    <message>
        <source>Shutter percent</source>
        <comment>Element type name for shutter percent</comment>
        <translation>Persiana porcentaje</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <comment>Element type name for thermostat</comment>
        <translation>Termostato</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>Element type name for multiroom music</comment>
        <translation>Música</translation>
    </message>
    <message>
        <source>Custom slider</source>
        <comment>Element type name for custom slider</comment>
        <translation>Deslizador personalizado</translation>
    </message>
    <message>
        <source>Sequence</source>
        <comment>Element type name for sequence</comment>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Venetian blinds</source>
        <comment>Element type name for raffstore</comment>
        <translation>Persiana veneciana</translation>
    </message>
    <message>
        <source>Room</source>
        <comment>Element type name for room</comment>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Page</source>
        <comment>Element type name for page</comment>
        <translation>Página</translation>
    </message>
    <message>
        <source>Command button</source>
        <comment>Element type name for command button</comment>
        <translation>Botón de comando</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>Element type name for presence simulation</comment>
        <translation>Simulación de presencia</translation>
    </message>
    <message>
        <source>KNX scene</source>
        <comment>Element type name for knx scene</comment>
        <translation>Escena KNX</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Element type name for unknown element type</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Localized string for fan type: none</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>On/Off (status only)</source>
        <comment>Localized string for fan type: on/off status only</comment>
        <translation>Encendido/Apagado (solo estado)</translation>
    </message>
    <message>
        <source>Off/speed 1-3 (status only)</source>
        <comment>Localized string for fan type: off/speed 1-3 status only</comment>
        <translation>Apagado/velocidad 1-3 (solo estado)</translation>
    </message>
    <message>
        <source>Auto/[Man On/Off]</source>
        <comment>Localized string for fan type: auto/man on/off</comment>
        <translation>Auto/[Man Encendido/Apagado]</translation>
    </message>
    <message>
        <source>Auto/[Man Off/Speed 1-3]</source>
        <comment>Localized string for fan type: auto/man off/speed 1-3</comment>
        <translation>Auto/[Man Apagado/Velocidad 1-3]</translation>
    </message>
    <message>
        <source>Auto/Man</source>
        <comment>Localized string for fan type: auto/man switch</comment>
        <translation>Auto/Man</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Localized string for operation mode type: none</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>AUTO-COM-PRE-ECO-OFF</source>
        <comment>Localized string for operation mode AUTO-COM-PRE-ECO-OFF</comment>
        <translation>AUTO-COM-PRE-ECO-APAGADO</translation>
    </message>
    <message>
        <source>COM-PRE-ECO-OFF</source>
        <comment>Localized string for operation mode COM-PRE-ECO-OFF</comment>
        <translation>COM-PRE-ECO-APAGADO</translation>
    </message>
    <message>
        <source>COM-STBY-NIGHT-FROST</source>
        <comment>Localized string for operation mode: COM-STBY-NIGHT-FROST</comment>
        <translation>COM-STBY-NOCHE-HELADA</translation>
    </message>
    <message>
        <source>ON-OFF</source>
        <comment>Localized string for operation mode: ON-OFF</comment>
        <translation>ENCENDIDO-APAGADO</translation>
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
        <translation>APAGADO</translation>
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
        <translation>APAGADO</translation>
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
        <translation>NOCHE</translation>
    </message>
    <message>
        <source>FROST</source>
        <comment>Localized string for status 4 operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>HELADA</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status operation mode type COM-STBY-NIGHT-FROST</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status 4 operation mode type ON-OFF</comment>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Localized string for status 1 operation mode type ON-OFF</comment>
        <translation>ENCENDIDO</translation>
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
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <comment>Localized string for status on fan mode type ON-OFF</comment>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type ON-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>OFF</source>
        <comment>Localized string for status off fan mode type OFF-SPEED1-3</comment>
        <translation>APAGADO</translation>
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
        <translation>MAN APAGADO</translation>
    </message>
    <message>
        <source>MAN ON</source>
        <comment>Localized string for status man-on fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>MAN ENCENDIDO</translation>
    </message>
    <message>
        <source>AUTO OFF</source>
        <comment>Localized string for status auto-off fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>AUTO APAGADO</translation>
    </message>
    <message>
        <source>AUTO ON</source>
        <comment>Localized string for status auto-on fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>AUTO ENCENDIDO</translation>
    </message>
    <message>
        <source>-</source>
        <comment>Localized string for unknown status fan mode type AUTO-MAN_ON-OFF</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>MAN OFF</source>
        <comment>Localized string for status man-off fan mode type AUTO-MAN_OFF-SPEED1-3</comment>
        <translation>MAN APAGADO</translation>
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
        <translation>AUTO APAGADO</translation>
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
        <translation>Presente</translation>
    </message>
    <message>
        <source>Out</source>
        <comment>Control_Switch button label for 0 &apos;presence&apos;</comment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;door&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;door&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>Control_Switch button label for 1 &apos;padlock&apos;</comment>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <comment>Control_Switch button label for 0 &apos;padlock&apos;</comment>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Control_Switch button label for 1 &apos;alarm&apos;</comment>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>Control_Switch button label for 0 &apos;alarm&apos;</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;window&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;window&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 1 &apos;doorlock&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 0 &apos;doorlock&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;garage&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;garage&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;window roof&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;window roof&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Control_Switch button label for 1 &apos;day/night&apos;</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Control_Switch button label for 0 &apos;day/night&apos;</comment>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Control_Switch button label for 1 &apos;up/down&apos;</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Control_Switch button label for 0 &apos;up/down&apos;</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>White</source>
        <comment>Control_Switch button label for 1 &apos;rgb white&apos;</comment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>Control_Switch button label for 0 &apos;rgb color&apos;</comment>
        <translation>Color</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Control_Switch button default label for 1</comment>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Control_Switch button default label for 0</comment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>encendido</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>play</source>
        <translation>reproducir</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>detener</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>up</source>
        <translation>subir</translation>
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
        <translation>CONF</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>FROST</source>
        <translation>HELADA</translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation>NOCHE</translation>
    </message>
    <message>
        <source>STBY</source>
        <translation>STBY</translation>
    </message>
    <message>
        <source>speed1</source>
        <translation>velocidad 1</translation>
    </message>
    <message>
        <source>speed2</source>
        <translation>velocidad 2</translation>
    </message>
    <message>
        <source>speed3</source>
        <translation>velocidad 3</translation>
    </message>
    <message>
        <source>heating</source>
        <translation>calefacción</translation>
    </message>
    <message>
        <source>cooling</source>
        <translation>refrigeración</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>alarma</translation>
    </message>
    <message>
        <source>learn</source>
        <translation>aprender</translation>
    </message>
    <message>
        <source>next</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>previous</source>
        <translation>anterior</translation>
    </message>
    <message>
        <source>trigger</source>
        <translation>disparar</translation>
    </message>
    <message>
        <source>calculate</source>
        <translation>calcular</translation>
    </message>
    <message>
        <source>pressed value</source>
        <translation>valor al pulsar</translation>
    </message>
    <message>
        <source>released value</source>
        <translation>valor al soltar</translation>
    </message>
</context>
<context>
    <name>ItemStore</name>
    <message>
        <source>New datapoint</source>
        <comment>itemStore default item name</comment>
        <translation>Nuevo punto de datos</translation>
    </message>
</context>
<context>
    <name>GuiFuncStore</name>
    <message>
        <source>Outdoor temperature</source>
        <comment>Gui function: Outdoor temperature</comment>
        <translation>Temperatura exterior</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <comment>Gui function: Indoor temperature</comment>
        <translation>Temperatura interior</translation>
    </message>
    <message>
        <source>STATUSBAR</source>
        <comment>Gui function: BAOS Prefix for Outdoor temperature</comment>
        <translation>BARRA DE ESTADO</translation>
    </message>
    <message>
        <source>STATUSBAR</source>
        <comment>Gui function: BAOS Prefix for Intdoor temperature</comment>
        <translation>BARRA DE ESTADO</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <comment>main gui favorite page title</comment>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>UserPref</name>
    <message>
        <source>Disabled</source>
        <comment>User preference Autostart disabled</comment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>User preference Android Foreground Autostart</comment>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>User preference Android Background Autostart</comment>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>User preference Log level fatal</comment>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Exception</source>
        <comment>User preference Log level exception</comment>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>User preference Log level error</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>User preference Log level warning</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>User preference Log level info</comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Debug</source>
        <comment>User preference Log level debug</comment>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Full</source>
        <comment>User preference Log level verbose</comment>
        <translation>Completo</translation>
    </message>
</context>
<context>
    <name>UserStore</name>
    <message>
        <source>New user</source>
        <comment>userStore instance default user name</comment>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>Administrator</source>
        <comment>Localized name for administrator user</comment>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>User</source>
        <comment>Localized name for anonymous user</comment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Unknown user</source>
        <comment>Localized name for unknown user</comment>
        <translation>Usuario desconocido</translation>
    </message>
    <message>
        <source>System user with full permissions</source>
        <comment>Localized description for administrator user</comment>
        <translation>Usuario del sistema con todos los permisos</translation>
    </message>
    <message>
        <source>Default user, active when no user logged in</source>
        <comment>Localized description for anonymous user</comment>
        <translation>Usuario predeterminado, activo mientras nadie ha iniciado sesión</translation>
    </message>
    <message>
        <source>No permissions</source>
        <comment>Localized name for permission NONE</comment>
        <translation>Sin permisos</translation>
    </message>
    <message>
        <source>View</source>
        <comment>Localized name for permission VIEW</comment>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Control</source>
        <comment>Localized name for permission OPERATION</comment>
        <translation>Controlar</translation>
    </message>
    <message>
        <source>Schedules</source>
        <comment>Localized name for permission SCHEDULES</comment>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>Sequences</source>
        <comment>Localized name for permission SEQUENCES</comment>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>Localized name for permission PRESENCE SIMULATION</comment>
        <translation>Simulación de presencia</translation>
    </message>
    <message>
        <source>User preferences</source>
        <comment>Localized name for permission USER PREFERENCES</comment>
        <translation>Preferencias de usuario</translation>
    </message>
    <message>
        <source>Administration</source>
        <comment>Localized name for permission ADMIN PREFERENCES</comment>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized name for permission UNKNOWN</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>No permission required at all</source>
        <comment>Localized description for permission NONE</comment>
        <translation>No se requiere ningún permiso</translation>
    </message>
    <message>
        <source>View elements</source>
        <comment>Localized description for permission VIEW</comment>
        <translation>Ver elementos</translation>
    </message>
    <message>
        <source>Operate on elements</source>
        <comment>Localized description for permission OPERATION</comment>
        <translation>Manejar elementos</translation>
    </message>
    <message>
        <source>Manage schedules</source>
        <comment>Localized description for permission SCHEDULES</comment>
        <translation>Gestionar horarios</translation>
    </message>
    <message>
        <source>Manage sequences</source>
        <comment>Localized description for permission SEQUENCES</comment>
        <translation>Gestionar secuencias</translation>
    </message>
    <message>
        <source>Access presence simulation</source>
        <comment>Localized description for permission PRESENCE SIMULATION</comment>
        <translation>Acceso a la simulación de presencia</translation>
    </message>
    <message>
        <source>Access user preferences</source>
        <comment>Localized description for permission USER PREFERENCES</comment>
        <translation>Acceso a las preferencias de usuario</translation>
    </message>
    <message>
        <source>Access Administration</source>
        <comment>Localized description for permission ADMIN PREFERENCES</comment>
        <translation>Acceso a la administración</translation>
    </message>
    <message>
        <source>Operate central functions</source>
        <comment>Localized description for permission OPERATION for rooms</comment>
        <translation>Manejar funciones centrales</translation>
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
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>DeviceStore</name>
    <message>
        <source>None</source>
        <comment>No device selected label</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Local</source>
        <comment>Localized connection mode &quot;Local connection&quot;</comment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Cloud</source>
        <comment>Localized connection mode &quot;Cloud&quot;</comment>
        <translation>Nube</translation>
    </message>
    <message>
        <source>PAIRED</source>
        <comment>Device tag for &quot;paired&quot;</comment>
        <translation>EMPAREJADO</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <comment>Device tag for &quot;default&quot; device</comment>
        <translation>PREDETERMINADO</translation>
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
        <translation>La interfaz KNX con la dirección %1 de tipo %2 no está disponible. Compruebe la configuración del controlador.</translation>
    </message>
    <message>
        <source>KNX datapoint %1 not found</source>
        <comment>Error code 1002: KNX datapoint not found description</comment>
        <translation>No se ha encontrado el punto de datos KNX %1</translation>
    </message>
    <message>
        <source>KNX bus not connected: %1</source>
        <comment>Error code 1003: KNX bus disconnected description</comment>
        <translation>Bus KNX no conectado: %1</translation>
    </message>
    <message>
        <source>KNX driver access port terminated</source>
        <comment>Error code 1004: KNX driver access port terminated description</comment>
        <translation>Puerto de acceso del controlador KNX finalizado</translation>
    </message>
    <message>
        <source>Invalid KNX address configured in driver: %1</source>
        <comment>Error code 1005: Invalid KNX address description</comment>
        <translation>Dirección KNX no válida configurada en el controlador: %1</translation>
    </message>
    <message>
        <source>KNX interface opening error with %1 address</source>
        <comment>Error code 1006: KNX Interface opening error description</comment>
        <translation>Error al abrir la interfaz KNX con la dirección %1</translation>
    </message>
    <message>
        <source>No KNX interface found</source>
        <comment>Error code 1007: No KNX interface found description</comment>
        <translation>No se ha encontrado ninguna interfaz KNX</translation>
    </message>
    <message>
        <source>Unable to write to the bus %1</source>
        <comment>Error code 1016: Unable to write to the bus description</comment>
        <translation>No se puede escribir en el bus %1</translation>
    </message>
    <message>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Error code 1017: Database major version higher than suported version description</comment>
        <translation>La versión principal %1 de la base de datos es superior a la versión compatible %2; actualice la aplicación</translation>
    </message>
    <message>
        <source>Unable to load configuration</source>
        <comment>Error code 1018: unable to load configuration description</comment>
        <translation>No se puede cargar la configuración</translation>
    </message>
    <message>
        <source>Database migration error, unable to load configuration</source>
        <comment>Error code 1019: database migration error description</comment>
        <translation>Error en la migración de la base de datos; no se puede cargar la configuración</translation>
    </message>
    <message>
        <source>Write KNX parameter memory successful</source>
        <comment>Error code 1020: Write KNX user parameters succesful description</comment>
        <translation>Memoria de parámetros KNX escrita correctamente</translation>
    </message>
    <message>
        <source>Write KNX parameter memory failed! Please try again</source>
        <comment>Error code 1021: Write KNX user parameters failed description</comment>
        <translation>¡Error al escribir la memoria de parámetros KNX! Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Database major version %1 higher than supported version %2, please update application</source>
        <comment>Error code 4001: Database major version higher than suported version description</comment>
        <translation>La versión principal %1 de la base de datos es superior a la versión compatible %2; actualice la aplicación</translation>
    </message>
    <message>
        <source>Unable to load configuration</source>
        <comment>Error code 4002: unable to load configuration description</comment>
        <translation>No se puede cargar la configuración</translation>
    </message>
    <message>
        <source>Database migration error, unable to load configuration</source>
        <comment>Error code 4003: database migration error description</comment>
        <translation>Error en la migración de la base de datos; no se puede cargar la configuración</translation>
    </message>
    <message>
        <source>Loop detected in rule %1</source>
        <comment>Error code 5001: Rule loop detected description</comment>
        <translation>Bucle detectado en la regla %1</translation>
    </message>
    <message>
        <source>With this version "%1" the data structure has changed (%3-&gt;%4).
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Info code 6001: database migration done description (on panel only)</comment>
        <translation>Con esta versión «%1» la estructura de datos ha cambiado (%3-&gt;%4).
 Los datos se han convertido. Actualice su herramienta de configuración de %2</translation>
    </message>
    <message>
        <source>Loop detected in sequence %1</source>
        <comment>Error code 8001: Sequence loop detected description</comment>
        <translation>Bucle detectado en la secuencia %1</translation>
    </message>
</context>
<context>
    <name>Control_DateFromUntilPicker</name>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>Validity range label</comment>
        <translation>Válido</translation>
    </message>
</context>
<context>
    <name>Control_DatePicker</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>Control_DateTumbler</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>Control_Dialog</name>
    <message>
        <source>Cancel</source>
        <comment>Dialog popup button 'Cancel'</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Dialog popup button 'Abort'</comment>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Dialog popup button 'Close'</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Dialog popup button 'Reset'</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Dialog popup button 'No'</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Dialog popup button 'Yes'</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Dialog popup button 'OK'</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Control_Disclaimer</name>
    <message>
        <source>Show this message again</source>
        <comment>Disclaimer: switch label</comment>
        <translation>Mostrar este mensaje de nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Disclaimer confirmation button label</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Control_PinInputBox</name>
    <message>
        <source>CANCEL</source>
        <comment>PIN input box CANCEL button label</comment>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>PIN input box OK button label</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>DELETE</source>
        <comment>PIN input box DELETE button label</comment>
        <translation>BORRAR</translation>
    </message>
</context>
<context>
    <name>Control_Searchbox</name>
    <message>
        <source>Search...</source>
        <comment>Conrol_Search: Search placeholder</comment>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>Control_TableCell</name>
    <message>
        <source>EDIT</source>
        <comment>Settings table cell edit button</comment>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>DELETE</source>
        <comment>Settings table cell delete button </comment>
        <translation>ELIMINAR</translation>
    </message>
</context>
<context>
    <name>ConnectivityModel</name>
    <message>
        <source>UNKNOWN</source>
        <comment>Connectivity status name: unknown status</comment>
        <translation>DESCONOCIDO</translation>
    </message>
    <message>
        <source>Unknown status</source>
        <comment>Connectivity status description: unknown status</comment>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <comment>Connectivity status name: offline status</comment>
        <translation>SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>Not possible to establish a connection to the device</source>
        <comment>Connectivity status description: offline status</comment>
        <translation>No es posible establecer una conexión con el dispositivo</translation>
    </message>
    <message>
        <source>OFFLINE PROGRAMMING</source>
        <comment>Connectivity status name: offline programming status</comment>
        <translation>PROGRAMACIÓN SIN CONEXIÓN</translation>
    </message>
    <message>
        <source>Not connecting to the device, changes are stored in local database and can be synchronized to the device later</source>
        <comment>Connectivity status description: offline programming status</comment>
        <translation>Sin conexión con el dispositivo: los cambios se guardan en la base de datos local y pueden sincronizarse con el dispositivo más adelante</translation>
    </message>
    <message>
        <source>ERROR</source>
        <comment>Connectivity status name: error status</comment>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Error on trying to connect to device</source>
        <comment>Connectivity status description: error status</comment>
        <translation>Error al intentar conectar con el dispositivo</translation>
    </message>
    <message>
        <source>TRYING TO CONNECT</source>
        <comment>Connectivity statusname: trying to connect status</comment>
        <translation>INTENTANDO CONECTAR</translation>
    </message>
    <message>
        <source>Trying to connect to device</source>
        <comment>Connectivity status description: trying to connect status</comment>
        <translation>Intentando conectar con el dispositivo</translation>
    </message>
    <message>
        <source>WAIT FOR CORE SERVICES</source>
        <comment>Connectivity status name: wait for core services status</comment>
        <translation>ESPERANDO SERVICIOS PRINCIPALES</translation>
    </message>
    <message>
        <source>Connected to device, waiting for core services</source>
        <comment>Connectivity status description: wait for core services status</comment>
        <translation>Conectado al dispositivo, esperando los servicios principales</translation>
    </message>
    <message>
        <source>CONNECTED LOCALLY</source>
        <comment>Connectivity status name: local connected status</comment>
        <translation>CONECTADO EN LOCAL</translation>
    </message>
    <message>
        <source>Connected to device through local network</source>
        <comment>Connectivity status description: local connected status</comment>
        <translation>Conectado al dispositivo a través de la red local</translation>
    </message>
    <message>
        <source>DEMO MODE</source>
        <comment>Connectivity status name: demo status</comment>
        <translation>MODO DEMO</translation>
    </message>
    <message>
        <source>Demo project is shown, App can be used as usual, but changes won't be saved permanently</source>
        <comment>Connectivity status description: demo status</comment>
        <translation>Se muestra un proyecto de demostración. La aplicación se puede usar con normalidad, pero los cambios no se guardarán de forma permanente</translation>
    </message>
    <message>
        <source>CONNECTED OVER CLOUD</source>
        <comment>Connectivity status name: cloud connected status</comment>
        <translation>CONECTADO A TRAVÉS DE LA NUBE</translation>
    </message>
    <message>
        <source>Connected to device through cloud</source>
        <comment>Connectivity status description: cloud connected status</comment>
        <translation>Conectado al dispositivo a través de la nube</translation>
    </message>
    <message>
        <source>CONNECTED TO THE CLOUD</source>
        <comment>Connectivity status name: product connected to cloud status</comment>
        <translation>CONECTADO A LA NUBE</translation>
    </message>
    <message>
        <source>%1 connected to the cloud</source>
        <comment>Connectivity status description: product connected to cloud status</comment>
        <translation>%1 está conectado a la nube</translation>
    </message>
    <message>
        <source>NOT CONNECTED TO THE CLOUD</source>
        <comment>Connectivity status name: product not connected to cloud status</comment>
        <translation>NO CONECTADO A LA NUBE</translation>
    </message>
    <message>
        <source>%1 not connected to the cloud</source>
        <comment>Connectivity status description: product not connected to cloud status</comment>
        <translation>%1 no está conectado a la nube</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Auto</source>
        <comment>Localized language name for language auto detection</comment>
        <translation>Automático</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Localized language name for language key "en"</comment>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <comment>Localized language name for language key "de"</comment>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <comment>Localized language name for language key "es"</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>No picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: neutral standard no picture title</comment>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Carport</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Carport picture title</comment>
        <translation>Cochera</translation>
    </message>
    <message>
        <source>Garden</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Garden picture title</comment>
        <translation>Jardín</translation>
    </message>
    <message>
        <source>Dining/Bar</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining/Bar picture title</comment>
        <translation>Restaurante/Bar</translation>
    </message>
    <message>
        <source>Reception</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Reception picture title</comment>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Lecture Hall</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Lecture Hall picture title</comment>
        <translation>Auditorio</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Meeting picture title</comment>
        <translation>Sala de reuniones</translation>
    </message>
    <message>
        <source>Open Plan Office</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Open Plan Office picture title</comment>
        <translation>Oficina diáfana</translation>
    </message>
    <message>
        <source>Bath</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Bath picture title</comment>
        <translation>Baño</translation>
    </message>
    <message>
        <source>Children</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Children picture title</comment>
        <translation>Habitación infantil</translation>
    </message>
    <message>
        <source>Dining</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Dining picture title</comment>
        <translation>Comedor</translation>
    </message>
    <message>
        <source>Homeoffice</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Homeoffice picture title</comment>
        <translation>Despacho</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Kitchen picture title</comment>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>Living</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Living picture title</comment>
        <translation>Salón</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sleeping picture title</comment>
        <translation>Dormitorio</translation>
    </message>
    <message>
        <source>Sport</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: Sport picture title</comment>
        <translation>Gimnasio</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>Room color selection: transparent</comment>
        <translation>transparente</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>Room color selection: yellow</comment>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light orange</source>
        <comment>Room color selection: light orange</comment>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>Room color selection: orange</comment>
        <translation>naranja</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>Room color selection: blue</comment>
        <translation>azul</translation>
    </message>
    <message>
        <source>pink</source>
        <comment>Room color selection: pink</comment>
        <translation>rosa</translation>
    </message>
    <message>
        <source>red</source>
        <comment>Room color selection: red</comment>
        <translation>rojo</translation>
    </message>
    <message>
        <source>light blue</source>
        <comment>Room color selection: light blue</comment>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>light green</source>
        <comment>Room color selection: light green</comment>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>lime</source>
        <comment>Room color selection: lime</comment>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>dark blue</source>
        <comment>Room color selection: dark blue</comment>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>purple</source>
        <comment>Room color selection: purple</comment>
        <translation>morado</translation>
    </message>
    <message>
        <source>turquoise</source>
        <comment>Room color selection: turquoise</comment>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>DPT1.001 Switch</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.001 switch</comment>
        <translation>DPT1.001 Conmutación</translation>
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
        <translation>DPT9.* coma flotante de 2 bytes</translation>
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
        <translation>DPT14.* coma flotante de 4 bytes</translation>
    </message>
    <message>
        <source>DPT1.001 switch</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.001 switch</comment>
        <translation>DPT1.001 conmutación</translation>
    </message>
    <message>
        <source>DPT1.002 boolean</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.002 boolean</comment>
        <translation>DPT1.002 booleano</translation>
    </message>
    <message>
        <source>DPT1.003 enable</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.003 enable</comment>
        <translation>DPT1.003 habilitar</translation>
    </message>
    <message>
        <source>DPT1.004 ramp</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.004 ramp</comment>
        <translation>DPT1.004 rampa</translation>
    </message>
    <message>
        <source>DPT1.005 alarm</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.005 alarm</comment>
        <translation>DPT1.005 alarma</translation>
    </message>
    <message>
        <source>DPT1.006 binary value</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.006 binary value</comment>
        <translation>DPT1.006 valor binario</translation>
    </message>
    <message>
        <source>DPT1.007 step</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.007 step</comment>
        <translation>DPT1.007 paso</translation>
    </message>
    <message>
        <source>DPT1.008 up/down</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.008 up/down</comment>
        <translation>DPT1.008 subir/bajar</translation>
    </message>
    <message>
        <source>DPT1.009 open/close</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.009 open/close</comment>
        <translation>DPT1.009 abrir/cerrar</translation>
    </message>
    <message>
        <source>DPT1.010 start/stop</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.010 start</comment>
        <translation>DPT1.010 inicio/parada</translation>
    </message>
    <message>
        <source>DPT1.011 state</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.011 state</comment>
        <translation>DPT1.011 estado</translation>
    </message>
    <message>
        <source>DPT1.012 invert</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.012 invert</comment>
        <translation>DPT1.012 invertir</translation>
    </message>
    <message>
        <source>DPT1.013 dim send style</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.013 dim send style</comment>
        <translation>DPT1.013 modo de envío de regulación</translation>
    </message>
    <message>
        <source>DPT1.014 input source</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.014 input source</comment>
        <translation>DPT1.014 fuente de entrada</translation>
    </message>
    <message>
        <source>DPT1.015 reset</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.015 reset</comment>
        <translation>DPT1.015 reinicio</translation>
    </message>
    <message>
        <source>DPT1.016 acknowledge</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.016 acknowledge</comment>
        <translation>DPT1.016 confirmación</translation>
    </message>
    <message>
        <source>DPT1.017 trigger</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.017 Trigger</comment>
        <translation>DPT1.017 disparo</translation>
    </message>
    <message>
        <source>DPT1.018 occupancy</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.018 occupancy</comment>
        <translation>DPT1.018 ocupación</translation>
    </message>
    <message>
        <source>DPT1.019 window/door</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.019 window/door</comment>
        <translation>DPT1.019 ventana/puerta</translation>
    </message>
    <message>
        <source>DPT1.021 logical function</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.021 logical function</comment>
        <translation>DPT1.021 función lógica</translation>
    </message>
    <message>
        <source>DPT1.022 scene</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.022 scene AB</comment>
        <translation>DPT1.022 escena</translation>
    </message>
    <message>
        <source>DPT1.023 shutter/blinds mode</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.023 shutter/blinds mode</comment>
        <translation>DPT1.023 modo persiana/veneciana</translation>
    </message>
    <message>
        <source>DPT1.024 day/night</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.024 day/night</comment>
        <translation>DPT1.024 día/noche</translation>
    </message>
    <message>
        <source>DPT1.100 heat/cool</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT1.100 heat/cool</comment>
        <translation>DPT1.100 calefacción/refrigeración</translation>
    </message>
    <message>
        <source>DPT5.001 percentage</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.001 percentage</comment>
        <translation>DPT5.001 porcentaje</translation>
    </message>
    <message>
        <source>DPT5.003 angle</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.003 angle</comment>
        <translation>DPT5.003 ángulo</translation>
    </message>
    <message>
        <source>DPT5.005 ratio</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.005 ratio</comment>
        <translation>DPT5.005 proporción</translation>
    </message>
    <message>
        <source>DPT5.006 tariff</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.006 Tariff</comment>
        <translation>DPT5.006 tarifa</translation>
    </message>
    <message>
        <source>DPT5.010 counter pulses</source>
        <comment>Command button BAOS mode KNX DPT selection list DPT5.010 counter pulses</comment>
        <translation>DPT5.010 impulsos de contador</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <comment>Command button KNX BAOS DPT1.* localized do nothing</comment>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>Command button KNX BAOS DPT1.001 localized off</comment>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>On</source>
        <comment>Command button KNX BAOS DPT1.001 localized on</comment>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>False</source>
        <comment>Command button KNX BAOS DPT1.002 localized false</comment>
        <translation>Falso</translation>
    </message>
    <message>
        <source>True</source>
        <comment>Command button KNX BAOS DPT1.002 localized true</comment>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Command button KNX BAOS DPT1.003 localized disable</comment>
        <translation>Deshabilitar</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Command button KNX BAOS DPT1.003 localized enable</comment>
        <translation>Habilitar</translation>
    </message>
    <message>
        <source>No ramp</source>
        <comment>Command button KNX BAOS DPT1.004 localized no ramp</comment>
        <translation>Sin rampa</translation>
    </message>
    <message>
        <source>Ramp</source>
        <comment>Command button KNX BAOS DPT1.004 localized ramp</comment>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>No alarm</source>
        <comment>Command button KNX BAOS DPT1.005 localized no alarm</comment>
        <translation>Sin alarma</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Command button KNX BAOS DPT1.005 localized alarm</comment>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>Command button KNX BAOS DPT1.006 localized low</comment>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <comment>Command button KNX BAOS DPT1.006 localized high</comment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Decrease</source>
        <comment>Command button KNX BAOS DPT1.007 localized decrease</comment>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Increase</source>
        <comment>Command button KNX BAOS DPT1.007 localized increase</comment>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>Command button KNX BAOS DPT1.008 localized up</comment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>Command button KNX BAOS DPT1.008 localized down</comment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Command button KNX BAOS DPT1.009 localized open</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Command button KNX BAOS DPT1.009 localized close</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Command button KNX BAOS DPT1.010 localized stop</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Command button KNX BAOS DPT1.010 localized start</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>Command button KNX BAOS DPT1.011 localized inactive</comment>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>Command button KNX BAOS DPT1.011 localized activet</comment>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Not inverted</source>
        <comment>Command button KNX BAOS DPT1.012 localized not inverted</comment>
        <translation>No invertido</translation>
    </message>
    <message>
        <source>Inverted</source>
        <comment>Command button KNX BAOS DPT1.012 localized inverted</comment>
        <translation>Invertido</translation>
    </message>
    <message>
        <source>Start/stop</source>
        <comment>Command button KNX BAOS DPT1.013 localized start/stop</comment>
        <translation>Inicio/parada</translation>
    </message>
    <message>
        <source>Cyclically</source>
        <comment>Command button KNX BAOS DPT1.013 localized cyclically</comment>
        <translation>Cíclicamente</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>Command button KNX BAOS DPT1.014 localized fixed</comment>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Calculated</source>
        <comment>Command button KNX BAOS DPT1.014 localized calculated</comment>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>No action</source>
        <comment>Command button KNX BAOS DPT1.015 localized no action</comment>
        <translation>Sin acción</translation>
    </message>
    <message>
        <source>Reset command</source>
        <comment>Command button KNX BAOS DPT1.015 localized reset command</comment>
        <translation>Comando de reinicio</translation>
    </message>
    <message>
        <source>No action</source>
        <comment>Command button KNX BAOS DPT1.016 localized no action</comment>
        <translation>Sin acción</translation>
    </message>
    <message>
        <source>Acknowledge command</source>
        <comment>Command button KNX BAOS DPT1.016 localized acknowledge command</comment>
        <translation>Comando de confirmación</translation>
    </message>
    <message>
        <source>Trigger (0)</source>
        <comment>Command button KNX BAOS DPT1.017 localized trigger 0</comment>
        <translation>Disparo (0)</translation>
    </message>
    <message>
        <source>Trigger (1)</source>
        <comment>Command button KNX BAOS DPT1.017 localized trigger 1</comment>
        <translation>Disparo (1)</translation>
    </message>
    <message>
        <source>Not occupied</source>
        <comment>Command button KNX BAOS DPT1.018 localized not occupied</comment>
        <translation>No ocupado</translation>
    </message>
    <message>
        <source>Occupied</source>
        <comment>Command button KNX BAOS DPT1.018 localized occupied</comment>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Closed</source>
        <comment>Command button KNX BAOS DPT1.019 localized fclosed</comment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Command button KNX BAOS DPT1.019 localized open</comment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Logical function OR</source>
        <comment>Command button KNX BAOS DPT1.021 localized logical OR</comment>
        <translation>Función lógica O</translation>
    </message>
    <message>
        <source>Logical function AND</source>
        <comment>Command button KNX BAOS DPT1.021 localized logical AND</comment>
        <translation>Función lógica Y</translation>
    </message>
    <message>
        <source>Scene A</source>
        <comment>Command button KNX BAOS DPT1.022 localized scene A</comment>
        <translation>Escena A</translation>
    </message>
    <message>
        <source>Scene B</source>
        <comment>Command button KNX BAOS DPT1.022 localized scene B</comment>
        <translation>Escena B</translation>
    </message>
    <message>
        <source>Only move Up/Down mode</source>
        <comment>Command button KNX BAOS DPT1.023 localized move up/down</comment>
        <translation>Solo modo Subir/Bajar</translation>
    </message>
    <message>
        <source>Move Up/Down + StepStop mode</source>
        <comment>Command button KNX BAOS DPT1.023 localized move/step up/down</comment>
        <translation>Modo Subir/Bajar + Paso/Parada</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Command button KNX BAOS DPT1.024 localized day</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>Command button KNX BAOS DPT1.024 night</comment>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Command button KNX BAOS DPT1.100 localized heat</comment>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button KNX BAOS DPT1.100 localized cool</comment>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Localized theme "Light"</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>Localized theme "Dark"</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Custom slider icon selection: none</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>Custom slider icon selection: generic</comment>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Counter</source>
        <comment>Custom slider icon selection: counter</comment>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Datalog</source>
        <comment>Custom slider icon selection: datalog</comment>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Custom slider icon selection: humidity</comment>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Custom slider icon selection: heating</comment>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Custom slider icon selection: light</comment>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Custom slider icon selection: cooling</comment>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Custom slider icon selection: temperature</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Weather</source>
        <comment>Custom slider icon selection: weather</comment>
        <translation>Meteorología</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <comment>Custom slider icon selection: ventilation</comment>
        <translation>Ventilación</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>Custom slider icon selection: energy</comment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Generic meter</source>
        <comment>Custom slider icon selection: generic meter</comment>
        <translation>Contador genérico</translation>
    </message>
    <message>
        <source>CO2</source>
        <comment>Custom slider icon selection: CO2</comment>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <comment>Custom slider icon selection: Wind speed</comment>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Brightness</source>
        <comment>Custom slider icon selection: brightness</comment>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Command button icon selection: none</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Counter</source>
        <comment>Command button icon selection: counter</comment>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Datalog</source>
        <comment>Command button icon selection: datalog</comment>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>Humidity</source>
        <comment>Command button icon selection: humidity</comment>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Heating</source>
        <comment>Command button icon selection: heating</comment>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Command button icon selection: light</comment>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Cooling</source>
        <comment>Command button icon selection: cooling</comment>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Temperature</source>
        <comment>Command button icon selection: temperature</comment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Weather</source>
        <comment>Command button icon selection: weather</comment>
        <translation>Meteorología</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <comment>Command button icon selection: ventilation</comment>
        <translation>Ventilación</translation>
    </message>
    <message>
        <source>Energy</source>
        <comment>Command button icon selection: energy</comment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Generic meter</source>
        <comment>Command button icon selection: generic meter</comment>
        <translation>Contador genérico</translation>
    </message>
    <message>
        <source>Door</source>
        <comment>Command button icon selection: door</comment>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Gate</source>
        <comment>Command button icon selection: gate</comment>
        <translation>Portón</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>Command button icon selection: generic</comment>
        <translation>Genérico</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>Command button icon selection: music</comment>
        <translation>Música</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>Command button icon selection: padlock</comment>
        <translation>Candado</translation>
    </message>
    <message>
        <source>Presence</source>
        <comment>Command button icon selection: presence</comment>
        <translation>Presencia</translation>
    </message>
    <message>
        <source>Shutter</source>
        <comment>Command button icon selection: shutter</comment>
        <translation>Persiana</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Command button icon selection: window</comment>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Alarm</source>
        <comment>Command button icon selection: alarm</comment>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Scene</source>
        <comment>Command button icon selection: scene</comment>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Generic on/off</source>
        <comment>Element on/off type: Generic On/Off control type</comment>
        <translation>Genérico encendido/apagado</translation>
    </message>
    <message>
        <source>Light on/off</source>
        <comment>Element on/off type: Light On/Off control type</comment>
        <translation>Luz encendida/apagada</translation>
    </message>
    <message>
        <source>Presence in/out</source>
        <comment>Element on/off type: Presence In/Out control type</comment>
        <translation>Presencia dentro/fuera</translation>
    </message>
    <message>
        <source>Door close/open</source>
        <comment>Element on/off type: Door open/Closed control type</comment>
        <translation>Puerta cerrar/abrir</translation>
    </message>
    <message>
        <source>Padlock lock/unlock</source>
        <comment>Element on/off type: Padlock Locked/Unlocked control type</comment>
        <translation>Candado bloquear/desbloquear</translation>
    </message>
    <message>
        <source>Alarm alarm/normal</source>
        <comment>Element on/off type: Alarm Alarm/Normal control type</comment>
        <translation>Alarma alarma/normal</translation>
    </message>
    <message>
        <source>Window close/open</source>
        <comment>Element on/off type: Window Closed/Open control type</comment>
        <translation>Ventana cerrar/abrir</translation>
    </message>
    <message>
        <source>Doorlock open/close</source>
        <comment>Element on/off type: Doorlock Open/Close control type</comment>
        <translation>Cerradura abrir/cerrar</translation>
    </message>
    <message>
        <source>Garage open/close</source>
        <comment>Element on/off type: Garage Open/Close control type</comment>
        <translation>Garaje abrir/cerrar</translation>
    </message>
    <message>
        <source>Ventilation on/off</source>
        <comment>Element on/off type: Ventilation On/Off control type</comment>
        <translation>Ventilación encendida/apagada</translation>
    </message>
    <message>
        <source>Load on/off</source>
        <comment>Element on/off type: Load On/Off control type</comment>
        <translation>Carga encendida/apagada</translation>
    </message>
    <message>
        <source>Heating on/off</source>
        <comment>Element on/off type: Heating On/Off control type</comment>
        <translation>Calefacción encendida/apagada</translation>
    </message>
    <message>
        <source>Clima on/off</source>
        <comment>Element on/off type: Clima On/Off control type</comment>
        <translation>Climatización encendida/apagada</translation>
    </message>
    <message>
        <source>Socket on/off</source>
        <comment>Element on/off type: Socket On/Off control type</comment>
        <translation>Enchufe encendido/apagado</translation>
    </message>
    <message>
        <source>Sprinkler on/off</source>
        <comment>Element on/off type: Sprinkler On/Off control type</comment>
        <translation>Riego encendido/apagado</translation>
    </message>
    <message>
        <source>Window roof close/open</source>
        <comment>Element on/off type: window roof close/open control type</comment>
        <translation>Claraboya cerrar/abrir</translation>
    </message>
    <message>
        <source>Day/night</source>
        <comment>Element on/off type: day/night control type</comment>
        <translation>Día/noche</translation>
    </message>
    <message>
        <source>Shutter close/open</source>
        <comment>Element on/off type: shutter close/open control type</comment>
        <translation>Persiana cerrar/abrir</translation>
    </message>
</context>
<context>
    <name>ItemModel</name>
    <message>
        <source>Not enough free object indexes available: only %1 available of requested %2, pool: %3</source>
        <comment></comment>
        <translation>No hay suficientes índices de objeto libres: solo %1 disponibles de los %2 solicitados, reserva: %3</translation>
    </message>
</context>
<context>
    <name>DbMan</name>
    <message>
        <source>Not possible to write to file "%1" </source>
        <comment></comment>
        <translation>No es posible escribir en el archivo "%1" </translation>
    </message>
    <message>
        <source>The device "%1" has no valid folder name "%2"</source>
        <comment>Error text: device folder name refused</comment>
        <translation>El dispositivo "%1" no tiene un nombre de carpeta válido "%2"</translation>
    </message>
    <message>
        <source>Only the administrator may delete this.</source>
        <comment>Error text: destructive action refused</comment>
        <translation>Solo el administrador puede borrar esto.</translation>
    </message>
    <message>
        <source>The pairing of the device is incomplete.</source>
        <comment>Error text: pairing answer incomplete</comment>
        <translation>El emparejamiento del dispositivo está incompleto.</translation>
    </message>
    <message>
        <source>The panel has not handed out a password for this device.</source>
        <comment>Error text: no pairing password</comment>
        <translation>El panel no ha entregado ninguna contraseña para este dispositivo.</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>Localized weekday: Monday</comment>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>Localized weekday: Tuesday</comment>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>Localized weekday: Wednesday</comment>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>Localized weekday: Thursday</comment>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Localized weekday: Friday</comment>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>Localized weekday: Saturday</comment>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>Localized weekday: Sunday</comment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Link status feedback</source>
        <comment>Localized ets import rule type: Link status feedback</comment>
        <translation>Vincular respuesta de estado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Localized ets import rule type: unknown</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Localized system name for BAOS mode (datapoint prefix)</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Only the administrator may do this.</source>
        <comment>Error: an operation needs the administrator right</comment>
        <translation>Solo el administrador puede hacer esto.</translation>
    </message>
    <message>
        <source>The panel did not answer in time. Please try again.</source>
        <comment>Error: the core did not answer a request within the time limit</comment>
        <translation>El panel no respondió a tiempo. Por favor, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Presence simulation object does not exist</source>
        <comment>Presence simulation object does not exist</comment>
        <translation>El objeto de la simulación de presencia no existe</translation>
    </message>
    <message>
        <source>Presence simulation object error</source>
        <comment>Presence simulation object error</comment>
        <translation>Error en el objeto de la simulación de presencia</translation>
    </message>
    <message>
        <source>Unknown error in presence simulation</source>
        <comment>Unknown presence simulation error</comment>
        <translation>Error desconocido en la simulación de presencia</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>Localized name for sequence smartbutton datapoint (BAOS mode)</comment>
        <translation>Botón de secuencia</translation>
    </message>
    <message>
        <source>Sequence button LED</source>
        <comment>Localized name for sequence smartbutton RGB LED datapoint (BAOS mode)</comment>
        <translation>LED del botón de secuencia</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Localized name for clock synchronization time datapoint (BAOS mode)</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>Localized name for clock synchronization date datapoint (BAOS mode)</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The project is still being checked; the export was cancelled. Please try again.</source>
        <comment>Export: the consistency check did not end in time</comment>
        <translation>El proyecto todavía se está comprobando; la exportación se ha cancelado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The project is still being checked; the import was cancelled. Please try again.</source>
        <comment>Import: the consistency check did not end in time</comment>
        <translation>El proyecto todavía se está comprobando; la importación se ha cancelado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The panel is not connected; the project was not imported.</source>
        <comment>Import: the core is offline</comment>
        <translation>El panel no está conectado; el proyecto no se ha importado.</translation>
    </message>
    <message>
        <source>Invalid version information detected!</source>
        <comment>DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS invalid version information</comment>
        <translation>¡Se ha detectado información de versión no válida!</translation>
    </message>
    <message>
        <source>Incompatible file version %1.%2.%3, application has %4.</source>
        <comment>DBMAN_ERROR_INCOMPATIBLE_DATABASE: BAOS incompatible configruator version</comment>
        <translation>Versión de archivo incompatible %1.%2.%3, la aplicación tiene %4.</translation>
    </message>
    <message>
        <source>Database version in import file "%1" cannot be read.</source>
        <comment>DBMAN_ERROR_INVALID_DATABASE_VERSION: Unreadable database version in import file</comment>
        <translation>No se puede leer la versión de base de datos "%1" del archivo de importación.</translation>
    </message>
    <message>
        <source>Database version in import file "%1" is newer than version supported by the application "%2". Please update application</source>
        <comment>DBMAN_ERROR_IMPORT_INCOMPATIBLE_DATABASE_MAJ_VERSION: Incompatible database major version</comment>
        <translation>La versión de base de datos "%1" del archivo de importación es más reciente que la versión admitida por la aplicación "%2". Actualice la aplicación</translation>
    </message>
    <message>
        <source>Not possible to import external file without selected device</source>
        <comment>External file usage no device selected error</comment>
        <translation>No es posible importar un archivo externo sin un dispositivo seleccionado</translation>
    </message>
    <message>
        <source>Not possible to import external file, without administrtor login</source>
        <comment>External file usage no permission error</comment>
        <translation>No es posible importar un archivo externo sin iniciar sesión como administrador</translation>
    </message>
</context>
<context>
    <name>EtsImportRule</name>
    <message>
        <source>Enter a command keyword, a feedback keyword or both.</source>
        <comment>ETS import rule: saved without any keyword</comment>
        <translation>Introduzca una palabra clave para la orden, una para la respuesta o ambas.</translation>
    </message>
    <message>
        <source>The value of %1 is not a whole number.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>El valor de %1 no es un número entero.</translation>
    </message>
    <message>
        <source>The value of %1 is not true or false.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>El valor de %1 no es verdadero ni falso.</translation>
    </message>
    <message>
        <source>The value of %1 is not a text.</source>
        <comment>ETS import rule file: wrong kind of value</comment>
        <translation>El valor de %1 no es un texto.</translation>
    </message>
</context>
<context>
    <name>EtsImportRuleModel</name>
    <message>
        <source>It is not a JSON object.</source>
        <comment>ETS import rule file: a rule of the wrong kind</comment>
        <translation>No es un objeto JSON.</translation>
    </message>
    <message>
        <source>Import rule %1 cannot be read: %2</source>
        <comment>ETS import rule file: %1 rule number from 1, %2 reason</comment>
        <translation>No se puede leer la regla de importación %1: %2</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Theme</name>
    <message>
        <source>Design</source>
        <comment>PrefStack_Client_Theme: Theme title</comment>
        <translation>Diseño</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Pic_Selection</name>
    <message>
        <source>Picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: picture selection title</comment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Pic_Selection: color selection title</comment>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ItemPickerList</name>
    <message>
        <source>Elements</source>
        <comment>The name for the element section</comment>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Sequences</source>
        <comment>The name for the sequence section</comment>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>The name for the rule section</comment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>The name for the notification section</comment>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>The name to displayfor a unknown section</comment>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Control_ItemPicker</name>
    <message>
        <source>Search...</source>
        <comment>Select search placeholder</comment>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Rules</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rules: Rules title</comment>
        <translation>Reglas</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: Rules title</comment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>New rule</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: New rule title</comment>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Command and/or feedback input required!</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required message</comment>
        <translation>¡Se requiere una palabra clave de orden y/o de respuesta!</translation>
    </message>
    <message>
        <source>Please enter keyword for command and/or feedback</source>
        <comment>PrefStack_Config_Datapoint_Ets_import_Rule_Detail: seek for name input required description</comment>
        <translation>Introduzca una palabra clave para la orden y/o la respuesta</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter rule name</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule name placeholder</comment>
        <translation>Introduzca el nombre de la regla</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Rule type title</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Command keyword</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Command keyword title</comment>
        <translation>Palabra clave de orden</translation>
    </message>
    <message>
        <source>Enter keyword for commanding address</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: command keyword placeholder</comment>
        <translation>Introduzca la palabra clave de la dirección de orden</translation>
    </message>
    <message>
        <source>Feedback keyword</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: Feedback keyword title</comment>
        <translation>Palabra clave de respuesta</translation>
    </message>
    <message>
        <source>Enter keyword for feedback address</source>
        <comment>PrefStack_Config_Datapoint_Ets_Import_Rule_Detail: feedback keyword placeholder</comment>
        <translation>Introduzca la palabra clave de la dirección de respuesta</translation>
    </message>
</context>
<context>
    <name>AppCore</name>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <comment>Outside file: unreadable file description</comment>
        <translation>No se puede leer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file %2 imports (%3).</source>
        <comment>Outside file: unknown file kind description; %2 the program&apos;s name, %3 the file kinds</comment>
        <translation>&quot;%1&quot; no es un archivo que %2 importe (%3).</translation>
    </message>
    <message>
        <source>File not imported</source>
        <comment>Outside file: refused file title</comment>
        <translation>Archivo no importado</translation>
    </message>
    <message>
        <source>Replace the project?</source>
        <comment>Outside file: replace question title</comment>
        <translation>¿Reemplazar el proyecto?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was handed to %2. Importing it replaces the open project with the project of that file. Import it?</source>
        <comment>Outside file: replace question; %1 the file, %2 the program&apos;s name</comment>
        <translation>&quot;%1&quot; se ha entregado a %2. Importarlo reemplaza el proyecto abierto por el proyecto de ese archivo. ¿Importarlo?</translation>
    </message>
    <message>
        <source>Request timed out!</source>
        <comment>Driver knx scan timeout title</comment>
        <translation>¡La solicitud ha excedido el tiempo de espera!</translation>
    </message>
    <message>
        <source>The scan request timed out, please retry.</source>
        <comment>Driver knx scan timeout description</comment>
        <translation>La solicitud de búsqueda ha excedido el tiempo de espera; vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Request timed out!</source>
        <comment>Set driver knx address timeout title</comment>
        <translation>¡La solicitud ha excedido el tiempo de espera!</translation>
    </message>
    <message>
        <source>Setting interface address failed, please retry.</source>
        <comment>Set driver knx address timeout description</comment>
        <translation>No se pudo establecer la dirección de la interfaz; vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Update required!</source>
        <comment>Incompatible version detected, product (server) update required title</comment>
        <translation>¡Se requiere una actualización!</translation>
    </message>
    <message>
        <source>This version of %1 is not compatible, please update!</source>
        <comment>Incompatible version detected, product (server) update required description</comment>
        <translation>Esta versión de %1 no es compatible; actualícela.</translation>
    </message>
    <message>
        <source>Update required!</source>
        <comment>Incompatible version detected, App (client) update required title</comment>
        <translation>¡Se requiere una actualización!</translation>
    </message>
    <message>
        <source>This version of %1 App is not compatible, please update!</source>
        <comment>Incompatible version detected, App (client) update required description</comment>
        <translation>Esta versión de la aplicación %1 no es compatible; actualícela.</translation>
    </message>
    <message>
        <source>Intenral error!</source>
        <comment>Version check internal error title</comment>
        <translation>¡Error interno!</translation>
    </message>
    <message>
        <source>Please contact the %1 support</source>
        <comment>Version check internal error description</comment>
        <translation>Póngase en contacto con el soporte de %1</translation>
    </message>
    <message>
        <source>Database incompatible!</source>
        <comment>Database version newer than application database version title</comment>
        <translation>¡Base de datos incompatible!</translation>
    </message>
    <message>
        <source>Database version higher than supported by the application; reset database or update application. Reset database now?</source>
        <comment>Database version newer than application database version BAOS mode description</comment>
        <translation>La versión de la base de datos es superior a la que admite la aplicación; restablezca la base de datos o actualice la aplicación. ¿Restablecer la base de datos ahora?</translation>
    </message>
    <message>
        <source>Unknown error: %1 (%2)</source>
        <comment>Unknown net manager error</comment>
        <translation>Error desconocido: %1 (%2)</translation>
    </message>
    <message>
        <source>Unknown system error</source>
        <comment>Unknown system error, showing plain json</comment>
        <translation>Error del sistema desconocido</translation>
    </message>
    <message>
        <source>Offline programming changes available</source>
        <comment>Offline programming changes available message</comment>
        <translation>Hay cambios de la programación sin conexión</translation>
    </message>
    <message>
        <source>Download offline changes now?
YES=Download and overwrite device
NO=Dischard offline changes and load content from device</source>
        <comment>Offline programming changes available description</comment>
        <translation>¿Transferir ahora los cambios sin conexión?
SÍ=Transferir y sobrescribir el dispositivo
NO=Descartar los cambios sin conexión y cargar el contenido del dispositivo</translation>
    </message>
    <message>
        <source>The database could not be reset!</source>
        <comment>Incompatible database reset failed title</comment>
        <translation>¡No se pudo restablecer la base de datos!</translation>
    </message>
    <message>
        <source>Not every file of the local project could be deleted.</source>
        <comment>Incompatible database reset failed description</comment>
        <translation>No se pudieron eliminar todos los archivos del proyecto local.</translation>
    </message>
    <message>
        <source>copy</source>
        <comment>Copy string for copying elements</comment>
        <translation>copia</translation>
    </message>
    <message>
        <source>Internal memory</source>
        <comment>Get Pavonis drives internal memory label</comment>
        <translation>Memoria interna</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Sequence editor check: element with empty function map message</comment>
        <translation>¡Configuración no válida!</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Sequence editor check: sequence with empty sequence id message</comment>
        <translation>¡Configuración no válida!</translation>
    </message>
    <message>
        <source>Impossible edit/create sequence for element with empty function map; please correct and retry</source>
        <comment>Sequence editor check: element with empty function map description</comment>
        <translation>No se pueden editar ni crear secuencias para un elemento con el mapa de funciones vacío; corríjalo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Impossible edit sequence with missing id; please correct and retry</source>
        <comment>Sequence editor check: sequence with empty sequence id description</comment>
        <translation>No se puede editar una secuencia sin identificador; corríjalo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Time schedule editor check: element with empty function map message</comment>
        <translation>¡Configuración no válida!</translation>
    </message>
    <message>
        <source>Invalid configuration!</source>
        <comment>Time schedule editor check: sequence with empty sequence id message</comment>
        <translation>¡Configuración no válida!</translation>
    </message>
    <message>
        <source>Impossible edit/create time schedulings for element with empty function map; please correct and retry</source>
        <comment>Sequence editor check: element with empty function map description</comment>
        <translation>No se pueden editar ni crear programaciones horarias para un elemento sin funciones; corríjalo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Impossible edit/create time schedulings for sequence with missing id; please correct and retry</source>
        <comment>Time schedule editor check: sequence with empty scenario id description</comment>
        <translation>No se pueden editar ni crear programaciones horarias para una secuencia sin identificador; corríjalo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Send Logs failed!</source>
        <comment>Sending logs per mail failed title</comment>
        <translation>¡Error al enviar los registros!</translation>
    </message>
    <message>
        <source>Send logs failed, due to missing destination information</source>
        <comment>Sending logs per mail failed description</comment>
        <translation>No se pudieron enviar los registros porque falta la información de destino</translation>
    </message>
    <message>
        <source>Logs sent successfully!</source>
        <comment>Sending logs per mail succeed title</comment>
        <translation>¡Registros enviados correctamente!</translation>
    </message>
    <message>
        <source>Not possible to resolve host %1</source>
        <comment>Not possible to resolve ip address for hostname of device title</comment>
        <translation>No es posible resolver el host %1</translation>
    </message>
    <message>
        <source>Please check network connection or redo the pairing process.</source>
        <comment>Not possible to resolve ip address for hostnae of device description</comment>
        <translation>Compruebe la conexión de red o repita el proceso de emparejamiento.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <comment>FileDialog drive list: the user's home folder</comment>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Import and export folder</source>
        <comment>FileDialog drive list: the folder of exported projects</comment>
        <translation>Carpeta de importación y exportación</translation>
    </message>
    <message>
        <source>File system</source>
        <comment>FileDialog drive list: the root of the file system</comment>
        <translation>Sistema de archivos</translation>
    </message>
</context>
<context>
    <name>main_Loading</name>
    <message>
        <source>INFO</source>
        <comment>Modal Dialog Box title for type INFORMATION</comment>
        <translation>INFORMACIÓN</translation>
    </message>
    <message>
        <source>WARNING</source>
        <comment>Modal Dialog Box title for type WARNING</comment>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>ERROR</source>
        <comment>Modal Dialog Box title for type ERROR</comment>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>ALARM</source>
        <comment>Modal Dialog Box title for type ALARM</comment>
        <translation>ALARMA</translation>
    </message>
    <message>
        <source>SAFETY HINT!</source>
        <comment>Modal Dialog Box title for type SAFETY HINT</comment>
        <translation>¡AVISO DE SEGURIDAD!</translation>
    </message>
    <message>
        <source>Database migration in progress</source>
        <comment>Migration in progress</comment>
        <translation>Migración de la base de datos en curso</translation>
    </message>
    <message>
        <source>Database migration done</source>
        <comment>Migration done title</comment>
        <translation>Migración de la base de datos terminada</translation>
    </message>
    <message>
        <source>Database migration failed with error</source>
        <comment>Migration failed with error</comment>
        <translation>La migración de la base de datos falló con el error</translation>
    </message>
    <message>
        <source>With this version "%1" the data structure has changed.
 The data has been converted. Please update your %2 configuration tool</source>
        <comment>Migration hint message to update configuration tool (on panel only)</comment>
        <translation>Con esta versión "%1" la estructura de datos ha cambiado.
 Los datos se han convertido. Actualice su herramienta de configuración de %2</translation>
    </message>
    <message>
        <source>Enter your PIN code</source>
        <comment>main_Loading: PIN code input title</comment>
        <translation>Introduzca su código PIN</translation>
    </message>
    <message>
        <source>Too many wrong codes. Try again in %1 s.</source>
        <comment>main_Loading: PIN input locked after wrong codes</comment>
        <translation>Demasiados códigos incorrectos. Vuelva a intentarlo en %1 s.</translation>
    </message>
    <message>
        <source>Sofware Update</source>
        <comment>Title of Update Disclaimer</comment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Please carry out a software update before using the device for the first time to be able to use all functions of the device.</source>
        <comment>Message of UpdateDisclaimer</comment>
        <translation>Realice una actualización de software antes de usar el dispositivo por primera vez para poder utilizar todas sus funciones.</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>switch label Update Disclaimer</comment>
        <translation>Volver a mostrar el aviso de actualización de software</translation>
    </message>
</context>
<context>
    <name>main_runtime</name>
    <message>
        <source>CONNECTION STATUS</source>
        <comment> Connection icon status explanation popup</comment>
        <translation>ESTADO DE LA CONEXIÓN</translation>
    </message>
</context>
<context>
    <name>NotificationCenter</name>
    <message>
        <source>NOTIFICATIONS</source>
        <comment>Notification center title</comment>
        <translation>NOTIFICACIONES</translation>
    </message>
    <message>
        <source>No notifications to show.</source>
        <comment>Notification center: empty list</comment>
        <translation>No hay notificaciones que mostrar.</translation>
    </message>
    <message>
        <source>System</source>
        <comment></comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>User</source>
        <comment></comment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Error</source>
        <comment></comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment></comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Info</source>
        <comment></comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Information</source>
        <comment></comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Unread</source>
        <comment></comment>
        <translation>No leídas</translation>
    </message>
    <message>
        <source>Read</source>
        <comment></comment>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <comment> Notification Center: mark all notifications as read</comment>
        <translation>Marcar todas como leídas</translation>
    </message>
    <message>
        <source>Delete all</source>
        <comment> Notification Center: delete all notifications</comment>
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>No notifications to display...</source>
        <comment>The message to show, when the notifications list is empty.</comment>
        <translation>No hay notificaciones que mostrar...</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <comment>Notification Center: delete all notifications, question</comment>
        <translation>¿Eliminar todas las notificaciones?</translation>
    </message>
    <message>
        <source>The system and user notifications are removed for every user.</source>
        <comment>Notification Center: delete all notifications, description</comment>
        <translation>Se eliminan las notificaciones del sistema y de usuario para todos los usuarios.</translation>
    </message>
</context>
<context>
    <name>main_pref</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Main: Admin mode main settings page title</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>NEXT</source>
        <comment>Preference menu navigation bar tool button next text</comment>
        <translation>SIGUIENTE</translation>
    </message>
</context>
<context>
    <name>PageStrip</name>
    <message>
        <source>Plugins</source>
        <comment>main gui plugins page title</comment>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>main gui home page title</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Max. amount of allowed elements reached!</source>
        <comment>Build pages: max. element count limit reached</comment>
        <translation>¡Se ha alcanzado el número máximo de elementos permitidos!</translation>
    </message>
    <message>
        <source>Only first %1 elements will be considered</source>
        <comment>Build pages: max. element count limit reached description</comment>
        <translation>Solo se tendrán en cuenta los primeros %1 elementos</translation>
    </message>
</context>
<context>
    <name>PairMan</name>
    <message>
        <source>The user %1 could not be removed.</source>
        <comment></comment>
        <translation>No se pudo eliminar el usuario %1.</translation>
    </message>
    <message>
        <source>The address "%1" is neither an IP address nor a host name.</source>
        <comment>Pairing: the panel address is not usable</comment>
        <translation>La dirección "%1" no es ni una dirección IP ni un nombre de host.</translation>
    </message>
    <message>
        <source>No pairing code was entered.</source>
        <comment>Pairing: empty pairing code</comment>
        <translation>No se ha introducido ningún código de emparejamiento.</translation>
    </message>
    <message>
        <source>Deletion failed</source>
        <comment></comment>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>The panel did not answer in time.</source>
        <comment>Pairing: no answer to the pairing code</comment>
        <translation>El panel no ha respondido a tiempo.</translation>
    </message>
    <message>
        <source>The panel's pairing answer is incomplete.</source>
        <comment>Pairing: answer incomplete</comment>
        <translation>La respuesta de emparejamiento del panel está incompleta.</translation>
    </message>
</context>
<context>
    <name>StripEditing</name>
    <message>
        <source>copy</source>
        <comment>Copy string for copying elements</comment>
        <translation>copia</translation>
    </message>
    <message>
        <source>Max. amount (%1) of allowed elements reached!</source>
        <comment>Copy room: max. element count limit reached</comment>
        <translation>¡Se ha alcanzado la cantidad máxima (%1) de elementos permitidos!</translation>
    </message>
    <message>
        <source>Only first %1 elements copied</source>
        <comment>Copy room: max. element count limit reached description</comment>
        <translation>Solo se copiaron los primeros %1 elementos</translation>
    </message>
    <message>
        <source>Max. amount of %1 favorites already reached!</source>
        <comment>Add favorites: count limit reached</comment>
        <translation>¡Ya se ha alcanzado la cantidad máxima de %1 favoritos!</translation>
    </message>
    <message>
        <source>New favorites can't be added until existing favorites are removed from favorites page</source>
        <comment>Add favorites: count limit reached description</comment>
        <translation>No se pueden añadir nuevos favoritos hasta que se quiten favoritos existentes de la página de favoritos</translation>
    </message>
</context>
<context>
    <name>Rendering_Dimmer_Detail</name>
    <message>
        <source>off</source>
        <comment>Dimmer detail view: slider label at the minimum</comment>
        <translation>apagado</translation>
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
        <translation>abierto</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>Shutter detail view: slider label at the maximum position</comment>
        <translation>cerrado</translation>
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
        <translation>Asigne un botón</translation>
    </message>
    <message>
        <source>ASSIGNED (%1)</source>
        <comment>Sequence detail view: number of the assigned sequence button</comment>
        <translation>ASIGNADO (%1)</translation>
    </message>
    <message>
        <source>Assignment already in process!</source>
        <comment>Sequence detail view: another sequence button assignment runs, title</comment>
        <translation>¡Ya hay una asignación en curso!</translation>
    </message>
    <message>
        <source>Abort already running assignment now?</source>
        <comment>Sequence detail view: another sequence button assignment runs, question</comment>
        <translation>¿Cancelar ahora la asignación en curso?</translation>
    </message>
    <message>
        <source>Do you really want to delete the sequence button assignment?</source>
        <comment>Sequence detail view: delete the sequence button assignment, question</comment>
        <translation>¿Realmente desea eliminar la asignación del botón de secuencia?</translation>
    </message>
    <message>
        <source>PRESS BUTTON NOW</source>
        <comment>Sequence detail view: sequence button while waiting for the panel button</comment>
        <translation>PULSE EL BOTÓN AHORA</translation>
    </message>
    <message>
        <source>SEQUENCE
BUTTON</source>
        <comment>Sequence detail view: sequence button label</comment>
        <translation>BOTÓN DE
SECUENCIA</translation>
    </message>
</context>
<context>
    <name>Rendering_Rgb_Detail</name>
    <message>
        <source>off</source>
        <comment>RGB detail view: slider label at the minimum</comment>
        <translation>apagado</translation>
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
        <translation>posición</translation>
    </message>
    <message>
        <source>inclination</source>
        <comment>Venetian blind detail view: label of the lamellae group</comment>
        <translation>inclinación</translation>
    </message>
    <message>
        <source>open</source>
        <comment>Venetian blind detail view: slider label at the minimum</comment>
        <translation>abierto</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>Venetian blind detail view: slider label at the maximum</comment>
        <translation>cerrado</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_Detail</name>
    <message>
        <source>cold</source>
        <comment>Thermostat detail view: setpoint slider label at the minimum</comment>
        <translation>frío</translation>
    </message>
    <message>
        <source>hot</source>
        <comment>Thermostat detail view: setpoint slider label at the maximum</comment>
        <translation>caliente</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailModeSelection</name>
    <message>
        <source>Operation mode</source>
        <comment>Thermostat operation-mode selection: view title</comment>
        <translation>Modo de funcionamiento</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailFanModeSelection</name>
    <message>
        <source>Fan mode</source>
        <comment>Thermostat fan-mode selection: view title</comment>
        <translation>Modo del ventilador</translation>
    </message>
</context>
<context>
    <name>Rendering_Thermostat_DetailSumWinSelection</name>
    <message>
        <source>Heating / Cooling</source>
        <comment>Thermostat season selection: view title</comment>
        <translation>Calefacción / Refrigeración</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <comment>Thermostat season selection: switch every thermostat of the project</comment>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Apply only to this one</source>
        <comment>Thermostat season selection: switch only this thermostat</comment>
        <translation>Aplicar solo a este</translation>
    </message>
</context>
<context>
    <name>ConvTerminal</name>
    <message>
        <source>Failed to open file "%1"</source>
        <comment>Terminal import error: failed to open file</comment>
        <translation>No se pudo abrir el archivo "%1"</translation>
    </message>
    <message>
        <source>File not found "%1"</source>
        <comment>Terminal import error: file not found</comment>
        <translation>Archivo "%1" no encontrado</translation>
    </message>
    <message>
        <source>Terminal import not supported</source>
        <comment>Terminal import error: import not supported</comment>
        <translation>La importación de terminal no es compatible</translation>
    </message>
    <message>
        <source>Terminal import failed! Converted data is empty</source>
        <comment>Terminal import error: import failed due to empty converted data</comment>
        <translation>¡La importación de terminal ha fallado! Los datos convertidos están vacíos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>Terminal import error: unknown error</comment>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Project selection</source>
        <comment>Terminal import progress: Select target project to import</comment>
        <translation>Selección de proyecto</translation>
    </message>
    <message>
        <source>Floor selection</source>
        <comment>Terminal import progress: Select floors to import</comment>
        <translation>Selección de plantas</translation>
    </message>
    <message>
        <source>Processing data</source>
        <comment>Terminal import progress: processing data</comment>
        <translation>Procesando datos</translation>
    </message>
    <message>
        <source>Terminal import done, please configure the created KNX driver.</source>
        <comment>Terminal import progress: import done, configure knx driver hint</comment>
        <translation>Importación de terminal completada, configure el controlador KNX creado.</translation>
    </message>
</context>
<context>
    <name>EtsImport</name>
    <message>
        <source>File not found!</source>
        <comment>Ets import: File not found message</comment>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment>Ets import: File not found description</comment>
        <translation>Seleccione un archivo de exportación OPC válido exportado desde ETS (*.esf)</translation>
    </message>
    <message>
        <source>Invalid driver!</source>
        <comment>ETS Import. Aborting due invalid driver message</comment>
        <translation>¡Controlador no válido!</translation>
    </message>
    <message>
        <source>Can't process ETS import due invalid driver selected. Please correct and retry.</source>
        <comment>ETS Import. Aborting due invalid driver description</comment>
        <translation>No se puede realizar la importación ETS porque el controlador seleccionado no es válido. Corríjalo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>File cannot be read!</source>
        <comment>Ets import: File not readable message</comment>
        <translation>¡No se puede leer el archivo!</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <comment>Ets import: File not readable description</comment>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <comment>Ets import: File not readable, a folder</comment>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>Line %1: fewer than five fields</source>
        <comment>Ets import: skipped line, too few fields</comment>
        <translation>Línea %1: menos de cinco campos</translation>
    </message>
    <message>
        <source>Line %1: "%2" is no valid group address</source>
        <comment>Ets import: skipped line, invalid address</comment>
        <translation>Línea %1: «%2» no es una dirección de grupo válida</translation>
    </message>
    <message>
        <source>Line %1: the data type "%2" has no size this program supports</source>
        <comment>Ets import: skipped line, unknown size</comment>
        <translation>Línea %1: el tipo de datos «%2» no tiene un tamaño compatible con este programa</translation>
    </message>
</context>
<context>
    <name>AstroTask</name>
    <message>
        <source>sunrise</source>
        <comment></comment>
        <translation>amanecer</translation>
    </message>
    <message>
        <source>sunset</source>
        <comment></comment>
        <translation>atardecer</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>every</source>
        <comment></comment>
        <translation>cada</translation>
    </message>
    <message>
        <source>of every month</source>
        <comment></comment>
        <translation>de cada mes</translation>
    </message>
    <message>
        <source>day of every month</source>
        <comment></comment>
        <translation>día de cada mes</translation>
    </message>
    <message>
        <source>of</source>
        <comment></comment>
        <translation>de</translation>
    </message>
    <message>
        <source>once</source>
        <comment></comment>
        <translation>una vez</translation>
    </message>
    <message>
        <source>daily</source>
        <comment></comment>
        <translation>a diario</translation>
    </message>
    <message>
        <source>MO</source>
        <comment>Weekday abbreviation</comment>
        <translation>LU</translation>
    </message>
    <message>
        <source>TU</source>
        <comment>Weekday abbreviation</comment>
        <translation>MA</translation>
    </message>
    <message>
        <source>WE</source>
        <comment>Weekday abbreviation</comment>
        <translation>MI</translation>
    </message>
    <message>
        <source>TH</source>
        <comment>Weekday abbreviation</comment>
        <translation>JU</translation>
    </message>
    <message>
        <source>FR</source>
        <comment>Weekday abbreviation</comment>
        <translation>VI</translation>
    </message>
    <message>
        <source>SA</source>
        <comment>Weekday abbreviation</comment>
        <translation>SA</translation>
    </message>
    <message>
        <source>SU</source>
        <comment>Weekday abbreviation</comment>
        <translation>DO</translation>
    </message>
    <message>
        <source>January</source>
        <comment>Month name</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>Month name</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>Month name</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>Month name</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>Month name</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>Month name</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>Month name</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>Month name</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>Month name</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>Month name</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>Month name</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>Month name</comment>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import</name>
    <message>
        <source>Choose driver</source>
        <comment></comment>
        <translation>Elegir controlador</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment></comment>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>File selection required!</source>
        <comment></comment>
        <translation>¡Es necesario seleccionar un archivo!</translation>
    </message>
    <message>
        <source>Please select a valid OPC-Export file exported from ETS (*.esf)</source>
        <comment></comment>
        <translation>Seleccione un archivo de exportación OPC válido exportado desde ETS (*.esf)</translation>
    </message>
    <message>
        <source>Driver required!</source>
        <comment></comment>
        <translation>¡Se requiere un controlador!</translation>
    </message>
    <message>
        <source>Please select a valid KNX driver</source>
        <comment></comment>
        <translation>Seleccione un controlador KNX válido</translation>
    </message>
    <message>
        <source>Import file not found!</source>
        <comment></comment>
        <translation>¡No se encontró el archivo de importación!</translation>
    </message>
    <message>
        <source>Selected import file not found, please select a valid import file</source>
        <comment></comment>
        <translation>No se encontró el archivo de importación seleccionado; seleccione un archivo de importación válido</translation>
    </message>
    <message>
        <source>ETS Import</source>
        <comment></comment>
        <translation>Importación ETS</translation>
    </message>
    <message>
        <source>Select ETS OPC-Export file</source>
        <comment></comment>
        <translation>Seleccionar archivo de exportación OPC de ETS</translation>
    </message>
    <message>
        <source>KNX driver</source>
        <comment></comment>
        <translation>Controlador KNX</translation>
    </message>
    <message>
        <source>KNX driver to apply</source>
        <comment></comment>
        <translation>Controlador KNX que se aplicará</translation>
    </message>
    <message>
        <source>Options</source>
        <comment></comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Import options</source>
        <comment></comment>
        <translation>Opciones de importación</translation>
    </message>
    <message>
        <source>Import rules</source>
        <comment></comment>
        <translation>Reglas de importación</translation>
    </message>
    <message>
        <source>Setup import automtism</source>
        <comment></comment>
        <translation>Configurar la automatización de la importación</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_Opt</name>
    <message>
        <source>Delete existing</source>
        <comment></comment>
        <translation>Eliminar existentes</translation>
    </message>
    <message>
        <source>Delete all existing datapoints</source>
        <comment></comment>
        <translation>Eliminar todos los puntos de datos existentes</translation>
    </message>
    <message>
        <source>Append new</source>
        <comment></comment>
        <translation>Añadir nuevos</translation>
    </message>
    <message>
        <source>Append new datapoints</source>
        <comment></comment>
        <translation>Añadir puntos de datos nuevos</translation>
    </message>
    <message>
        <source>Update existing</source>
        <comment></comment>
        <translation>Actualizar existentes</translation>
    </message>
    <message>
        <source>Update existing datapoints</source>
        <comment></comment>
        <translation>Actualizar los puntos de datos existentes</translation>
    </message>
    <message>
        <source>Remove missing</source>
        <comment></comment>
        <translation>Quitar ausentes</translation>
    </message>
    <message>
        <source>Remove existing datapoints missing in import file</source>
        <comment></comment>
        <translation>Quitar los puntos de datos existentes que faltan en el archivo de importación</translation>
    </message>
    <message>
        <source>Apply import rules</source>
        <comment></comment>
        <translation>Aplicar reglas de importación</translation>
    </message>
    <message>
        <source>Enable/Disable import rules</source>
        <comment></comment>
        <translation>Activar/desactivar reglas de importación</translation>
    </message>
    <message>
        <source>Options</source>
        <comment></comment>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_S1</name>
    <message>
        <source>Tasks</source>
        <comment></comment>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Finalize</source>
        <comment></comment>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>processing</source>
        <comment></comment>
        <translation>procesando</translation>
    </message>
    <message>
        <source>Do you really want to abort?</source>
        <comment></comment>
        <translation>¿Realmente desea cancelar?</translation>
    </message>
    <message>
        <source>Finalizing timed out!</source>
        <comment></comment>
        <translation>¡Se agotó el tiempo al finalizar!</translation>
    </message>
    <message>
        <source>Finalizing import timed out, please retry</source>
        <comment></comment>
        <translation>Se agotó el tiempo al finalizar la importación; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Skipped lines: %1</source>
        <comment></comment>
        <translation>Líneas omitidas: %1</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoint_Ets_Import_S2</name>
    <message>
        <source>Choose datapoint type</source>
        <comment></comment>
        <translation>Elegir tipo de punto de datos</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_ClientMan</name>
    <message>
        <source>Clients</source>
        <comment>PrefStack_Config_ClientMan: Client management title</comment>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_ClientMan: Client enabled label</comment>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_ClientMan: Client disabled label</comment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Delete client?</source>
        <comment>PrefStack_Config_ClientMan: Delete client confirmation title</comment>
        <translation>¿Eliminar cliente?</translation>
    </message>
    <message>
        <source>The client "%1" loses its access to the installation.</source>
        <comment>PrefStack_Config_ClientMan: Delete client confirmation description</comment>
        <translation>El cliente «%1» pierde su acceso a la instalación.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_ClientMan_Detail</name>
    <message>
        <source>Add client</source>
        <comment>PrefStack_Config_ClientMan_Detail: Add new client title</comment>
        <translation>Añadir cliente</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name required msg title</comment>
        <translation>¡Nombre obligatorio!</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name required msg description</comment>
        <translation>Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>Pairing failed!</source>
        <comment>Pairing failed title</comment>
        <translation>¡Emparejamiento fallido!</translation>
    </message>
    <message>
        <source>Code confirmation timeout reached</source>
        <comment>Pairing failed: timeout reached</comment>
        <translation>Se agotó el tiempo para confirmar el código</translation>
    </message>
    <message>
        <source>Request pairing code failed</source>
        <comment>Pairing failed: request pairing code failed</comment>
        <translation>No se pudo solicitar el código de emparejamiento</translation>
    </message>
    <message>
        <source>Wrong code entered %1 times; max %1 tries allowed</source>
        <comment>Pairing failed: wrong code entered too often</comment>
        <translation>Código incorrecto introducido %1 veces; se permiten como máximo %1 intentos</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <comment>Pairing failed: unknown error</comment>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Please retry</source>
        <comment>Pairing failed: generic failure, retry</comment>
        <translation>Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Pairing Success!</source>
        <comment>Pairing success title</comment>
        <translation>¡Emparejamiento correcto!</translation>
    </message>
    <message>
        <source>Succesfully paired: </source>
        <comment>Pairing success description</comment>
        <translation>Emparejado correctamente: </translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter client name</source>
        <comment>PrefStack_Config_ClientMan_Detail: Client name placeholder</comment>
        <translation>Introduzca el nombre del cliente</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_ClientMan_Detail: Enable client title</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable access for this client</source>
        <comment>PrefStack_Config_ClientMan_Detail: Enable client description</comment>
        <translation>Activar el acceso para este cliente</translation>
    </message>
    <message>
        <source>Pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Valid pairing code title</comment>
        <translation>Código de emparejamiento</translation>
    </message>
    <message>
        <source>Generate pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Generate pairing code title</comment>
        <translation>Generar código de emparejamiento</translation>
    </message>
    <message>
        <source>Enter this code on the target device</source>
        <comment>PrefStack_Config_ClientMan_Detail: Valid pairing code description title</comment>
        <translation>Introduzca este código en el dispositivo de destino</translation>
    </message>
    <message>
        <source>Click to generate pairing code</source>
        <comment>PrefStack_Config_ClientMan_Detail: Generate pairing code description title</comment>
        <translation>Pulse para generar un código de emparejamiento</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Cloud</name>
    <message>
        <source>Cloud</source>
        <comment>PrefStack_Config_Cloud: Cloud sub menu title</comment>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>PrefStack_Config_Cloud: Go to login config</comment>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Manage cloud crendentials</source>
        <comment>PrefStack_Config_Device_Cloud: Go to login config sub title</comment>
        <translation>Gestionar las credenciales de la nube</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Cloud_Login</name>
    <message>
        <source>Cloud Login Success</source>
        <comment>Dialog title when successful</comment>
        <translation>Inicio de sesión en la nube correcto</translation>
    </message>
    <message>
        <source>You are now all set up to use your device with the cloud!</source>
        <comment>Dialog description when successful</comment>
        <translation>¡Su dispositivo ya está listo para usar la nube!</translation>
    </message>
    <message>
        <source>Cloud Login Error</source>
        <comment>Dialog title when erroneous</comment>
        <translation>Error al iniciar sesión en la nube</translation>
    </message>
    <message>
        <source>Invalid credentials</source>
        <comment>Dialog description if invalid credentials provided</comment>
        <translation>Credenciales no válidas</translation>
    </message>
    <message>
        <source>There was an error requesting your cloud token</source>
        <comment>Dialog description if invalid token information retrieved</comment>
        <translation>Se produjo un error al solicitar su token de la nube</translation>
    </message>
    <message>
        <source>There was an error while sending your login request</source>
        <comment>Dialog description for an unknown error</comment>
        <translation>Se produjo un error al enviar su solicitud de inicio de sesión</translation>
    </message>
    <message>
        <source>Missing username/email</source>
        <comment>Dialog title if username is missing</comment>
        <translation>Falta el usuario/correo electrónico</translation>
    </message>
    <message>
        <source>Please provide a username or email</source>
        <comment>Dialog description if username is missing</comment>
        <translation>Indique un usuario o un correo electrónico</translation>
    </message>
    <message>
        <source>Missing password</source>
        <comment>Dialog title if password is missing</comment>
        <translation>Falta la contraseña</translation>
    </message>
    <message>
        <source>Please provide a password</source>
        <comment>Dialog description if password is missing</comment>
        <translation>Indique una contraseña</translation>
    </message>
    <message>
        <source>Missing device identification</source>
        <comment>Dialog text to show when installation description empty</comment>
        <translation>Falta la identificación del dispositivo</translation>
    </message>
    <message>
        <source>Please enter a device identification</source>
        <comment>Dialog description to show when installation description empty</comment>
        <translation>Introduzca una identificación del dispositivo</translation>
    </message>
    <message>
        <source>Cloud already initialized</source>
        <comment>Dialog text to show when Cloud token already exists</comment>
        <translation>La nube ya está configurada</translation>
    </message>
    <message>
        <source>Initialize Cloud connection again?</source>
        <comment>Dialog description to show when Cloud token already exists</comment>
        <translation>¿Volver a configurar la conexión con la nube?</translation>
    </message>
    <message>
        <source>Cloud Login</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud Login config menu title</comment>
        <translation>Inicio de sesión en la nube</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>PrefStack_Config_Cloud_Login: Enable cloud services</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Enable cloud services</source>
        <comment>PrefStack_Config_Device_Notifications: Enable cloud services subtitle</comment>
        <translation>Activar los servicios en la nube</translation>
    </message>
    <message>
        <source>Username/email</source>
        <comment>PrefStack_Config_Cloud_Login: Username title</comment>
        <translation>Usuario/correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <comment>PrefStack_Config_Cloud_Login: Password title</comment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Installation ID</source>
        <comment>PrefStack_Config_Cloud_Login: Installation ID</comment>
        <translation>ID de la instalación</translation>
    </message>
    <message>
        <source>Device identification</source>
        <comment>PrefStack_Config_Cloud_Login: Installation Description</comment>
        <translation>Identificación del dispositivo</translation>
    </message>
    <message>
        <source>&lt;html&gt;If you aren't registered yet, please register your account via &lt;a href="%1"&gt;%1&lt;/a&gt;&lt;/html&gt;</source>
        <comment>Text information, so the user can register a cloud account.</comment>
        <translation>&lt;html&gt;Si aún no está registrado, registre su cuenta en &lt;a href="%1"&gt;%1&lt;/a&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud status connecting</comment>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>You are connected!</source>
        <comment>PrefStack_Config_Cloud_Login: Cloud status connected</comment>
        <translation>¡Está conectado!</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Devices_Pairing_Scan</name>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Config_Device_Detail_Pairing_scan: pairing scan devices list title</comment>
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>Scenario_Overview</name>
    <message>
        <source>Sequences</source>
        <comment>The header for Scenario_Overview</comment>
        <translation>Secuencias</translation>
    </message>
    <message>
        <source>Are you sure you want delete the sequence?</source>
        <comment>The message to show if the user wants to delete a sequence</comment>
        <translation>¿Seguro que desea eliminar la secuencia?</translation>
    </message>
    <message>
        <source>Max. allowed element count reached: %1</source>
        <comment>Message to show for too max. element count reached, when trying to create new sequence</comment>
        <translation>Se ha alcanzado el número máximo de elementos permitido: %1</translation>
    </message>
</context>
<context>
    <name>Scenario_ActionList</name>
    <message>
        <source>Sequence</source>
        <comment>The header for Scenario_ActionList page</comment>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the sequence</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New sequence</source>
        <comment>The placeholder name for a new sequence</comment>
        <translation>Nueva secuencia</translation>
    </message>
    <message>
        <source>Please enter a name for the sequence.</source>
        <comment>The Message to show when the user forgot to enter the name for a sequence</comment>
        <translation>Introduzca un nombre para la secuencia.</translation>
    </message>
    <message>
        <source>Please add at lest one action.</source>
        <comment>The Message to show when the user forgot to add at least one action to a sequence</comment>
        <translation>Añada al menos una acción.</translation>
    </message>
    <message>
        <source>Too many elements in the project (max %1)</source>
        <comment>Message to show when the project holds the most elements it may</comment>
        <translation>Demasiados elementos en el proyecto (máx. %1)</translation>
    </message>
    <message>
        <source>The panel did not confirm the sequence. Please check the connection and save again.</source>
        <comment>Message to show when the core did not confirm a new sequence</comment>
        <translation>El panel no ha confirmado la secuencia. Compruebe la conexión y vuelva a guardar.</translation>
    </message>
    <message>
        <source>delay</source>
        <comment>Delay in seconds</comment>
        <translation>Retardo</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation</name>
    <message>
        <source>Presence simulation</source>
        <comment>Rendering_PresenceSimulation: Rendering name</comment>
        <translation>Simulación de presencia</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_Detail</name>
    <message>
        <source>Presence simulation</source>
        <comment>Rendering_PresenceSimulation_Detail: Rendering name</comment>
        <translation>Simulación de presencia</translation>
    </message>
    <message>
        <source>Last</source>
        <comment>Rendering_PresenceSimulation_Detail: last action label</comment>
        <translation>Última</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Rendering_PresenceSimulation_Detail: next action label</comment>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettings</name>
    <message>
        <source>Presence simulation settings</source>
        <comment>Rendering_PresenceSimulation_DetailSettings: Settings title</comment>
        <translation>Ajustes de la simulación de presencia</translation>
    </message>
    <message>
        <source>Record</source>
        <comment>Rendering_PResenceSimulation_DetailSettings: Record title</comment>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Playback</source>
        <comment>Rendering_PResenceSimulation_DetailSettings: Playback title</comment>
        <translation>Reproducción</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsData</name>
    <message>
        <source>Presence simulation record</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Record title</comment>
        <translation>Grabación de la simulación de presencia</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Week</comment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Do you really want to delete action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete action</comment>
        <translation>¿Realmente desea eliminar la acción</translation>
    </message>
    <message>
        <source>Do you really want to delete hour</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete hour</comment>
        <translation>¿Realmente desea eliminar la hora</translation>
    </message>
    <message>
        <source>Do you really want to delete day</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete day</comment>
        <translation>¿Realmente desea eliminar el día</translation>
    </message>
    <message>
        <source>If you delete a time section, the presence simulation engine will try to execute actions of another matching time section!</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete warning</comment>
        <translation>Si elimina una franja horaria, la simulación de presencia intentará ejecutar las acciones de otra franja horaria coincidente.</translation>
    </message>
    <message>
        <source>Do you really want to delete all recorded data?</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsData: Delete all data</comment>
        <translation>¿Realmente desea eliminar todos los datos grabados?</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsEdit</name>
    <message>
        <source>Edit action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title</comment>
        <translation>Editar acción</translation>
    </message>
    <message>
        <source>Add action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Edit action title</comment>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Day</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Day title</comment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Time title</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Action title</comment>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsEdit: Invalid value title</comment>
        <translation>¡Valor no válido!</translation>
    </message>
</context>
<context>
    <name>Rendering_PresenceSimulation_DetailSettingsElements</name>
    <message>
        <source>Presence simulation playback</source>
        <comment>Rendering_PresenceSimulation_DetailSettingsElements: Playback title</comment>
        <translation>Reproducción de la simulación de presencia</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_PresSim</name>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_PresSim: Presence simulation title</comment>
        <translation>Simulación de presencia</translation>
    </message>
    <message>
        <source>Enable presence simulation</source>
        <comment>PrefStack_Config_PresSim: enable presence simulation title</comment>
        <translation>Activar la simulación de presencia</translation>
    </message>
    <message>
        <source>When presence simulation configuration is changed or according datapoints are changed externally,the presence simulation recorded data may become inconsistent and lead to unpredictable situations when switching to playback mode: the playback of the inconsistent data may trigger changed datapoints which were not meant to be triggered by the presence simulation.

Therefore it is highly recommended to delete all recorded data after every change which might affect the presence simulation record or playback!</source>
        <comment>PrefStack_Config_PresSim: Manage recorded data warning title</comment>
        <translation>Si se cambia la configuración de la simulación de presencia o se modifican externamente los puntos de datos correspondientes, los datos grabados de la simulación de presencia pueden volverse incoherentes y provocar situaciones imprevisibles al pasar al modo de reproducción: la reproducción de datos incoherentes puede activar puntos de datos modificados que no debían ser activados por la simulación de presencia.

Por ello se recomienda encarecidamente eliminar todos los datos grabados después de cada cambio que pueda afectar a la grabación o la reproducción de la simulación de presencia.</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_Overview</name>
    <message>
        <source>Time Schedule: Overview</source>
        <comment>The header for TimeSchedule_Overview</comment>
        <translation>Programación horaria: resumen</translation>
    </message>
    <message>
        <source>Are you sure you want delete the schedule?</source>
        <comment>The message to show if the user wants to delete a schedule</comment>
        <translation>¿Seguro que desea eliminar la programación?</translation>
    </message>
    <message>
        <source>Too many schedules (max %1)</source>
        <comment>The message to show for too many schedules per element</comment>
        <translation>Demasiadas programaciones (máx. %1)</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList</name>
    <message>
        <source>Time Schedule: Task List</source>
        <comment>The header for TimeSchedule_TaskList</comment>
        <translation>Programación horaria: tareas</translation>
    </message>
    <message>
        <source>Please enter a name for the schedule.</source>
        <comment>The message to show when the user forgot to enter a name for a schedule</comment>
        <translation>Introduzca un nombre para la programación.</translation>
    </message>
    <message>
        <source>Please add at least one task to the schedule.</source>
        <comment>The message to show when the user forgot to add at least one task to a new schedule</comment>
        <translation>Añada al menos una tarea a la programación.</translation>
    </message>
    <message>
        <source>Too many tasks (max %1 per schedule)</source>
        <comment>The mssage to show when the schedule limit per element is reached</comment>
        <translation>Demasiadas tareas (máx. %1 por programación)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name label for a schedule</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New schedule</source>
        <comment>The placeholder for a new schedule</comment>
        <translation>Nueva programación</translation>
    </message>
    <message>
        <source>Valid</source>
        <comment>Validity range label</comment>
        <translation>Válido</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_ActionList</name>
    <message>
        <source>Time Schedule: Action List</source>
        <comment>The Header for the TimeSchedule_ActionList page</comment>
        <translation>Programación horaria: acciones</translation>
    </message>
    <message>
        <source>Action required!</source>
        <comment>TimeSchedule_ActionList: Action required title</comment>
        <translation>¡Se requiere una acción!</translation>
    </message>
    <message>
        <source>Task without action cannot be saved, please add at least one action</source>
        <comment>TimeSchedule_ActionList: Action required description</comment>
        <translation>Una tarea sin acción no se puede guardar; añada al menos una acción</translation>
    </message>
    <message>
        <source>Not all Actions are correctly set</source>
        <comment>Message to show, when an action is not correctly configured.</comment>
        <translation>No todas las acciones están configuradas correctamente</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList_Detail</name>
    <message>
        <source>Time Schedule: Task List Detail</source>
        <comment>The Header for the TimeSchedule_TaskList_Detail page</comment>
        <translation>Programación horaria: tarea</translation>
    </message>
    <message>
        <source>Action list</source>
        <comment>TimeSchedule_TaskList_Detail: Next button description</comment>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>To be performed</source>
        <comment>Cron Task recurrence: daily, weekly, ...</comment>
        <translation>A ejecutar</translation>
    </message>
    <message>
        <source>daily</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection daily</comment>
        <translation>diario</translation>
    </message>
    <message>
        <source>weekly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection weekly</comment>
        <translation>semanal</translation>
    </message>
    <message>
        <source>monthly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection monthly</comment>
        <translation>mensual</translation>
    </message>
    <message>
        <source>yearly</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection yearly</comment>
        <translation>anual</translation>
    </message>
    <message>
        <source>once</source>
        <comment>TimeSchedule_TaskList_Detail: Trigger selection once</comment>
        <translation>una vez</translation>
    </message>
    <message>
        <source>day</source>
        <comment>TimeSchedule_TaskList_Detail: Monthly selection label for calendar day</comment>
        <translation>día</translation>
    </message>
    <message>
        <source>weekday</source>
        <comment>TimeSchedule_TaskList_Detail: Monthly selection label for x.weekday of the month</comment>
        <translation>día de la semana</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Monthly CRON recurrence</comment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>of every month.</source>
        <comment>Monthly CRON recurrence</comment>
        <translation>de cada mes.</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>Weekday name</comment>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>Weekday name</comment>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>Weekday name</comment>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>Weekday name</comment>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>Weekday name</comment>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>Weekday name</comment>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>Weekday name</comment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Every</source>
        <comment>Yearly CRON recurrence</comment>
        <translation>Cada</translation>
    </message>
    <message>
        <source>of every year</source>
        <comment>Yearly CRON recurrence</comment>
        <translation>de cada año</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>One time CRON recurrence</comment>
        <translation>Una vez el</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <comment>TimeSchedule_TaskList_Detail: label of the weekday choice of a weekly task</comment>
        <translation>Días de la semana</translation>
    </message>
</context>
<context>
    <name>TimeSchedule_TaskList_Detail_Chooser</name>
    <message>
        <source>Time</source>
        <comment>Time label (clock, sunrise, sunset)</comment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>clock</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type clock</comment>
        <translation>hora</translation>
    </message>
    <message>
        <source>sunrise</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type sunrise</comment>
        <translation>amanecer</translation>
    </message>
    <message>
        <source>sunset</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: Type sunset</comment>
        <translation>atardecer</translation>
    </message>
    <message>
        <source>hr</source>
        <comment>TimeSchedule_TaskList_Detail_Chooser: astroclock offset hours unit</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver</name>
    <message>
        <source>Drivers</source>
        <comment>PrefStack_Config_Driver: Driver config menu title</comment>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>KNX</source>
        <comment>PrefStack_Config_DRIVER: KNX driver title</comment>
        <translation>KNX</translation>
    </message>
    <message>
        <source>KNX driver configuration</source>
        <comment>PrefStack_Config_DRIVER: KNX driver subtitle</comment>
        <translation>Configuración del controlador KNX</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_List</name>
    <message>
        <source>Drivers KNX</source>
        <comment>PrefStack_Config_Driver: Drivers KNX list header title</comment>
        <translation>Controladores KNX</translation>
    </message>
    <message>
        <source>Drivers KNX</source>
        <comment>PrefStack_Config_Driver: Drivers BAOS list header title</comment>
        <translation>Controladores KNX</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_Driver: Driver enabled subtitle</comment>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_Driver: Driver disabled subtitle</comment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <comment>PrefStack_Config_Driver: Delete driver prompt message</comment>
        <translation>¡ATENCIÓN!</translation>
    </message>
    <message>
        <source>Deleting the driver will erease its reference from all datapoints.
Do you really want to delete the driver?</source>
        <comment>PrefStack_Config_Driver: Delete driver prompt description</comment>
        <translation>Al eliminar el controlador se borrará su referencia de todos los puntos de datos.
¿Desea realmente eliminar el controlador?</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Info</name>
    <message>
        <source>Driver KNX status</source>
        <comment>PrefStack_Config_Driver: Drivers KNX info header title</comment>
        <translation>Estado del controlador KNX</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_Driver_Info: Driver enabled status title</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <comment>PrefStack_Config_Driver_Info: Driver enabled status</comment>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <comment>PrefStack_Config_Driver_Info: Driver disabled status</comment>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>PrefStack_Config_Driver_Info: Driver address title</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Connection port</source>
        <comment>PrefStack_Config_Driver_Info: Driver connection port status "accessPortClose" title</comment>
        <translation>Puerto de conexión</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>PrefStack_Config_Driver_Info: Driver connection status "accessPortTeminate" title</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>PrefStack_Config_Driver_Info: Driver error status "accessPortError" title</comment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bus</source>
        <comment>PrefStack_Config_Driver_Info: Driver bus connection status "busDisconnected" title</comment>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Interface ID</source>
        <comment>PrefStack_Config_Driver_Info: Driver interface Id status "interfaceId" title</comment>
        <translation>ID de interfaz</translation>
    </message>
    <message>
        <source>Reading loop</source>
        <comment>PrefStack_Config_Driver_Info: Driver loop execution status "loop_execution" title</comment>
        <translation>Ciclo de lectura</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Knx</name>
    <message>
        <source>Twisted pair (TP)</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title</comment>
        <translation>Par trenzado (TP)</translation>
    </message>
    <message>
        <source>IP tunnelling</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title</comment>
        <translation>Túnel IP</translation>
    </message>
    <message>
        <source>IP routing</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP routing title</comment>
        <translation>Enrutamiento IP</translation>
    </message>
    <message>
        <source>Choose interface</source>
        <comment>PrefStack_Config_Driver_Knx: Choos interface title</comment>
        <translation>Elegir interfaz</translation>
    </message>
    <message>
        <source>KNX driver</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver config title</comment>
        <translation>Controlador KNX</translation>
    </message>
    <message>
        <source>Undefined driver id!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined driver id title</comment>
        <translation>¡ID de controlador no definido!</translation>
    </message>
    <message>
        <source>Not possible to save driver changes without valid driver id</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined driver id description</comment>
        <translation>No es posible guardar los cambios del controlador sin un ID de controlador válido</translation>
    </message>
    <message>
        <source>Undefined interface!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined interface type title</comment>
        <translation>¡Interfaz no definida!</translation>
    </message>
    <message>
        <source>Please choose the interface through which the driver reaches the bus</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined interface type description</comment>
        <translation>Elija la interfaz a través de la cual el controlador accede al bus</translation>
    </message>
    <message>
        <source>Undefined physical address!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined physical address title</comment>
        <translation>¡Dirección física no definida!</translation>
    </message>
    <message>
        <source>Not possible to save driver with invalid physical address</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined physical address description</comment>
        <translation>No es posible guardar el controlador con una dirección física no válida</translation>
    </message>
    <message>
        <source>Undefined IP address!</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined IP address title</comment>
        <translation>¡Dirección IP no definida!</translation>
    </message>
    <message>
        <source>Not possible to save driver with invalid IP address</source>
        <comment>PrefStack_Config_Driver_Knx: Undefined IP address description</comment>
        <translation>No es posible guardar el controlador con una dirección IP no válida</translation>
    </message>
    <message>
        <source>Invalid status read interval!</source>
        <comment>PrefStack_Config_Driver_Knx: Invalid status read interval title</comment>
        <translation>¡Intervalo de lectura de estado no válido!</translation>
    </message>
    <message>
        <source>Please enter the status read interval as a whole number of milliseconds</source>
        <comment>PrefStack_Config_Driver_Knx: Invalid status read interval description</comment>
        <translation>Introduzca el intervalo de lectura de estado como un número entero de milisegundos</translation>
    </message>
    <message>
        <source>Max. allowed number of enabled KNX driver reached!</source>
        <comment>PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached title</comment>
        <translation>¡Se alcanzó el número máximo permitido de controladores KNX activados!</translation>
    </message>
    <message>
        <source>Please disable another driver first or disable before saving</source>
        <comment>PrefStack_Config_Driver_Knx: Max. number of allowed driver knx reached description</comment>
        <translation>Desactive primero otro controlador o desactive este antes de guardar</translation>
    </message>
    <message>
        <source>Enable driver</source>
        <comment>PrefStack_Config_Driver_Knx: Enable driver</comment>
        <translation>Activar controlador</translation>
    </message>
    <message>
        <source>Interface type</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver interface type title</comment>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Scan for TP interface</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title</comment>
        <translation>Buscar interfaz TP</translation>
    </message>
    <message>
        <source>Scan for IP interace</source>
        <comment>PrefStack_Config_Driver_Knx: KNX driver select IP interface from scan title</comment>
        <translation>Buscar interfaz IP</translation>
    </message>
    <message>
        <source>physical address</source>
        <comment>PrefStack_Config_Driver_Knx: TP interface physical address title</comment>
        <translation>dirección física</translation>
    </message>
    <message>
        <source>IP address</source>
        <comment>PrefStack_Config_Driver_Knx: IP address input title</comment>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Enable startup read</source>
        <comment>PrefStack_Config_Driver_Knx: Enable startup read title</comment>
        <translation>Activar lectura al inicio</translation>
    </message>
    <message>
        <source>Enable reading all statuses on startup</source>
        <comment>PrefStack_Config_Driver_Knx: Startup read interval subtitle</comment>
        <translation>Leer todos los estados al iniciar</translation>
    </message>
    <message>
        <source>Status read interval [ms]</source>
        <comment>PrefStack_Config_Driver_Knx: Startup read interval title</comment>
        <translation>Intervalo de lectura de estado [ms]</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Knx_Interface_Selection</name>
    <message>
        <source>Interface type</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: INterface type selection title</comment>
        <translation>Tipo de interfaz</translation>
    </message>
    <message>
        <source>Twisted pair (TP)</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: KNX TP interface title</comment>
        <translation>Par trenzado (TP)</translation>
    </message>
    <message>
        <source>IP tunnelling</source>
        <comment>PrefStack_Config_Driver_Knx_interface_selection: IP tunnelling  title</comment>
        <translation>Túnel IP</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Scan</name>
    <message>
        <source>TP interfaces</source>
        <comment>PrefStack_Config_Driver: Drivers KNX scan for USB header title</comment>
        <translation>Interfaces TP</translation>
    </message>
    <message>
        <source>IP interfaces</source>
        <comment>PrefStack_Config_Driver: Drivers KNX scan for IP tunneling header title</comment>
        <translation>Interfaces IP</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Scan_Edit</name>
    <message>
        <source>Edit KNX TP interface</source>
        <comment>PrefStack_Config_Driver_Scan_Edit: Edit KNX TP interface header title</comment>
        <translation>Editar interfaz KNX TP</translation>
    </message>
    <message>
        <source>Undefined physical address!</source>
        <comment>PrefStack_Config_Driver_Scan_edit: Undefined physical address title</comment>
        <translation>¡Dirección física no definida!</translation>
    </message>
    <message>
        <source>Please specify a valid physical address</source>
        <comment>PrefStack_Config_Driver_Scan_edit: Undefined physical address description</comment>
        <translation>Indique una dirección física válida</translation>
    </message>
    <message>
        <source>Set physical address</source>
        <comment>PrefStack_Config_Driver_Knx_Scan_Edit: Set physical address of KNX driver TP</comment>
        <translation>Establecer dirección física</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Driver_Selection</name>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Driver_Selection: title</comment>
        <translation>Controlador</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Driver_Selection</name>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Driver_Selection: title</comment>
        <translation>Controlador</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Datapoints</name>
    <message>
        <source>Datapoints</source>
        <comment>PrefStack_Config_Datapoints: datapoints configuration title</comment>
        <translation>Puntos de datos</translation>
    </message>
    <message>
        <source>Manage Datapoints</source>
        <comment>PrefStack_Config_Datapoints: manage datapoints title</comment>
        <translation>Gestionar puntos de datos</translation>
    </message>
    <message>
        <source>Datapoint list</source>
        <comment>PrefStack_Config_Datapoints: Datapoints list title</comment>
        <translation>Lista de puntos de datos</translation>
    </message>
    <message>
        <source>Manage datapoints</source>
        <comment>PrefStack_Config_Datapoints: Datapoints list subtitle</comment>
        <translation>Gestionar puntos de datos</translation>
    </message>
    <message>
        <source>ETS-Import</source>
        <comment>PrefStack_Config_Datapoints: ETS-Import title</comment>
        <translation>Importación ETS</translation>
    </message>
    <message>
        <source>Import KNX datapoints from ETS</source>
        <comment>PrefStack_Config_Datapoints: ETS-Import subtitle</comment>
        <translation>Importar puntos de datos KNX desde ETS</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Type_Selection</name>
    <message>
        <source>Data type</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Type_Selection: title</comment>
        <translation>Tipo de datos</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_Typeformat_Selection</name>
    <message>
        <source>Subtype</source>
        <comment>PrefStack_Config_Visu_Item_Detail_Typeformat_Selection: title</comment>
        <translation>Subtipo</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Log</name>
    <message>
        <source>Log</source>
        <comment>PrefStack_Client_Log: log title</comment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <comment>PrefStack_Client_Log: Enable client logging title</comment>
        <translation>Activar registro</translation>
    </message>
    <message>
        <source>Log level</source>
        <comment>PrefStack_Client_Log: Log level title</comment>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>Select log level</source>
        <comment>PrefStack_Client_Log: Log level subtitle</comment>
        <translation>Seleccionar nivel de registro</translation>
    </message>
    <message>
        <source>Delete logs</source>
        <comment>PrefStack_Client_Log: Delete log files title</comment>
        <translation>Eliminar registros</translation>
    </message>
    <message>
        <source>Delete all log files</source>
        <comment>PrefStack_Client_Log: Delete client log files subtitle</comment>
        <translation>Eliminar todos los archivos de registro</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>PrefStack_Client_Log: Share logs title</comment>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share log package</source>
        <comment>PrefStack_Client_Log: Share log package subtitle</comment>
        <translation>Compartir paquete de registros</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Log_Level</name>
    <message>
        <source>Log level</source>
        <comment>PrefStack_Client_Log_Level: Log level title</comment>
        <translation>Nivel de registro</translation>
    </message>
</context>
<context>
    <name>PrefStack_Main</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Main: Admin mode main settings page title</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>PrefStack_Main: Login title</comment>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Perform logout</source>
        <comment>PrefStack_Main: logout subtitle</comment>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login with your PIN code</source>
        <comment>PrefStack_Main: login subtitle</comment>
        <translation>Iniciar sesión con su código PIN</translation>
    </message>
    <message>
        <source>Configuration mode</source>
        <comment>PrefStack_Main: Configuration mode title</comment>
        <translation>Modo de configuración</translation>
    </message>
    <message>
        <source>Enable/Disable configuration mode</source>
        <comment>PrefStack_Main: Configuration mode subtitle</comment>
        <translation>Activar/desactivar el modo de configuración</translation>
    </message>
    <message>
        <source>ETS programming mode</source>
        <comment>PrefStack_Main: ETS programming mode title</comment>
        <translation>Modo de programación ETS</translation>
    </message>
    <message>
        <source>Enable/Disable ETS programming mode</source>
        <comment>PrefStack_Main: ETS programming mode subtitle</comment>
        <translation>Activar/desactivar el modo de programación ETS</translation>
    </message>
    <message>
        <source>Configuration</source>
        <comment>PrefStack_Main: Configuration title</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Configure %1</source>
        <comment>PrefStack_Main: Configuration subtitle</comment>
        <translation>Configurar %1</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Main: Device management title</comment>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Manage your devices</source>
        <comment>PrefStack_Main: Device management subtitle</comment>
        <translation>Gestionar sus dispositivos</translation>
    </message>
    <message>
        <source>Pairing</source>
        <comment>PrefStack_Main: Pairing title</comment>
        <translation>Emparejamiento</translation>
    </message>
    <message>
        <source>Manage/pair clients</source>
        <comment>PrefStack_Main: Pairing subtitle</comment>
        <translation>Gestionar/emparejar clientes</translation>
    </message>
    <message>
        <source>Panel preference</source>
        <comment>PrefStack_Main: Client preference title</comment>
        <translation>Preferencias del panel</translation>
    </message>
    <message>
        <source>Manage panel preferences</source>
        <comment>PrefStack_Main: Panel preferences subtitle</comment>
        <translation>Gestionar las preferencias del panel</translation>
    </message>
    <message>
        <source>App</source>
        <comment>PrefStack_Main: Client preference title</comment>
        <translation>App</translation>
    </message>
    <message>
        <source>Manage App preferences</source>
        <comment>PrefStack_Main: Client preferences subtitle</comment>
        <translation>Gestionar las preferencias de la app</translation>
    </message>
    <message>
        <source>Clean screen</source>
        <comment>PrefStack_Main: Screen cleaner title</comment>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>Start screen cleaner for gracefully cleaning the screen</source>
        <comment>PrefStack_Main: Screen cleaner subtitle</comment>
        <translation>Iniciar el modo de limpieza para limpiar la pantalla con cuidado</translation>
    </message>
    <message>
        <source>Save user changes</source>
        <comment>PrefStack_Main: save user personalization title</comment>
        <translation>Guardar cambios del usuario</translation>
    </message>
    <message>
        <source>time schedules, sequences ...</source>
        <comment>PrefStack_Main: save user personalization description</comment>
        <translation>horarios, secuencias ...</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>PrefStack_Main: About</comment>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_Plugins: Astroclock title</comment>
        <translation>Reloj astronómico</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Main</name>
    <message>
        <source>Configuration</source>
        <comment>PrefStack_Config_Main: QUILLON main configuration title</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <comment>PrefStack_Config_Main: Visualisation title</comment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Customize visualisation</source>
        <comment>PrefStack_Config_Main: Visualisation subtitle</comment>
        <translation>Personalizar la visualización</translation>
    </message>
    <message>
        <source>Drivers</source>
        <comment>PrefStack_Config_Main: Drivers title</comment>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>Configure drivers</source>
        <comment>PrefStack_Config_Main: Drivers subtitle</comment>
        <translation>Configurar controladores</translation>
    </message>
    <message>
        <source>Datapoints</source>
        <comment>PrefStack_Config_Main: Datapoints title</comment>
        <translation>Puntos de datos</translation>
    </message>
    <message>
        <source>Manage datapoints</source>
        <comment>PrefStack_Config_Main: Datapoints subtitle</comment>
        <translation>Gestionar puntos de datos</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Main: Rules title</comment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Manage logical rules</source>
        <comment>PrefStack_Config_Main: Rules subtitle</comment>
        <translation>Gestionar reglas lógicas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Main: Notifications title</comment>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Manage notification settings</source>
        <comment>PrefStack_Config_Main: Notifications subtitle</comment>
        <translation>Gestionar los ajustes de notificaciones</translation>
    </message>
    <message>
        <source>User management</source>
        <comment>PrefStack_Main: Configuration User management title</comment>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>Manage users and permissions</source>
        <comment>PrefStack_Main: User management subtitle</comment>
        <translation>Gestionar usuarios y permisos</translation>
    </message>
    <message>
        <source>Plugins</source>
        <comment>PrefStack_Main: Configuration plugins title</comment>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>System functions</source>
        <comment>PrefStack_Main: Configuration plugins subtitle</comment>
        <translation>Funciones del sistema</translation>
    </message>
    <message>
        <source>Cloud</source>
        <comment>PrefStack_Main: Configuration Cloud Login title</comment>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Manage Cloud Settings</source>
        <comment>PrefStack_Main: Configuration Cloud Login subtitle</comment>
        <translation>Gestionar los ajustes de la nube</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins</name>
    <message>
        <source>Plugins</source>
        <comment>PrefStack_Config_Plugins: Configuration plugins title</comment>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_Plugins: Astroclock title</comment>
        <translation>Reloj astronómico</translation>
    </message>
    <message>
        <source>Sunrise/sunset calculation</source>
        <comment>PrefStack_Config_Plugins: Astroclock subtitle</comment>
        <translation>Cálculo de salida/puesta del sol</translation>
    </message>
    <message>
        <source>Date/time Synchronization</source>
        <comment>PrefStack_Config_Plugins: date/time synchronization title</comment>
        <translation>Sincronización de fecha/hora</translation>
    </message>
    <message>
        <source>Synchronize date/time with KNX bus</source>
        <comment>PrefStack_Config_Plugins: date/time synchronization subtitle</comment>
        <translation>Sincronizar fecha/hora con el bus KNX</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_Plugins: presence simulation title</comment>
        <translation>Simulación de presencia</translation>
    </message>
    <message>
        <source>Simulate to stay at home</source>
        <comment>PrefStack_Config_Plugins: presence simulation subtitle</comment>
        <translation>Simular que está en casa</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>PrefStack_Config_Plugins: sequence button title</comment>
        <translation>Pulsador de secuencia</translation>
    </message>
    <message>
        <source>Trigger sequence with physical button</source>
        <comment>PrefStack_Config_Plugins: sequence button subtitle</comment>
        <translation>Activar una secuencia con un pulsador físico</translation>
    </message>
</context>
<context>
    <name>PrefStack_About</name>
    <message>
        <source>Version</source>
        <comment>PrefStack_About: App Version</comment>
        <translation>Versión</translation>
    </message>
    <message>
        <source>%1 - Info</source>
        <comment>PrefStack_About: About title</comment>
        <translation>%1 - Información</translation>
    </message>
</context>
<context>
    <name>Control_FileDialog</name>
    <message>
        <source>SAVE</source>
        <comment>FileDialog button 'Save'</comment>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <comment>FileDialog button 'Open'</comment>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment>FileDialog title open file</comment>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Select folder</source>
        <comment>FileDialog title open folder</comment>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Save file</source>
        <comment>FileDialog title save file</comment>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>FileDialog button 'share'</comment>
        <translation>COMPARTIR</translation>
    </message>
    <message>
        <source>File already exists!</source>
        <comment>PrefStack_Config_Export_Import: Overwrite existing file title</comment>
        <translation>¡El archivo ya existe!</translation>
    </message>
    <message>
        <source>Do you want to overwrite the existing file?</source>
        <comment>PrefStack_Config_Export_Import: Overwrite existing file description</comment>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Delete file failed!</source>
        <comment>PrefStack_Config_Export_Import: Delete file failed title</comment>
        <translation>¡No se pudo eliminar el archivo!</translation>
    </message>
    <message>
        <source>Failed to delete file at:</source>
        <comment>PrefStack_Config_Export_Import: Delete file failed description</comment>
        <translation>No se pudo eliminar el archivo en:</translation>
    </message>
    <message>
        <source>Delete file?</source>
        <comment>FileDialog: Delete file question title</comment>
        <translation>¿Eliminar archivo?</translation>
    </message>
    <message>
        <source>Do you want to delete this file?</source>
        <comment>FileDialog: Delete file question description</comment>
        <translation>¿Desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>Only files in the folder of exported projects can be deleted:</source>
        <comment>FileDialog: Delete refused outside the import/export folder</comment>
        <translation>Solo se pueden eliminar archivos de la carpeta de proyectos exportados:</translation>
    </message>
    <message>
        <source>Name:</source>
        <comment>Control File input field for name of file to save: label</comment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Enter name for file to save here</source>
        <comment>Control File input field for name of file to save: placeholder</comment>
        <translation>Introduzca aquí el nombre del archivo que desea guardar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>FileDialog button 'Abort'</comment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Client</name>
    <message>
        <source>Device identification required!</source>
        <comment>PrefStack_Config_Client: Client localhost description required title</comment>
        <translation>¡Se requiere una identificación del dispositivo!</translation>
    </message>
    <message>
        <source>Please enter an identification name for this device and retry</source>
        <comment>PrefStack_Config_Client: Client localhost description required description</comment>
        <translation>Introduzca un nombre de identificación para este dispositivo y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Device identification saved correctly!</source>
        <comment>PrefStack_Config_Client: Client localhost description saved success title</comment>
        <translation>¡Identificación del dispositivo guardada correctamente!</translation>
    </message>
    <message>
        <source>Save device identification failed!</source>
        <comment>PrefStack_Config_Client: save client localhost description failed title</comment>
        <translation>¡No se pudo guardar la identificación del dispositivo!</translation>
    </message>
    <message>
        <source>Please retry</source>
        <comment>PrefStack_Config_Client: save client localhost description failed description</comment>
        <translation>Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Pairing</source>
        <comment>PrefStack_Config_Client: Client local settings title</comment>
        <translation>Emparejamiento</translation>
    </message>
    <message>
        <source>Device identification</source>
        <comment>PrefStack_Config_Client: Localhost description title</comment>
        <translation>Identificación del dispositivo</translation>
    </message>
    <message>
        <source>Enter an identification name for this device</source>
        <comment>PrefStack_Config_Client: Localhost description subtitle</comment>
        <translation>Introduzca un nombre de identificación para este dispositivo</translation>
    </message>
    <message>
        <source>Clients</source>
        <comment>PrefStack_Main: Client management title</comment>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Manage %1 clients</source>
        <comment>PrefStack_Main: Client management subtitle</comment>
        <translation>Gestionar clientes de %1</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock_Pref</name>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: Settings title</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value title</comment>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Please enter a valid latitude value in the range -90 - 90</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid latitude value description</comment>
        <translation>Introduzca una latitud válida en el rango -90 - 90</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value title</comment>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Please enter a valid longitude value in the range -180 - 180</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Position: Invalid longitude value description</comment>
        <translation>Introduzca una longitud válida en el rango -180 - 180</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: page title</comment>
        <translation>Reloj astronómico</translation>
    </message>
    <message>
        <source>Enable astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: enable astrowatch title</comment>
        <translation>Activar reloj astronómico</translation>
    </message>
    <message>
        <source>Position latitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position latitude title</comment>
        <translation>Posición latitud</translation>
    </message>
    <message>
        <source>Enter latitude (%1)</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position latitude placeholder</comment>
        <translation>Introduzca la latitud (%1)</translation>
    </message>
    <message>
        <source>Position longitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position longitude title</comment>
        <translation>Posición longitud</translation>
    </message>
    <message>
        <source>Enter longitude (%1)</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Pref: position longitude placeholder</comment>
        <translation>Introduzca la longitud (%1)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock_Status</name>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: Status title</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>hours</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: unit day length hours</comment>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: unit day length minutes</comment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: page title</comment>
        <translation>Reloj astronómico</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: sunrise title</comment>
        <translation>Salida del sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: sunset title</comment>
        <translation>Puesta del sol</translation>
    </message>
    <message>
        <source>Day length</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: day length title</comment>
        <translation>Duración del día</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: latitude title</comment>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: longitude title</comment>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Azimuth</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: azimuth title</comment>
        <translation>Acimut</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: altitude title</comment>
        <translation>Altitud</translation>
    </message>
    <message>
        <source>Declination</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: declination title</comment>
        <translation>Declinación</translation>
    </message>
    <message>
        <source>Timezone</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: timezone title</comment>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>System timezone</source>
        <comment>PrefStack_Config_DateTime_Astroclock_Status: timezone subtitle</comment>
        <translation>Zona horaria del sistema</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_Smartbuttons</name>
    <message>
        <source>Choose datapoint</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: Choose datapoint</comment>
        <translation>Elegir punto de datos</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: invalid value title</comment>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Datapoint required!</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint required title</comment>
        <translation>¡Se requiere un punto de datos!</translation>
    </message>
    <message>
        <source>Sequence button</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: sequence button title</comment>
        <translation>Botón de secuencia</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: remove button to unlink linked datapoint</comment>
        <translation>QUITAR</translation>
    </message>
    <message>
        <source>Enable sequence button</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: enable sequence button title</comment>
        <translation>Activar botón de secuencia</translation>
    </message>
    <message>
        <source>Timeout</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: timeout title</comment>
        <translation>Tiempo límite</translation>
    </message>
    <message>
        <source>Datapoint "listener"</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint listener title</comment>
        <translation>Punto de datos "receptor"</translation>
    </message>
    <message>
        <source>Datapoint "LED RGB"</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons: datapoint rgb led title</comment>
        <translation>Punto de datos "LED RGB"</translation>
    </message>
    <message>
        <source>LED RGB colour</source>
        <comment>PrefStack_Config_Plugins_SMartbuttons: RGB color interval</comment>
        <translation>Color LED RGB</translation>
    </message>
    <message>
        <source>Enter RGB colour #RRGGBB</source>
        <comment>PrefStack_Config_Plugins_SMartbuttons: RGB color placeholder</comment>
        <translation>Introduzca el color RGB #RRGGBB</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Plugins_Smartbuttons_timeout</name>
    <message>
        <source>Timeout</source>
        <comment>PrefStack_Config_Plugins_Smartbuttons_Timeout: Timeout title</comment>
        <translation>Tiempo límite</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Export_Import</name>
    <message>
        <source>Export</source>
        <comment>PrefStack_Config_Export_Import: Export configuration title</comment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>PrefStack_Config_Export_Import: Import configuration title</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export configuration</source>
        <comment>PrefStack_Config_Export_Import: Export configuration subtitle</comment>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Export/import configuration</source>
        <comment>PrefStack_Config_Export_Import: Export/Import configuration subtitle</comment>
        <translation>Exportar/importar configuración</translation>
    </message>
    <message>
        <source>Save file</source>
        <comment>PrefStack_Config_Export_Import: File dialog save export file title</comment>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Select file</source>
        <comment>PrefStack_Config_Export_Import: File dialog select import file title</comment>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>File name required!</source>
        <comment>PrefStack_Config_Export_Import: empty file name title</comment>
        <translation>¡Se requiere un nombre de archivo!</translation>
    </message>
    <message>
        <source>Please enter a valid file name and retry</source>
        <comment>PrefStack_Config_Export_Import: empty file name description</comment>
        <translation>Introduzca un nombre de archivo válido y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>File not found!</source>
        <comment>PrefStack_Config_Export_Import: File not found title</comment>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>The selected file could not be found</source>
        <comment>PrefStack_Config_Export_Import: File not found description</comment>
        <translation>No se ha encontrado el archivo seleccionado</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Config_Export_Import: Really reset database message</comment>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>This will delete all content of the database and can't be undone. Do you really want to proceed?</source>
        <comment>PrefStack_Config_Export_Import: Really reset database description</comment>
        <translation>Se borrará todo el contenido de la base de datos y no se podrá deshacer. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Critical file size!</source>
        <comment>PrefStack_Config_Export_Import: Export file size warning title</comment>
        <translation>¡Tamaño de archivo crítico!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup database creation failed title</comment>
        <translation>¡Error en la exportación!</translation>
    </message>
    <message>
        <source>Failed creating database.</source>
        <comment>PrefStack_Config_Export_Import: Backup database creation failed description</comment>
        <translation>No se pudo crear la base de datos.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning sector title</comment>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Corrupt versioning section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt versioning title</comment>
        <translation>Sección de versiones dañada.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed corrupt import file title</comment>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Corrupt import file.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed corrupt import file</comment>
        <translation>Archivo de importación dañado.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title</comment>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Corrupt schedule section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt schedule section title</comment>
        <translation>Sección de programaciones dañada.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence sector title</comment>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Corrupt sequence section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt sequence section title</comment>
        <translation>Sección de secuencias dañada.</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information sector title</comment>
        <translation>¡Error en la importación!</translation>
    </message>
    <message>
        <source>Corrupt ets information section.</source>
        <comment>PrefStack_Config_Export_Import: Backup failed BAOS corrupt ets information section title</comment>
        <translation>Sección de información ETS dañada.</translation>
    </message>
    <message>
        <source>Main database export exceeds the maximum size of %1KByte; please reduce size by removing elements before downloading.</source>
        <comment>PrefStack_Config_Export_Import: database size warning description</comment>
        <translation>La exportación de la base de datos principal supera el tamaño máximo de %1 KByte; reduzca el tamaño eliminando elementos antes de descargar.</translation>
    </message>
    <message>
        <source>Sequences export exceeds the maximum size of %1KByte; please reduce size by reducing sequences before downloading.</source>
        <comment>PrefStack_Config_Export_Import: sequences size warning description</comment>
        <translation>La exportación de secuencias supera el tamaño máximo de %1 KByte; reduzca el tamaño reduciendo las secuencias antes de descargar.</translation>
    </message>
    <message>
        <source>Scheduler export exceeds the maximum size of %1KByte; please reduce size by reducing schedulers before downloading.</source>
        <comment>PrefStack_Config_Export_Import: scheduler size warning description</comment>
        <translation>La exportación de programaciones supera el tamaño máximo de %1 KByte; reduzca el tamaño reduciendo las programaciones antes de descargar.</translation>
    </message>
    <message>
        <source>For beeing able to import the data correctly on %1, ensure that your %1 has at least software version %2 installed.</source>
        <comment>PrefStack_Config_Export_Import: Export update hint description</comment>
        <translation>Para poder importar los datos correctamente en %1, asegúrese de que su %1 tenga instalada al menos la versión de software %2.</translation>
    </message>
    <message>
        <source>Software Update instructions</source>
        <comment>PrefStack_Config_Export_Import: Export update hint link text</comment>
        <translation>Instrucciones de actualización de software</translation>
    </message>
    <message>
        <source>Sofware Update</source>
        <comment>PrefStack_Config_Export_Import: Export update hint title</comment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>PrefStack_Config_Export_Import: Export update hint disable switch label</comment>
        <translation>Volver a mostrar el aviso de actualización de software</translation>
    </message>
    <message>
        <source>Import configuration</source>
        <comment>PrefStack_Config_Export_Import: Import configuration subtitle</comment>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>PrefStack_Config_Export_Import: Reset database title</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset configuration</source>
        <comment>PrefStack_Config_Export_Import: Reset database subtitle</comment>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>The terminal project cannot be converted by this program.</source>
        <comment>PrefStack_Config_Export_Import: terminal converter not available</comment>
        <translation>Este programa no puede convertir el proyecto del terminal.</translation>
    </message>
    <message>
        <source>The selected file is not a project file.</source>
        <comment>PrefStack_Config_Export_Import: import of a file that is no project file description</comment>
        <translation>El archivo seleccionado no es un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Import done!</source>
        <comment>PrefStack_Config_Export_Import: import done title</comment>
        <translation>¡Importación completada!</translation>
    </message>
    <message>
        <source>The project has been imported.</source>
        <comment>PrefStack_Config_Export_Import: import done description</comment>
        <translation>El proyecto se ha importado.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Baos_Userdata</name>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Baos_Userdata: Really save user data message title</comment>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>This will save all personalization done and can't be undone. Do you really want to proceed?</source>
        <comment>PrefStack_Baos_Userdata: Really save user data message description</comment>
        <translation>Se guardarán todas las personalizaciones realizadas y no se podrá deshacer. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Timeout reached!</source>
        <comment>PrefStack_Baos_Userdata: Saving data timeout reached title</comment>
        <translation>¡Tiempo de espera agotado!</translation>
    </message>
    <message>
        <source>Saving data to KNX parameter memory timed out, please retry</source>
        <comment>PrefStack_Baos_Userdata: Saving data timeout reached description</comment>
        <translation>Se agotó el tiempo al guardar en la memoria de parámetros KNX; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <comment>PrefStack_Baos_Userdata: Really discard user data message title</comment>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>All personalization will be discarded. Do you really want to proceed?</source>
        <comment>PrefStack_Baos_Userdata: Really discard user data message description</comment>
        <translation>Se descartarán todas las personalizaciones. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Discard success!</source>
        <comment>PrefStack_Baos_Userdata: Discard success reached title</comment>
        <translation>¡Descartado correctamente!</translation>
    </message>
    <message>
        <source>All changes discarded succesfully</source>
        <comment>PrefStack_Baos_Userdata: Discard success description</comment>
        <translation>Todos los cambios se han descartado correctamente</translation>
    </message>
    <message>
        <source>Discard failed!</source>
        <comment>PrefStack_Baos_Userdata: Discard failed due no change title</comment>
        <translation>¡No se pudo descartar!</translation>
    </message>
    <message>
        <source>No changes available to be discarded</source>
        <comment>PrefStack_Baos_Userdata: Discard failed due no change description</comment>
        <translation>No hay cambios que descartar</translation>
    </message>
    <message>
        <source>Timeout reached!</source>
        <comment>PrefStack_Baos_Userdata: Discard data timeout reached title</comment>
        <translation>¡Tiempo de espera agotado!</translation>
    </message>
    <message>
        <source>Discard changes timed out, please retry</source>
        <comment>PrefStack_Baos_Userdata: Discard data timeout reached description</comment>
        <translation>Se agotó el tiempo al descartar los cambios; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Save user changes</source>
        <comment>PrefStack_Baos_Userdata: save personalization title</comment>
        <translation>Guardar cambios del usuario</translation>
    </message>
    <message>
        <source>SAVE</source>
        <comment>PrefStack_Baos_Userdata: save data title</comment>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>DISCARD</source>
        <comment>PrefStack_Baos_Userdata: discard data title</comment>
        <translation>DESCARTAR</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth</name>
    <message>
        <source>User management</source>
        <comment>PrefStack_Config_Auth: User management title</comment>
        <translation>Gestión de usuarios</translation>
    </message>
    <message>
        <source>Users</source>
        <comment>PrefStack_Config_Auth: users title</comment>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Manage users</source>
        <comment>PrefStack_Config_Auth: users subtitle</comment>
        <translation>Gestionar usuarios</translation>
    </message>
    <message>
        <source>Permission matrix</source>
        <comment>PrefStack_Config_Auth: permissions matrix title</comment>
        <translation>Matriz de permisos</translation>
    </message>
    <message>
        <source>Manage user permissions</source>
        <comment>PrefStack_Config_Auth: permissions subtitle</comment>
        <translation>Gestionar los permisos de los usuarios</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_Users</name>
    <message>
        <source>Users</source>
        <comment>PrefStack_Config_Auth_Users: Users title</comment>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Delete user?</source>
        <comment>PrefStack_Config_Auth_Users: Delete user confirmation title</comment>
        <translation>¿Eliminar usuario?</translation>
    </message>
    <message>
        <source>The user "%1" can no longer log in with its PIN code.</source>
        <comment>PrefStack_Config_Auth_Users: Delete user confirmation description</comment>
        <translation>El usuario «%1» ya no podrá iniciar sesión con su código PIN.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_User_Detail</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Auth_User_Detail: permissions title</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_Auth_User_Detail: name required title</comment>
        <translation>¡Nombre obligatorio!</translation>
    </message>
    <message>
        <source>Please configure a valid name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name required message</comment>
        <translation>Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>Name already in use!</source>
        <comment>PrefStack_Config_Auth_User_Detail: name already in use title</comment>
        <translation>¡El nombre ya está en uso!</translation>
    </message>
    <message>
        <source>Please enter another name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name already in use message</comment>
        <translation>Introduzca otro nombre</translation>
    </message>
    <message>
        <source>PIN code required!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code required title</comment>
        <translation>¡Código PIN obligatorio!</translation>
    </message>
    <message>
        <source>Please configure a valid PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code required message</comment>
        <translation>Introduzca un código PIN válido</translation>
    </message>
    <message>
        <source>Invalid PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Invalid PIN detected title</comment>
        <translation>Código PIN no válido</translation>
    </message>
    <message>
        <source>Please enter a valid PIN code with %1 to %2 digits</source>
        <comment>PrefStack_Config_Auth_User_Detail: Invalid PIN detected message</comment>
        <translation>Introduzca un código PIN válido de %1 a %2 dígitos</translation>
    </message>
    <message>
        <source>PIN codes not matching!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN codes not matching title</comment>
        <translation>¡Los códigos PIN no coinciden!</translation>
    </message>
    <message>
        <source>Please enter identical PIN codes</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN codes not matching message</comment>
        <translation>Introduzca dos veces el mismo código PIN</translation>
    </message>
    <message>
        <source>Failed to create PIN hash code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code title</comment>
        <translation>No se pudo crear el hash del código PIN</translation>
    </message>
    <message>
        <source>This PIN code cannot be used. Please choose another PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: Failed to create PIN hash code message</comment>
        <translation>Este código PIN no se puede utilizar. Elija otro código PIN</translation>
    </message>
    <message>
        <source>PIN already in use!</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code already in use title</comment>
        <translation>¡El código PIN ya está en uso!</translation>
    </message>
    <message>
        <source>Please enter another PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: PIN code already in use message</comment>
        <translation>Introduzca otro código PIN</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Auth_User_Detail: name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter name</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter name placeholder</comment>
        <translation>Introducir nombre</translation>
    </message>
    <message>
        <source>PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter pin code title</comment>
        <translation>Código PIN</translation>
    </message>
    <message>
        <source>Enter PIN code (Numbers 0-9 only)</source>
        <comment>PrefStack_Config_Auth_User_Detail: enter pin code placeholder</comment>
        <translation>Introducir código PIN (solo números 0-9)</translation>
    </message>
    <message>
        <source>Repeat PIN code</source>
        <comment>PrefStack_Config_Auth_User_Detail: repeat pin code title</comment>
        <translation>Repetir código PIN</translation>
    </message>
    <message>
        <source>Enter PIN code again (Numbers 0-9 only)</source>
        <comment>PrefStack_Config_Auth_User_Detail: repeat pin code placeholder</comment>
        <translation>Introducir de nuevo el código PIN (solo números 0-9)</translation>
    </message>
    <message>
        <source>User could not be added!</source>
        <comment>PrefStack_Config_Auth_User_Detail: add user failed title</comment>
        <translation>¡No se pudo añadir el usuario!</translation>
    </message>
    <message>
        <source>The new user could not be stored. Please try again.</source>
        <comment>PrefStack_Config_Auth_User_Detail: add user failed message</comment>
        <translation>No se pudo guardar el nuevo usuario. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Auth_Permission</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Auth_Permission: Permissions title</comment>
        <translation>Permisos</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Items</name>
    <message>
        <source>command</source>
        <comment>PrefStack_Config_Visu_items: command address subtitle</comment>
        <translation>comando</translation>
    </message>
    <message>
        <source>status</source>
        <comment>PrefStack_Config_Visu_items: command group address subtitle</comment>
        <translation>estado</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail</name>
    <message>
        <source>Add datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Add item title</comment>
        <translation>Añadir punto de datos</translation>
    </message>
    <message>
        <source>Choose driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Choose driver</comment>
        <translation>Elegir controlador</translation>
    </message>
    <message>
        <source>Choose datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Choose datapoint type</comment>
        <translation>Elegir tipo de punto de datos</translation>
    </message>
    <message>
        <source>Datapoint name is required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, name is required text</comment>
        <translation>¡Se requiere el nombre del punto de datos!</translation>
    </message>
    <message>
        <source>Please enter a name for the datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, name is required description</comment>
        <translation>Introduzca un nombre para el punto de datos</translation>
    </message>
    <message>
        <source>Driver selection required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, driver is required text</comment>
        <translation>¡Se requiere seleccionar un controlador!</translation>
    </message>
    <message>
        <source>Please select a driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, driver is required description</comment>
        <translation>Seleccione un controlador</translation>
    </message>
    <message>
        <source>Datapoint type required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, DPT required text</comment>
        <translation>¡Se requiere el tipo de punto de datos!</translation>
    </message>
    <message>
        <source>Please select a datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, DPT required description</comment>
        <translation>Seleccione un tipo de punto de datos</translation>
    </message>
    <message>
        <source>Command or status required!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command or status is required text</comment>
        <translation>¡Se requiere comando o estado!</translation>
    </message>
    <message>
        <source>Please enter a valid command or/and status definition</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command and/or status is required description</comment>
        <translation>Introduzca una definición válida de comando y/o estado</translation>
    </message>
    <message>
        <source>Command address invalid!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, command address invalid format</comment>
        <translation>¡Dirección de comando no válida!</translation>
    </message>
    <message>
        <source>Status address invalid!</source>
        <comment>PrefStack_Config_Visu_Item_Detail: item details, status address invalid format</comment>
        <translation>¡Dirección de estado no válida!</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter datapoint name</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint placeholder</comment>
        <translation>Introduzca el nombre del punto de datos</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint description title</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint description placeholder</comment>
        <translation>Introduzca una descripción</translation>
    </message>
    <message>
        <source>Driver</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint driver title</comment>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Select driver for datapoint</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint driver subtitle</comment>
        <translation>Seleccione el controlador del punto de datos</translation>
    </message>
    <message>
        <source>Data point type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: datapoint type title</comment>
        <translation>Tipo de punto de datos</translation>
    </message>
    <message>
        <source>Select datapoint type</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint type subtitle</comment>
        <translation>Seleccione el tipo de punto de datos</translation>
    </message>
    <message>
        <source>Command</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint command title</comment>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Enter command address</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint command placeholder</comment>
        <translation>Introduzca la dirección de comando</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint status title</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Enter status address</source>
        <comment>PrefStack_Config_Visu_Item_Detail: Datapoint status placeholder</comment>
        <translation>Introduzca la dirección de estado</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Item_Detail_PresSim</name>
    <message>
        <source>Record</source>
        <comment>PrefStack_Config_Visu_Item_Detail_PresSim: Presence simulation enable record title</comment>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Playback</source>
        <comment>PrefStack_Config_Visu_Item_Detail_PresSim: Presence simuation enable playback title</comment>
        <translation>Reproducción</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design_Gui_Func</name>
    <message>
        <source>Choose</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Choose datapoint label</comment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: remove button to unlink linked item</comment>
        <translation>QUITAR</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func:Enable Outdoor temperature title</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Datapoint</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Outdoor temperature datapoint selection title</comment>
        <translation>Punto de datos</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func:Enable Indoor temperature title</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Datapoint</source>
        <comment>PrefStack_Config_Visu_Design_Gui_Func: Indoor temperature datapoint selection title</comment>
        <translation>Punto de datos</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Change language</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>PrefStack_Client: Theme title</comment>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Change design</source>
        <comment>PrefStack_Client: Theme subtitle</comment>
        <translation>Cambiar diseño</translation>
    </message>
    <message>
        <source>Autostart</source>
        <comment>PrefStack_Client: Autostart title</comment>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Automatically start %1</source>
        <comment>PrefStack_Client: Autostart subtitle</comment>
        <translation>Iniciar %1 automáticamente</translation>
    </message>
    <message>
        <source>Log</source>
        <comment>PrefStack_Client: Client log title</comment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Logging preferences</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Preferencias de registro</translation>
    </message>
    <message>
        <source>Demo mode</source>
        <comment>PrefStack_Client: Demo mode title</comment>
        <translation>Modo demo</translation>
    </message>
    <message>
        <source>Enable demo mode</source>
        <comment>PrefStack_Client: Client log subtitle</comment>
        <translation>Activar el modo demo</translation>
    </message>
    <message>
        <source>Software update hint</source>
        <comment>PrefStack_Client: software update title</comment>
        <translation>Aviso de actualización de software</translation>
    </message>
    <message>
        <source>Show software update hint at startup</source>
        <comment>PrefStack_Client: Software update subtitle</comment>
        <translation>Mostrar el aviso de actualización de software al iniciar</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Lang</name>
    <message>
        <source>Language</source>
        <comment>PrefStack_Client_Langauge: language title</comment>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>PrefStack_Client_Autostart</name>
    <message>
        <source>Autostart</source>
        <comment>PrefStack_Client_Autostart: Selection title</comment>
        <translation>Inicio automático</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime</name>
    <message>
        <source>Date/time</source>
        <comment>PrefStack_Config_DateTime: Configuration date/time title</comment>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime: Astroclock title</comment>
        <translation>Reloj astronómico</translation>
    </message>
    <message>
        <source>Sunrise/sunset calculation</source>
        <comment>PrefStack_Config_DateTime: Astroclock subtitle</comment>
        <translation>Cálculo de la salida y la puesta del sol</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <comment>PrefStack_Config_DateTime: synchronization title</comment>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Date/time synchronization</source>
        <comment>PrefStack_Config_DateTime: synchronization subtitle</comment>
        <translation>Sincronización de fecha y hora</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Astroclock</name>
    <message>
        <source>Astronomical clock</source>
        <comment>PrefStack_Config_DateTime: Configuration astroclock title</comment>
        <translation>Reloj astronómico</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock: settings title</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Astronomical clock settings</source>
        <comment>PrefStack_Config_DateTime_Astroclock: settings subtitle</comment>
        <translation>Ajustes del reloj astronómico</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>PrefStack_Config_DateTime_Astroclock: status title</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Astronomical clock status</source>
        <comment>PrefStack_Config_DateTime_Astroclock: status subtitle</comment>
        <translation>Estado del reloj astronómico</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Synchronization</name>
    <message>
        <source>Choose datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: Choose datapoint</comment>
        <translation>Elegir punto de datos</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <comment>PrefStack_Config_DateTime_Synchronization: invalid interval title</comment>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Please enter at most %1 minutes for "%2"</source>
        <comment>PrefStack_Config_DateTime_Synchronization: invalid interval description</comment>
        <translation>Introduzca como máximo %1 minutos para «%2»</translation>
    </message>
    <message>
        <source>Date/time synchronization</source>
        <comment>PrefStack_Config_DateTime_Synchronization: Synchronization title</comment>
        <translation>Sincronización de fecha y hora</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <comment>PrefStack_Config_DateTime_Synchronization: remove button to unlink linked datapoint</comment>
        <translation>QUITAR</translation>
    </message>
    <message>
        <source>Enable date/time synchronization</source>
        <comment>PrefStack_Config_DateTime_Synchronization: enable synchronization title</comment>
        <translation>Activar la sincronización de fecha y hora</translation>
    </message>
    <message>
        <source>Synchronization mode</source>
        <comment>PrefStack_Config_DateTime_Synchronization: mode title</comment>
        <translation>Modo de sincronización</translation>
    </message>
    <message>
        <source>Time datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint time title</comment>
        <translation>Punto de datos de hora</translation>
    </message>
    <message>
        <source>Date datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint date title</comment>
        <translation>Punto de datos de fecha</translation>
    </message>
    <message>
        <source>Date/time datapoint</source>
        <comment>PrefStack_Config_DateTime_Synchronization: datapoint date-time title</comment>
        <translation>Punto de datos de fecha/hora</translation>
    </message>
    <message>
        <source>Send time interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: time interval</comment>
        <translation>Intervalo de envío de la hora</translation>
    </message>
    <message>
        <source>Send date interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date interval</comment>
        <translation>Intervalo de envío de la fecha</translation>
    </message>
    <message>
        <source>Send date-time interval</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date-time interval</comment>
        <translation>Intervalo de envío de fecha y hora</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: time interval placeholder</comment>
        <translation>Introduzca el intervalo en minutos (0=desactivado)</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date interval placeholder</comment>
        <translation>Introduzca el intervalo en minutos (0=desactivado)</translation>
    </message>
    <message>
        <source>Enter interval in minutes (0=disabled)</source>
        <comment>PrefStack_Config_DateTime_Synchronization: date-time interval placeholder</comment>
        <translation>Introduzca el intervalo en minutos (0=desactivado)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_DateTime_Synchronization_Mode</name>
    <message>
        <source>Mode</source>
        <comment>PrefStack_Config_DateTime_Synchronization_Mode: mode selection title</comment>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Devices</name>
    <message>
        <source>Devices</source>
        <comment>PrefStack_Config_Devices: devices list title</comment>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Serial</source>
        <comment>Serial number in device list delegate subtitle</comment>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Device not paired!</source>
        <comment>PrefStack_Config_Devices:Selected device not paired message</comment>
        <translation>¡Dispositivo no emparejado!</translation>
    </message>
    <message>
        <source>Pair the device to connect, or switch to offline mode to edit offline</source>
        <comment>PrefStack_Config_Devices: Selected device not paired description</comment>
        <translation>Empareje el dispositivo para conectarse o cambie al modo sin conexión para editar sin conexión</translation>
    </message>
    <message>
        <source>Incomplete device information!</source>
        <comment>PrefStack_Config_Devices: Selected device in local mode without hostname message</comment>
        <translation>¡Información del dispositivo incompleta!</translation>
    </message>
    <message>
        <source>Cannot connect in local mode without hostname and without IP address; please redo pairing and retry</source>
        <comment>PrefStack_Config_Devices: Selected device in local mode without hostname description</comment>
        <translation>No es posible conectarse en modo local sin nombre de host ni dirección IP; repita el emparejamiento e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <comment>PrefStack_Config_Devices: Delete device prompt title</comment>
        <translation>¿Eliminar el dispositivo %1?</translation>
    </message>
    <message>
        <source>The device's pairing and its files on this computer are deleted with it.</source>
        <comment>PrefStack_Config_Devices: Delete device prompt description</comment>
        <translation>El emparejamiento del dispositivo y sus archivos en este ordenador se eliminan con él.</translation>
    </message>
    <message>
        <source>The device has offline changes that were not sent yet: they are lost with its files on this computer.</source>
        <comment>PrefStack_Config_Devices: Delete device with pending offline changes prompt description</comment>
        <translation>El dispositivo tiene cambios sin conexión que aún no se han enviado: se pierden junto con sus archivos en este ordenador.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Device_Detail</name>
    <message>
        <source>Add device</source>
        <comment>PrefStack_Config_Device_Detail: Add device title</comment>
        <translation>Añadir dispositivo</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>PrefStack_Config_Device_Detail: Name required msg title</comment>
        <translation>¡Nombre obligatorio!</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <comment>PrefStack_Config_Device_Detail: Name required msg description</comment>
        <translation>Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>Address required!</source>
        <comment>PrefStack_Config_Device_Detail: Adress required msg title</comment>
        <translation>¡Dirección obligatoria!</translation>
    </message>
    <message>
        <source>Please enter a valid IP address or click on the magnifier icon to use the discovery</source>
        <comment>PrefStack_Config_Device_Detail: Address required msg description</comment>
        <translation>Introduzca una dirección IP válida o haga clic en el icono de la lupa para usar la búsqueda de dispositivos</translation>
    </message>
    <message>
        <source>Enter pairing code</source>
        <comment>Enter pairing code title</comment>
        <translation>Introduzca el código de emparejamiento</translation>
    </message>
    <message>
        <source>Max. tries exceeded!</source>
        <comment>Enter pairing code max. tries esceeded title</comment>
        <translation>¡Número máximo de intentos superado!</translation>
    </message>
    <message>
        <source>Too much tries to input pairing code, please restart the pairing process on %1</source>
        <comment>Enter pairing code max. tries esceeded subtitle</comment>
        <translation>Demasiados intentos de introducir el código de emparejamiento; reinicie el proceso de emparejamiento en %1</translation>
    </message>
    <message>
        <source>Device not in pairing mode!</source>
        <comment>Device not in pairing mode title</comment>
        <translation>¡El dispositivo no está en modo de emparejamiento!</translation>
    </message>
    <message>
        <source>Please start the pairing procedure on your %1 and retry</source>
        <comment>Device not in pairing mode description</comment>
        <translation>Inicie el procedimiento de emparejamiento en su %1 y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Pairing failed!</source>
        <comment>Impossible to add device on user device title</comment>
        <translation>¡Error de emparejamiento!</translation>
    </message>
    <message>
        <source>Not possible to add devcie, retry</source>
        <comment>Impossible to add device on user device description</comment>
        <translation>No es posible añadir el dispositivo, vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Unpair device %1 now?</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device prompt title</comment>
        <translation>¿Desemparejar ahora el dispositivo %1?</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>PrefStack_Config_Device_Detail: Address title</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Enter device address or use discovery</source>
        <comment>PrefStack_Config_Device_Detail: Device address placeholder</comment>
        <translation>Introduzca la dirección del dispositivo o use la búsqueda</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Device_Detail: Name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter device name</source>
        <comment>PrefStack_Config_Device_Detail: Device name placeholder</comment>
        <translation>Introduzca el nombre del dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <comment>PrefStack_Config_Device_Detail: Serial number title</comment>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Offline programming mode</source>
        <comment>PrefStack_Config_Device_Detail: Enable offline programming mode title</comment>
        <translation>Modo de programación sin conexión</translation>
    </message>
    <message>
        <source>Edit configuration offline</source>
        <comment>PrefStack_Config_Device_Detail: Enable offline mode description</comment>
        <translation>Editar la configuración sin conexión</translation>
    </message>
    <message>
        <source>Default device</source>
        <comment>PrefStack_Config_Device_Detail: Default device title</comment>
        <translation>Dispositivo predeterminado</translation>
    </message>
    <message>
        <source>Load this device at startup and connect</source>
        <comment>PrefStack_Config_Device_Detail: Default device description</comment>
        <translation>Cargar este dispositivo al iniciar y conectarse</translation>
    </message>
    <message>
        <source>Connection mode</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode title</comment>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Connect locally or over cloud</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode description</comment>
        <translation>Conectarse localmente o a través de la nube</translation>
    </message>
    <message>
        <source>Pair device</source>
        <comment>PrefStack_Config_Device_Detail: Pair device title</comment>
        <translation>Emparejar dispositivo</translation>
    </message>
    <message>
        <source>Click to start pairing procedure</source>
        <comment>PrefStack_Config_Device_Detail: Pair device description</comment>
        <translation>Haga clic para iniciar el emparejamiento</translation>
    </message>
    <message>
        <source>Unpair device</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device title</comment>
        <translation>Desemparejar dispositivo</translation>
    </message>
    <message>
        <source>Click to remove pairing data</source>
        <comment>PrefStack_Config_Device_Detail: Unpair device description</comment>
        <translation>Haga clic para eliminar los datos de emparejamiento</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Device_Detail_Con_Sel</name>
    <message>
        <source>Connection mode</source>
        <comment>PrefStack_Config_Device_Detail_Connection_selection: Connection mode selection title</comment>
        <translation>Modo de conexión</translation>
    </message>
    <message>
        <source>Connect over %1 cloud</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode cloud subtitle</comment>
        <translation>Conectarse a través de la nube de %1</translation>
    </message>
    <message>
        <source>Connect locally to %1 (local network only!)</source>
        <comment>PrefStack_Config_Device_Detail: Connection mode local subtitle</comment>
        <translation>Conectarse localmente a %1 (¡solo red local!)</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu</name>
    <message>
        <source>Visualisation</source>
        <comment>PrefStack_Config_Visu: Configuration visualisation title</comment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Design</source>
        <comment>PrefStack_Config_Visu: Design title</comment>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Customize look &amp; feel</source>
        <comment>PrefStack_Config_Visu: design subtitle</comment>
        <translation>Personalizar el aspecto</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design</name>
    <message>
        <source>Design</source>
        <comment>PrefStack_Config_Visu_Design: Configuration design title</comment>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode dynamic</comment>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode fixed</comment>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Grid mode</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode title</comment>
        <translation>Modo de cuadrícula</translation>
    </message>
    <message>
        <source>Main layout grid mode</source>
        <comment>PrefStack_Config_Visu_Design: Design grid mode subtitle</comment>
        <translation>Modo de cuadrícula del diseño principal</translation>
    </message>
    <message>
        <source>Show date/time</source>
        <comment>PrefStack_Config_Visu_Design: Show date time title</comment>
        <translation>Mostrar fecha/hora</translation>
    </message>
    <message>
        <source>Show date/time information</source>
        <comment>PrefStack_Config_Visu_Design: Show date time subtitle</comment>
        <translation>Mostrar la fecha y la hora</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <comment>PrefStack_Config_Visu_Design: Outdoor temperature title</comment>
        <translation>Temperatura exterior</translation>
    </message>
    <message>
        <source>Outdoor temperature information</source>
        <comment>PrefStack_Config_Visu_Design: Outdoor temperature subtitle</comment>
        <translation>Mostrar la temperatura exterior</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <comment>PrefStack_Config_Visu_Design: Indoor temperature title</comment>
        <translation>Temperatura interior</translation>
    </message>
    <message>
        <source>Indoor temperature information</source>
        <comment>PrefStack_Config_Visu_Design: Indoor temperature subtitle</comment>
        <translation>Mostrar la temperatura interior</translation>
    </message>
    <message>
        <source>Single room</source>
        <comment>PrefStack_Config_Visu_Design: Single room mode title</comment>
        <translation>Habitación única</translation>
    </message>
    <message>
        <source>Enable single room mode </source>
        <comment>PrefStack_Config_Visu_Design: Single room mode subtitle</comment>
        <translation>Activar el modo de habitación única </translation>
    </message>
    <message>
        <source>Create new empty room</source>
        <comment>PrefStack_Config_Visu_Design: Single room selection create new empty room</comment>
        <translation>Crear una habitación vacía nueva</translation>
    </message>
    <message>
        <source>Choose which room to use in single room mode (all other rooms will be deleted)</source>
        <comment>PrefStack_Config_Visu_Design: Single room selection header</comment>
        <translation>Elija la habitación para el modo de habitación única (se borrarán todas las demás habitaciones)</translation>
    </message>
    <message>
        <source>Room could not be added!</source>
        <comment>PrefStack_Config_Visu_Design: Single room add failed title</comment>
        <translation>¡No se pudo añadir la habitación!</translation>
    </message>
    <message>
        <source>The core did not confirm the new room; no room was deleted. Please try again.</source>
        <comment>PrefStack_Config_Visu_Design: Single room add failed description</comment>
        <translation>El servidor no confirmó la habitación nueva; no se borró ninguna habitación. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Design_Selection_View</name>
    <message>
        <source>grid mode</source>
        <comment>PrefStack_Config_Design_Selection_View: Design grid mode selection title</comment>
        <translation>modo de cuadrícula</translation>
    </message>
    <message>
        <source>Fixed</source>
        <comment>PrefStack_Config_Design_Selection_View: Fixed grid title</comment>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Fixed grid</source>
        <comment>PrefStack_Config_Design_Selection_View: Fixed grid subtitle</comment>
        <translation>Cuadrícula fija</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <comment>PrefStack_Config_Design_Selection_View: Dynamic grid title</comment>
        <translation>Dinámico</translation>
    </message>
    <message>
        <source>Dynamic grid</source>
        <comment>PrefStack_Config_Design_Selection_View: Dynamic grid subtitle</comment>
        <translation>Cuadrícula dinámica</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail</name>
    <message>
        <source>Add room</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Add room title</comment>
        <translation>Añadir habitación</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter room name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name placeholder</comment>
        <translation>Introduzca el nombre de la habitación</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room description title</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room description placeholder</comment>
        <translation>Introduzca una descripción</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room background title</comment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Room main functions</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main functions title</comment>
        <translation>Funciones principales de la habitación</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room generic title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Room name is required!</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name required title</comment>
        <translation>¡El nombre de la habitación es obligatorio!</translation>
    </message>
    <message>
        <source>Please enter a room name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name required description</comment>
        <translation>Introduzca un nombre para la habitación</translation>
    </message>
    <message>
        <source>Room could not be added!</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room add failed title</comment>
        <translation>¡No se pudo añadir la habitación!</translation>
    </message>
    <message>
        <source>The core did not confirm the new room. Please check the connection and save again.</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room add failed description</comment>
        <translation>El servidor no confirmó la habitación nueva. Compruebe la conexión y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Bkg</name>
    <message>
        <source>Background</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background header</comment>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background picture title</comment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Bkg: Room background colour title</comment>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Main_Func</name>
    <message>
        <source>Main functions</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Main_Func: Room main functions header</comment>
        <translation>Funciones principales</translation>
    </message>
    <message>
        <source>Visibility for unauthorized</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main functions visibility title</comment>
        <translation>Visibilidad para no autorizados</translation>
    </message>
    <message>
        <source>Show main functions to not authorized users</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main functions visibility subtitle</comment>
        <translation>Mostrar las funciones principales a usuarios no autorizados</translation>
    </message>
    <message>
        <source>Main lights</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main lights title</comment>
        <translation>Luces principales</translation>
    </message>
    <message>
        <source>Enable main light switch</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main lights subtitle</comment>
        <translation>Activar el interruptor de luz principal</translation>
    </message>
    <message>
        <source>Main shutters</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main shutters title</comment>
        <translation>Persianas principales</translation>
    </message>
    <message>
        <source>Enable main shutters control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main shutters subtitle</comment>
        <translation>Activar el control principal de persianas</translation>
    </message>
    <message>
        <source>Main music</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room main music title</comment>
        <translation>Música principal</translation>
    </message>
    <message>
        <source>Enable main music play/pause control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room main music subtitle</comment>
        <translation>Activar el control principal de reproducción/pausa</translation>
    </message>
    <message>
        <source>Room temperature</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room temperature title</comment>
        <translation>Temperatura de la habitación</translation>
    </message>
    <message>
        <source>Enable room temperature label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Room temperature subtitle</comment>
        <translation>Activar la indicación de temperatura de la habitación</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Room_Detail_Generic</name>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room generic header</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room permissions title</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Visibile</source>
        <comment>PrefStack_Config_Visu_Room_Detail_Generic: Room visible switch</comment>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications</name>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications config menu title</comment>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>PrefStack_Config_Notifications: Enable notifications</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <comment>PrefStack_Config_Device_Notifications: Enable notifications subtitle</comment>
        <translation>Activar notificaciones</translation>
    </message>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications list</comment>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications_List</name>
    <message>
        <source>Notifications</source>
        <comment>PrefStack_Config_Notifications: Notifications config menu title</comment>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Notifications_Detail</name>
    <message>
        <source>New notification</source>
        <comment>PrefStack_Config_Notifications_Detail: New notification title</comment>
        <translation>Nueva notificación</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>Notification name required title</comment>
        <translation>¡Nombre obligatorio!</translation>
    </message>
    <message>
        <source>Please enter a name for the notification</source>
        <comment>Notification name required description</comment>
        <translation>Introduzca un nombre para la notificación</translation>
    </message>
    <message>
        <source>Message required!</source>
        <comment>Notification message required title</comment>
        <translation>¡Mensaje obligatorio!</translation>
    </message>
    <message>
        <source>Please enter the message for the notification</source>
        <comment>Notification message required description</comment>
        <translation>Introduzca el mensaje de la notificación</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the notification</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>The verbosity of the notification</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>info</source>
        <comment>Notification verbosity info</comment>
        <translation>información</translation>
    </message>
    <message>
        <source>warning</source>
        <comment>Notification verbosity warning</comment>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>alarm</source>
        <comment>Notification verbosity alarm</comment>
        <translation>alarma</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>Determines if the notification is enabled</comment>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>The message of the notification</comment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Parameters</source>
        <comment>The paramters of the notification</comment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Popup</source>
        <comment>Show Notification as popup</comment>
        <translation>Ventana emergente</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>Play sound when Notification occurs</comment>
        <translation>Sonido</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Rules</name>
    <message>
        <source>Rules</source>
        <comment>PrefStack_Config_Rules: Rules config menu title</comment>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>PrefStack_Config_Rules: Rule deletion waiting for the core</comment>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <source>Rule not deleted</source>
        <comment>PrefStack_Config_Rules: Rule deletion failed title</comment>
        <translation>Regla no eliminada</translation>
    </message>
    <message>
        <source>The server did not confirm the deletion of the rule "%1". The rule is kept; please try again.</source>
        <comment>PrefStack_Config_Rules: Rule deletion failed description</comment>
        <translation>El servidor no ha confirmado la eliminación de la regla "%1". La regla se conserva; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is no connection to the server, so the rule cannot be deleted now.</source>
        <comment>PrefStack_Config_Rules: Rule deletion without connection description</comment>
        <translation>No hay conexión con el servidor, por lo que la regla no se puede eliminar ahora.</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Rules_Detail</name>
    <message>
        <source>New rule</source>
        <comment>PrefStack_Config_Rules_Detail: New rule title</comment>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Choose...</source>
        <comment>PrefStack_Config_Rules_Detail: Choose the entity of a condition</comment>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Name required!</source>
        <comment>Rule name required title</comment>
        <translation>¡Nombre obligatorio!</translation>
    </message>
    <message>
        <source>Please enter a name for the rules</source>
        <comment>Rule name required description</comment>
        <translation>Introduzca un nombre para la regla</translation>
    </message>
    <message>
        <source>Invalid if condition</source>
        <comment>Invalid if condition title</comment>
        <translation>Condición «si» no válida</translation>
    </message>
    <message>
        <source>Please correct the if condition</source>
        <comment>Invalid if condition description</comment>
        <translation>Corrija la condición «si»</translation>
    </message>
    <message>
        <source>Invalid then condition</source>
        <comment>Invalid then condition title</comment>
        <translation>Asignación «entonces» no válida</translation>
    </message>
    <message>
        <source>Please correct the then condition</source>
        <comment>Invalid then condition description</comment>
        <translation>Corrija la asignación «entonces»</translation>
    </message>
    <message>
        <source>Invalid else condition</source>
        <comment>Invalid else condition title</comment>
        <translation>Asignación «si no» no válida</translation>
    </message>
    <message>
        <source>Please correct the else condition</source>
        <comment>Invalid else condition description</comment>
        <translation>Corrija la asignación «si no»</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>The name of the rule</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>The type of the rule</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>on demand</source>
        <comment>Rule type: on demand</comment>
        <translation>bajo demanda</translation>
    </message>
    <message>
        <source>trigger</source>
        <comment>Rule type: trigger</comment>
        <translation>disparador</translation>
    </message>
    <message>
        <source>on value change</source>
        <comment>Rule type: on value change</comment>
        <translation>al cambiar el valor</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>Determines if the rule is enabled</comment>
        <translation>Activada</translation>
    </message>
    <message>
        <source>If</source>
        <comment>PrefStack_Config_Rules_Detail: If condition group</comment>
        <translation>Si</translation>
    </message>
    <message>
        <source>AND</source>
        <comment>PrefStack_Config_Rules_Detail: Conditions joined by and</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>OR</source>
        <comment>PrefStack_Config_Rules_Detail: Conditions joined by or</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>Then</source>
        <comment>PrefStack_Config_Rules_Detail: Then assignment group</comment>
        <translation>Entonces</translation>
    </message>
    <message>
        <source>Else</source>
        <comment>PrefStack_Config_Rules_Detail: Else assignment group</comment>
        <translation>Si no</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail</name>
    <message>
        <source>Add Element</source>
        <comment>PrefStack_Config_Visu_Element_Detail: add element in wizard mode title</comment>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Choose type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Choose element type in wizard mode</comment>
        <translation>Elegir tipo</translation>
    </message>
    <message>
        <source>Invalid value for parameter:</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid value for parameter title</comment>
        <translation>Valor no válido para el parámetro:</translation>
    </message>
    <message>
        <source>Invalid datapoint type!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid datapoint type title</comment>
        <translation>¡Tipo de punto de datos no válido!</translation>
    </message>
    <message>
        <source>Select a valid datapoint type in paramteres menu and retry</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid datapoint type description</comment>
        <translation>Seleccione un tipo de punto de datos válido en el menú de parámetros y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Element name is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name is required title</comment>
        <translation>¡Se requiere el nombre del elemento!</translation>
    </message>
    <message>
        <source>Please enter a name for the element</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name is required description</comment>
        <translation>Introduzca un nombre para el elemento</translation>
    </message>
    <message>
        <source>Element type is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element type is required title</comment>
        <translation>¡Se requiere el tipo de elemento!</translation>
    </message>
    <message>
        <source>Please choose the element type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element type is required description</comment>
        <translation>Elija el tipo de elemento</translation>
    </message>
    <message>
        <source>Parameter "type" is required!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Parameter type is required title</comment>
        <translation>¡Se requiere el parámetro «tipo»!</translation>
    </message>
    <message>
        <source>Please choose a type in parameter menu</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Parameter type is required description</comment>
        <translation>Elija un tipo en el menú de parámetros</translation>
    </message>
    <message>
        <source>Invalid value for KNX scene!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number title</comment>
        <translation>¡Valor no válido para la escena KNX!</translation>
    </message>
    <message>
        <source>Please set a valid value 1-64</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Invalid KNX scene number description</comment>
        <translation>Introduzca un valor válido de 1 a 64</translation>
    </message>
    <message>
        <source>Offset step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset step parameter label</comment>
        <translation>Paso del offset</translation>
    </message>
    <message>
        <source>Offset min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset min. value parameter label</comment>
        <translation>Valor mín. del offset</translation>
    </message>
    <message>
        <source>Offset max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Offset max. value parameter label</comment>
        <translation>Valor máx. del offset</translation>
    </message>
    <message>
        <source>Decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Decimals parameter label</comment>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Min. value parameter label</comment>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>Max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Max. value parameter label</comment>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>Tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Tick step parameter label</comment>
        <translation>Paso de escala</translation>
    </message>
    <message>
        <source>Value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Value step parameter label</comment>
        <translation>Paso de valor</translation>
    </message>
    <message>
        <source>No action defined!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: No action defined title</comment>
        <translation>¡No hay ninguna acción definida!</translation>
    </message>
    <message>
        <source>Define a valid value for pressed and/or released action</source>
        <comment>PrefStack_Config_Visu_Element_Detail: No action defined description</comment>
        <translation>Defina un valor válido para la acción al pulsar y/o al soltar</translation>
    </message>
    <message>
        <source>Element not saved!</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element not added title</comment>
        <translation>¡Elemento no guardado!</translation>
    </message>
    <message>
        <source>The server did not confirm the new element. Please check the connection and save again</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element not added description</comment>
        <translation>El servidor no confirmó el nuevo elemento. Compruebe la conexión y vuelva a guardar</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element name title</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter element name</source>
        <comment>PrefStack_Config_Visu_Room_Detail: Room name placeholder</comment>
        <translation>Introduzca el nombre del elemento</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element description title</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter description</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element description placeholder</comment>
        <translation>Introduzca una descripción</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>PrefStack_Config_Visu_Element_Detail: element type title</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element parameter title</comment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element generic settings title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element Lock settings title</comment>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Presence simulation</source>
        <comment>PrefStack_Config_Visu_Element_Detail: Element presence simulation settings title</comment>
        <translation>Simulación de presencia</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Type_Selection</name>
    <message>
        <source>Tpye</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Type_Selection: title</comment>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Generic</name>
    <message>
        <source>Generic</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element generic sector title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element preference permissions title</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Visibile</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element visible switch</comment>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Enable scheduling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable scheduling switch</comment>
        <translation>Activar programación horaria</translation>
    </message>
    <message>
        <source>Enable sequences</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable sequences switch</comment>
        <translation>Activar secuencias</translation>
    </message>
    <message>
        <source>Status only mode</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch title</comment>
        <translation>Modo solo estado</translation>
    </message>
    <message>
        <source>Show only status feedback, no actions enabled</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Generic: Element enable status only mode switch description</comment>
        <translation>Mostrar solo el estado, sin acciones</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Auth</name>
    <message>
        <source>Permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: permissions title</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Override default permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Override default permissions title</comment>
        <translation>Sustituir los permisos predeterminados</translation>
    </message>
    <message>
        <source>Replace default user permissions with custom permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Override default permissions description</comment>
        <translation>Sustituir los permisos predeterminados de los usuarios por permisos propios</translation>
    </message>
    <message>
        <source>Customize user permissions</source>
        <comment>PrefStack_Config_Visu_Element_Detail_auth: Customize user permissions description</comment>
        <translation>Personalizar los permisos de usuario</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Lock</name>
    <message>
        <source>Locked</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Locked status</comment>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Unlocked status</comment>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Element Lock sector title</comment>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Enable lock</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch title</comment>
        <translation>Activar bloqueo</translation>
    </message>
    <message>
        <source>Lock element for user interaction</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Enable lock switch description</comment>
        <translation>Bloquear el elemento para el manejo del usuario</translation>
    </message>
    <message>
        <source>Invert lock value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Invert lock value switch title</comment>
        <translation>Invertir valor de bloqueo</translation>
    </message>
    <message>
        <source>Lock behaviour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection title</comment>
        <translation>Comportamiento al bloquear</translation>
    </message>
    <message>
        <source>Behaviour when locking element</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock: Lock behaviour selection description</comment>
        <translation>Comportamiento al bloquear el elemento</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour</name>
    <message>
        <source>No action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: No action</comment>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Lock behaviour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Lock_Behaviour: Lock behaviour sector title</comment>
        <translation>Comportamiento al bloquear</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Detail_Parameters</name>
    <message>
        <source>Offset step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step</comment>
        <translation>Paso del offset</translation>
    </message>
    <message>
        <source>Offset min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value</comment>
        <translation>Valor mín. del offset</translation>
    </message>
    <message>
        <source>Offset max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value</comment>
        <translation>Valor máx. del offset</translation>
    </message>
    <message>
        <source>Decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals</comment>
        <translation>Decimales</translation>
    </message>
    <message>
        <source>Min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value</comment>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>Max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value</comment>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>Tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step</comment>
        <translation>Paso de marca</translation>
    </message>
    <message>
        <source>Value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step</comment>
        <translation>Paso de valor</translation>
    </message>
    <message>
        <source>Single datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint</comment>
        <translation>Punto de datos único</translation>
    </message>
    <message>
        <source>RGB</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB single datapoint format</comment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Multiple datapoints</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints</comment>
        <translation>Varios puntos de datos</translation>
    </message>
    <message>
        <source> -R-G-B-</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB multiple datapoints format</comment>
        <translation> -R-G-B-</translation>
    </message>
    <message>
        <source>Choose type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off choose control type</comment>
        <translation>Elegir tipo</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Choose icon</comment>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Choose datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Choose BAOS datapoint type</comment>
        <translation>Elegir tipo de punto de datos</translation>
    </message>
    <message>
        <source>Parameter</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: title</comment>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Control type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off control type</comment>
        <translation>Tipo de control</translation>
    </message>
    <message>
        <source>Invert</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: On/Off invert UI</comment>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Stoppable</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable</comment>
        <translation>Detenible</translation>
    </message>
    <message>
        <source>Enable stopping a sequence during execution</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence stoppable subtitle</comment>
        <translation>Permitir detener una secuencia durante su ejecución</translation>
    </message>
    <message>
        <source>Enable sequence button</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Sequence enable smart button</comment>
        <translation>Activar botón de secuencia</translation>
    </message>
    <message>
        <source>Enable learning</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario enable learning</comment>
        <translation>Activar aprendizaje</translation>
    </message>
    <message>
        <source>Scene number</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number</comment>
        <translation>Número de escena</translation>
    </message>
    <message>
        <source>Enter value (1-64)</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: KNX scenario number placeholder</comment>
        <translation>Introducir valor (1-64)</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat operation mode type</comment>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>Enable Operation mode bits</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits</comment>
        <translation>Activar bits de modo de funcionamiento</translation>
    </message>
    <message>
        <source>Change operation mode by single bit values</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable operation mode bits subtitle</comment>
        <translation>Cambiar el modo de funcionamiento con valores de un bit</translation>
    </message>
    <message>
        <source>Fan type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan type</comment>
        <translation>Tipo de ventilador</translation>
    </message>
    <message>
        <source>Invert fan auto/man</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert fan auto/man</comment>
        <translation>Invertir ventilador auto/man</translation>
    </message>
    <message>
        <source>0=man  1=auto</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man inverted subtitle</comment>
        <translation>0=man  1=auto</translation>
    </message>
    <message>
        <source>0=auto  1=man</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat fan auto/man subtitle</comment>
        <translation>0=auto  1=man</translation>
    </message>
    <message>
        <source>Enable setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint</comment>
        <translation>Activar consigna</translation>
    </message>
    <message>
        <source>Shared setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint</comment>
        <translation>Consigna compartida</translation>
    </message>
    <message>
        <source>Same setpoint shared for heating and cooling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat shared setpoint subtitle</comment>
        <translation>La misma consigna para calefacción y refrigeración</translation>
    </message>
    <message>
        <source>Enable humidity</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable humidity</comment>
        <translation>Activar humedad</translation>
    </message>
    <message>
        <source>Enable eff. setpoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable effective setpoint</comment>
        <translation>Activar consigna efectiva</translation>
    </message>
    <message>
        <source>Enable status icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling status icon</comment>
        <translation>Activar icono de estado</translation>
    </message>
    <message>
        <source>Enable heating/cooling switch</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable heating/cooling switch</comment>
        <translation>Activar conmutación calefacción/refrigeración</translation>
    </message>
    <message>
        <source>Invert cooling/heating</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat invert cooling/heating</comment>
        <translation>Invertir refrigeración/calefacción</translation>
    </message>
    <message>
        <source>0=heating  1=cooling</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating inverted subtitle</comment>
        <translation>0=calefacción  1=refrigeración</translation>
    </message>
    <message>
        <source>0=cooling  1=heating</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat cooling/heating subtitle</comment>
        <translation>0=refrigeración  1=calefacción</translation>
    </message>
    <message>
        <source>Enable setpoint offset</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat enable setpoint offset</comment>
        <translation>Activar offset de consigna</translation>
    </message>
    <message>
        <source>Enter step value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset step placeholder</comment>
        <translation>Introducir paso</translation>
    </message>
    <message>
        <source>Enter min. offset value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset min. value placeholder</comment>
        <translation>Introducir offset mín.</translation>
    </message>
    <message>
        <source>Enter max. offset value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Thermostat offset max. value placeholder</comment>
        <translation>Introducir offset máx.</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider BAOS Datapoint type selection</comment>
        <translation>Tipo de punto de datos</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider icon selection</comment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider controls selection</comment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Unit</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit</comment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Enter measure unit</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider measure unit placeholder</comment>
        <translation>Introducir unidad de medida</translation>
    </message>
    <message>
        <source>Enter decimals</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider decimals placeholder</comment>
        <translation>Introducir decimales</translation>
    </message>
    <message>
        <source>Label min.</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min.</comment>
        <translation>Etiqueta mín.</translation>
    </message>
    <message>
        <source>Enter label for min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label min. placeholder</comment>
        <translation>Introducir etiqueta del valor mín.</translation>
    </message>
    <message>
        <source>Label max.</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max.</comment>
        <translation>Etiqueta máx.</translation>
    </message>
    <message>
        <source>Enter label for max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider label max. placeholder</comment>
        <translation>Introducir etiqueta del valor máx.</translation>
    </message>
    <message>
        <source>Enter slider min. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider min. value placeholder</comment>
        <translation>Introducir valor mín. del deslizador</translation>
    </message>
    <message>
        <source>Enter slider max. value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider max. value placeholder</comment>
        <translation>Introducir valor máx. del deslizador</translation>
    </message>
    <message>
        <source>Enter slider tick step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider tick step placeholder</comment>
        <translation>Introducir paso de marca del deslizador</translation>
    </message>
    <message>
        <source>Enter slider value step</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Custom slider value step placeholder</comment>
        <translation>Introducir paso de valor del deslizador</translation>
    </message>
    <message>
        <source>Invert play/pause</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music invert play/pause</comment>
        <translation>Invertir reproducir/pausa</translation>
    </message>
    <message>
        <source>0=play 1=pause</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause inverted subtitle</comment>
        <translation>0=reproducir 1=pausa</translation>
    </message>
    <message>
        <source>0=pause 1=play</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music play/pause subtitle</comment>
        <translation>0=pausa 1=reproducir</translation>
    </message>
    <message>
        <source>Enable volume control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable volume control</comment>
        <translation>Activar control de volumen</translation>
    </message>
    <message>
        <source>Enable previous/next controls</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable previous/next controls</comment>
        <translation>Activar controles anterior/siguiente</translation>
    </message>
    <message>
        <source>"Previous" value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous value</comment>
        <translation>Valor de «Anterior»</translation>
    </message>
    <message>
        <source>"Next" value</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music next value</comment>
        <translation>Valor de «Siguiente»</translation>
    </message>
    <message>
        <source>Enable track information</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music enable track information</comment>
        <translation>Activar información de pista</translation>
    </message>
    <message>
        <source>send "1"</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value on subtitle</comment>
        <translation>enviar «1»</translation>
    </message>
    <message>
        <source>send "0"</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Music previous/next value off subtitle</comment>
        <translation>enviar «0»</translation>
    </message>
    <message>
        <source>Enable white colour</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour</comment>
        <translation>Activar color blanco</translation>
    </message>
    <message>
        <source>Enable slider for white colour control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable white colour subtitle</comment>
        <translation>Activar deslizador para el color blanco</translation>
    </message>
    <message>
        <source>Enable dimming</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming</comment>
        <translation>Activar regulación</translation>
    </message>
    <message>
        <source>Enable slider for dimming control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB enable dimming subtitle</comment>
        <translation>Activar deslizador de regulación</translation>
    </message>
    <message>
        <source>RGB datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: RGB datapoint mode</comment>
        <translation>Punto de datos RGB</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button BAOS Datapoint type selection</comment>
        <translation>Tipo de punto de datos</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button Icon selection</comment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Value when pressed</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value</comment>
        <translation>Valor al pulsar</translation>
    </message>
    <message>
        <source>Enter value for button pressed action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button pressed value placeholder</comment>
        <translation>Introducir valor para la acción al pulsar</translation>
    </message>
    <message>
        <source>Value when released</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value</comment>
        <translation>Valor al soltar</translation>
    </message>
    <message>
        <source>Enter value for button released action</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button released value placeholder</comment>
        <translation>Introducir valor para la acción al soltar</translation>
    </message>
    <message>
        <source>Label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button label</comment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Enter button label</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Command button label placeholder</comment>
        <translation>Introducir etiqueta del botón</translation>
    </message>
    <message>
        <source>Up/down slider control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind position slider control</comment>
        <translation>Deslizador subir/bajar</translation>
    </message>
    <message>
        <source>Lamellae slider control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae slider control</comment>
        <translation>Deslizador de lamas</translation>
    </message>
    <message>
        <source>Lamellae step control</source>
        <comment>PrefStack_Config_Visu_Element_Detail_Parameters: Venetian blind lamellae step control</comment>
        <translation>Control de lamas por pasos</translation>
    </message>
</context>
<context>
    <name>PrefStack_Config_Visu_Element_Selection_View</name>
    <message>
        <source>Unknown</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: unknown selection title</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>On/Off control type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: On/Off control type title</comment>
        <translation>Tipo de control encendido/apagado</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider icon title</comment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Controls</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider controls title</comment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider datapoint type title</comment>
        <translation>Tipo de punto de datos</translation>
    </message>
    <message>
        <source>Fan type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Thermostat fan type title</comment>
        <translation>Tipo de ventilador</translation>
    </message>
    <message>
        <source>Operation mode</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Thermostat operation mode title</comment>
        <translation>Modo de funcionamiento</translation>
    </message>
    <message>
        <source>RGB datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB datapoint mode title</comment>
        <translation>Punto de datos RGB</translation>
    </message>
    <message>
        <source>Icon</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button icon title</comment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Datapoint type</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button datapoint type title</comment>
        <translation>Tipo de punto de datos</translation>
    </message>
    <message>
        <source>Pressed value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button pressed value title</comment>
        <translation>Valor al pulsar</translation>
    </message>
    <message>
        <source>Released value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Command button released value title</comment>
        <translation>Valor al soltar</translation>
    </message>
    <message>
        <source>All</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider all controls</comment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Only slider</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider only slider control</comment>
        <translation>Solo deslizador</translation>
    </message>
    <message>
        <source>Only Value</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: Custom slider only value control</comment>
        <translation>Solo valor</translation>
    </message>
    <message>
        <source>Multiple datapoints</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints</comment>
        <translation>Varios puntos de datos</translation>
    </message>
    <message>
        <source>-R-G-B-</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB multiple datapoints format</comment>
        <translation>-R-G-B-</translation>
    </message>
    <message>
        <source>Single datapoint</source>
        <comment>PrefStack_Config_Visu_Element_Selection_View: RGB single datapoint</comment>
        <translation>Punto de datos único</translation>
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
        <translation>Funciones</translation>
    </message>
</context>
<context>
    <name>MainRuntime_ConnectionInfo</name>
    <message>
        <source>CONNECTION STATUS</source>
        <comment> Connection icon status explanation popup</comment>
        <translation>ESTADO DE LA CONEXIÓN</translation>
    </message>
</context>
<context>
    <name>MainRuntime_Disclaimer</name>
    <message>
        <source>Sofware Update</source>
        <comment>Title of Update Disclaimer</comment>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Please carry out a software update before using the device for the first time to be able to use all functions of the device.</source>
        <comment>Message of UpdateDisclaimer</comment>
        <translation>Realice una actualización de software antes de usar el dispositivo por primera vez para poder utilizar todas sus funciones.</translation>
    </message>
    <message>
        <source>Show software update hint again</source>
        <comment>switch label Update Disclaimer</comment>
        <translation>Volver a mostrar el aviso de actualización de software</translation>
    </message>
</context>
</TS>
