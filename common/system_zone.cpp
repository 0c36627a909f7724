#include "common/system_zone.h"

#include <cstring>

const char kSystemZoneUnknownMessage[] = "Can not get the time zone of this computer.";

std::int32_t OffsetMinutesFromBias(long biasMinutes)
{
    return static_cast<std::int32_t>(-biasMinutes);
}

double TimeZoneFromBias(long biasMinutes)
{
    static const double kMinutesPerHour = 60.0;
    return OffsetMinutesFromBias(biasMinutes) / kMinutesPerHour;
}

namespace {
struct WindowsZonePair {
    const char* keyName;
    const char* tzName;
};
}

// Made from CLDR's windowsZones.xml by scripts/make-windows-zones, sorted by key name.
static const WindowsZonePair kWindowsZones[] = {
#include "common/windows_zone_table.inc"
};

const char* TzZoneOfWindowsZone(const char* keyName)
{
    if (keyName == nullptr) return nullptr;
    std::size_t low = 0, high = sizeof kWindowsZones / sizeof kWindowsZones[0];
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        int order = std::strcmp(kWindowsZones[middle].keyName, keyName);
        if (order == 0) return kWindowsZones[middle].tzName;
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return nullptr;
}

bool ReadSystemZone(const SystemZoneReport& report, SystemZone* zone)
{
    long bias = report.bias;
    switch (report.answer) {
    case kSystemZoneDaylight:
        bias += report.daylightBias;
        break;
    case kSystemZoneStandard:
    case kSystemZoneNoRule:
        bias += report.standardBias;
        break;
    default:
        return false;
    }
    zone->offsetMinutes = OffsetMinutesFromBias(bias);
    zone->daylight = report.answer == kSystemZoneDaylight;
    zone->zoneName = report.keyName[0] != '\0' ? TzZoneOfWindowsZone(report.keyName) : nullptr;
    return true;
}
