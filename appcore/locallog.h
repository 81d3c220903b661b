#pragma once

// The local log: switching the log file on and off and its verbosity.

#include "appcore_global.h"

class AppCore;

class APPCORE_EXPORT AppLocalLog
{
public:
    explicit AppLocalLog(AppCore& app);

    void enableLocalLog(bool enable, int level);
    void localLogSetLevel(int level);
    void stopLocalLog();

private:
    AppCore& m_app;
};
