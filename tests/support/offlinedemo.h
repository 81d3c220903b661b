#pragma once

// The program's network manager offline on the demo project, whose engine
// answers every request as a core would, and the database manager built on
// the project it loaded (tests/db/dbmanchecks/offlinecore.h).

#include "../db/dbmanchecks/offlinecore.h"

namespace testsupport {

// Fails the whole run when the engine does not come up: no case could say anything without it.
inline void startOfflineDemo(checks::OfflineCore& core)
{
    if (!core.start(netmantest::readJson(netmantest::DEMO_PERSISTENT)))
        qFatal("the offline core did not start");
    core.build();
}

} // namespace testsupport
