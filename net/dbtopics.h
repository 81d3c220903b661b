#pragma once

// The core's four database channels. Each group is a header of its own under
// dbtopics/, for the files that need only one of them.

#include "dbtopics/command.h"
#include "dbtopics/persistent.h"
#include "dbtopics/presencesimulation.h"
#include "dbtopics/realtime.h"
