#include "common/system_zone_win32.h"

#include <windows.h>

#include <cstring>

namespace {
// DYNAMIC_TIME_ZONE_INFORMATION of Windows Vista and later, which the XP-level headers
// do not declare.
struct DynamicZoneInformation {
    TIME_ZONE_INFORMATION zone;
    WCHAR timeZoneKeyName[128];
    BOOLEAN dynamicDaylightTimeDisabled;
};
typedef DWORD(WINAPI* GetDynamicZoneProc)(DynamicZoneInformation*);
typedef LONG(WINAPI* GetUserGeoIdProc)(DWORD);
typedef int(WINAPI* GetGeoInfoProc)(LONG, DWORD, LPSTR, int, WORD);
}

// The user's country as two letters ("HR"), or "" where this Windows cannot say.
static void UserTerritory(char* territory, std::size_t size)
{
    static const DWORD kNationClass = 16;   // GEOCLASS_NATION
    static const DWORD kIsoTwoLetters = 4;  // GEO_ISO2
    static const LONG kNoGeo = -1;          // GEOID_NOT_AVAILABLE
    territory[0] = '\0';
    GetUserGeoIdProc userGeo = reinterpret_cast<GetUserGeoIdProc>(Kernel32EntryPoint("GetUserGeoID"));
    GetGeoInfoProc geoInfo = reinterpret_cast<GetGeoInfoProc>(Kernel32EntryPoint("GetGeoInfoA"));
    if (userGeo == NULL || geoInfo == NULL) return;
    LONG geo = userGeo(kNationClass);
    char text[8] = "";
    if (geo == kNoGeo || geoInfo(geo, kIsoTwoLetters, text, sizeof text, 0) <= 0) return;
    if (std::strlen(text) + 1 == size) std::memcpy(territory, text, size);
}

void* Kernel32EntryPoint(const char* name)
{
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    FARPROC proc = kernel != NULL ? GetProcAddress(kernel, name) : NULL;
    // FARPROC is the generic entry point: going through void* tells the compiler so.
    return reinterpret_cast<void*>(proc);
}

static int AnswerOf(DWORD id)
{
    switch (id) {
    case TIME_ZONE_ID_UNKNOWN: return kSystemZoneNoRule;
    case TIME_ZONE_ID_STANDARD: return kSystemZoneStandard;
    case TIME_ZONE_ID_DAYLIGHT: return kSystemZoneDaylight;
    default: return kSystemZoneInvalid;
    }
}

void QuerySystemZone(SystemZoneReport* report)
{
    std::memset(report, 0, sizeof *report);
    DynamicZoneInformation dynamic;
    std::memset(&dynamic, 0, sizeof dynamic);
    GetDynamicZoneProc getDynamic =
        reinterpret_cast<GetDynamicZoneProc>(Kernel32EntryPoint("GetDynamicTimeZoneInformation"));
    DWORD id = getDynamic != NULL ? getDynamic(&dynamic) : GetTimeZoneInformation(&dynamic.zone);
    report->answer = AnswerOf(id);
    report->bias = dynamic.zone.Bias;
    report->standardBias = dynamic.zone.StandardBias;
    report->daylightBias = dynamic.zone.DaylightBias;
    // Key names are ASCII; anything else cannot be one CLDR knows.
    for (std::size_t i = 0; i + 1 < sizeof report->keyName && dynamic.timeZoneKeyName[i] != 0; ++i) {
        WCHAR c = dynamic.timeZoneKeyName[i];
        if (c > 0x7E) {
            report->keyName[0] = '\0';
            break;
        }
        report->keyName[i] = static_cast<char>(c);
    }
    UserTerritory(report->territory, sizeof report->territory);
}

long long SystemUtcSeconds()
{
    static const unsigned long long kTicksPerSecond = 10000000ULL;
    static const unsigned long long kTicksFrom1601To1970 = 116444736000000000ULL;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<long long>((ticks - kTicksFrom1601To1970) / kTicksPerSecond);
}
