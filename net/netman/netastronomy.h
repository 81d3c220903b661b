#pragma once

// NetMan's astronomical data: the core's own while a core is connected,
// otherwise computed here for the installation's location and this
// computer's time zone.

class NetMan;

class NetAstronomy
{
public:
    explicit NetAstronomy(NetMan& netman) : m(netman) { }

    void astronomical();

    // This computer's offset from UTC now, in hours, daylight saving
    // included, with its fraction (+5:30 is 5.5).
    static double currentTimezoneHours();

private:
    NetMan& m;
};
