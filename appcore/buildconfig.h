#pragma once

// The build's fixed configuration: one place for the constants the views ask
// the application object for. Nothing at run time changes them.

#include <appcore/buildoptions.h>

#include <QLatin1String>

namespace buildconfig {

inline constexpr const char* appVersion = "1.0.22";
inline constexpr const char* company = "Velko";
inline constexpr const char* appName = "Tavodesk";
inline constexpr const char* product = "KNX Quillon";
inline constexpr const char* logFileName = "quillon";
inline constexpr const char* confFileSuffix = "tvd";
inline constexpr const char* brandDeviceId = "Keldo";
// Which program this is (the CMake options of the same names): the designer of
// the panel's project when both hold, the client of a core when both are off.
inline constexpr bool ideOnlyMode = TAVODESK_IDE_ONLY != 0;
inline constexpr bool knxBaosMode = TAVODESK_KNX_BAOS_MODE != 0;
#ifndef TAVODESK_ORGANIZATION_DOMAIN
#define TAVODESK_ORGANIZATION_DOMAIN "velko.example"
#endif
inline constexpr const char* organizationDomain = TAVODESK_ORGANIZATION_DOMAIN;
inline constexpr const char* copyright = "2026 Velko";
inline constexpr const char* website = "www.velko.example";
inline constexpr const char* phone = "+49 761 000000";
inline constexpr const char* mail = "support@velko.example";
#ifndef TAVODESK_BUILD_COMMIT
#define TAVODESK_BUILD_COMMIT "unknown"
#endif
#ifndef TAVODESK_BUILD_WORKSPACE
#define TAVODESK_BUILD_WORKSPACE "tavodesk"
#endif
inline constexpr const char* buildCommit = TAVODESK_BUILD_COMMIT;
inline constexpr const char* buildWorkspace = TAVODESK_BUILD_WORKSPACE;

} // namespace buildconfig
