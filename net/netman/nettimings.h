#pragma once

// How long the network manager waits for things. The defaults are the
// program's; tests and benchmarks shorten them (NetMan::setTimings).
struct NetManTimings
{
    // A persistent or realtime change is saved this long after the last one...
    int saveWaitTrafficMs = 2000;
    // ...and at the latest this long after the first unsaved one.
    int saveCapMs = 3600000;
    // An interface scan of the KNX or BAOS driver gets this long for its answer.
    int knxScanMs = 10000;
    int baosScanMs = 10000;
    // Setting a KNX interface's physical address gets the scan's time plus this.
    int physicalAddressExtraMs = 5000;
    // How long a started scene shows as running in demo mode.
    int demoScenaryRunMs = 2000;
    // How long the download of offline changes waits for the core's answer.
    int offlineDownloadAnswerMs = 10000;
    // How long teardown waits for the client to publish its will and leave;
    // the client leaves 1 s after the will, so less than 1.1 s is not taken.
    int disconnectWaitMs = 3000;
    // How often a resume asks again while the paused disconnection is under way.
    int resumeRetryMs = 10;
};
