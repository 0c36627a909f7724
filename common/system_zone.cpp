#include "common/system_zone.h"

#include "common/messages.h"

#include "common/time_zone.h"

#include <cstdint>
#include <cstring>

const char kSystemZoneUnknownMessage[] = N_("Cannot get the time zone of this computer.");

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
// Offsets into kWindowsZoneTexts (see Text) and kWindowsZoneLists.
struct WindowsZoneRow {
    std::uint16_t keyName;
    std::uint16_t territory;
    std::uint16_t zones;     // every zone CLDR lists, the territory's own first: a count, then zone numbers
};
}

// Made from CLDR's windowsZones.xml by scripts/make-windows-zones, sorted by key name,
// then territory ("001" first).
#include "common/windows_zone_table.inc"
static const std::size_t kWindowsZoneRows = sizeof kWindowsZones / sizeof kWindowsZones[0];

// A text of the table by its offset.
static const char* Text(std::uint16_t offset) { return kWindowsZoneTexts + offset; }

// The name of a row's own zone (the first of its list), from the zone data.
static const char* OwnZoneName(const WindowsZoneRow& row) { return ZoneName(kWindowsZoneLists[row.zones + 1]); }

// The first row of the key name, or kWindowsZoneRows when the table lacks it.
static std::size_t FirstRowOf(const char* keyName)
{
    if (keyName == nullptr) return kWindowsZoneRows;
    std::size_t low = 0, high = kWindowsZoneRows;
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        if (std::strcmp(Text(kWindowsZones[middle].keyName), keyName) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < kWindowsZoneRows && std::strcmp(Text(kWindowsZones[low].keyName), keyName) == 0 ? low : kWindowsZoneRows;
}

static bool ListsName(const WindowsZoneRow& row, const char* name)
{
    const std::uint16_t* list = kWindowsZoneLists + row.zones;
    for (std::uint16_t at = 1; at <= list[0]; ++at)
        if (std::strcmp(ZoneName(list[at]), name) == 0) return true;
    return false;
}

static const char kWholeZoneTerritory[] = "001";

const char* TzZoneOfWindowsZoneIn(const char* keyName, const char* territory)
{
    std::size_t first = FirstRowOf(keyName);
    if (first == kWindowsZoneRows) return nullptr;
    std::size_t whole = kWindowsZoneRows;
    for (std::size_t row = first; row < kWindowsZoneRows && std::strcmp(Text(kWindowsZones[row].keyName), keyName) == 0; ++row) {
        if (territory != nullptr && std::strcmp(Text(kWindowsZones[row].territory), territory) == 0) return OwnZoneName(kWindowsZones[row]);
        if (std::strcmp(Text(kWindowsZones[row].territory), kWholeZoneTerritory) == 0) whole = row;
    }
    return whole < kWindowsZoneRows ? OwnZoneName(kWindowsZones[whole]) : nullptr;
}

const char* TzZoneOfWindowsZone(const char* keyName) { return TzZoneOfWindowsZoneIn(keyName, kWholeZoneTerritory); }

bool WindowsZoneListsTzZone(const char* keyName, const char* tzName)
{
    if (tzName == nullptr || tzName[0] == '\0') return false;
    for (std::size_t row = FirstRowOf(keyName); row < kWindowsZoneRows && std::strcmp(Text(kWindowsZones[row].keyName), keyName) == 0; ++row)
        if (ListsName(kWindowsZones[row], tzName)) return true;
    return false;
}

// Seconds of half a year: the other season's offset is looked up that far away.
static const std::int64_t kHalfYearSeconds = 183LL * 24 * 3600;

// Whether the tz zone shows the clock Windows reports: the offset and the summer time
// now, and the other season's offset half a year away.
static bool ZoneKeepsWindowsClock(const char* tzName, const SystemZoneReport& report, std::int32_t nowMinutes,
                                  std::int64_t utcSeconds)
{
    int zone = tzName != nullptr ? FindZone(tzName) : -1;
    if (zone < 0) return false;
    bool daylightNow = report.answer == kSystemZoneDaylight;
    ZoneOffset now = ZoneOffsetAtInstant(zone, utcSeconds);
    if (now.offsetMinutes != nowMinutes || now.daylight != daylightNow) return false;
    long otherBias = report.bias;
    if (report.answer == kSystemZoneDaylight) otherBias += report.standardBias;
    if (report.answer == kSystemZoneStandard) otherBias += report.daylightBias;
    if (report.answer == kSystemZoneNoRule) otherBias += report.standardBias;
    ZoneOffset later = ZoneOffsetAtInstant(zone, utcSeconds + kHalfYearSeconds);
    return later.offsetMinutes == OffsetMinutesFromBias(otherBias);
}

bool ReadSystemZone(const SystemZoneReport& report, const char* keptZone, std::int64_t utcSeconds, SystemZone* zone)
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
    zone->zoneName = nullptr;
    if (report.keyName[0] == '\0') return true;
    if (WindowsZoneListsTzZone(report.keyName, keptZone) ||
        ZoneKeepsWindowsClock(keptZone, report, zone->offsetMinutes, utcSeconds)) {
        zone->zoneName = keptZone;
    } else {
        zone->zoneName = TzZoneOfWindowsZoneIn(report.keyName, report.territory[0] != '\0' ? report.territory : nullptr);
    }
    return true;
}
