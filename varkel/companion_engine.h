// The companion tool's prayer times: the six daily times for a run of days of one year,
// kept in a table of 32-bit floats that the report prints.
//
// Each day starts from the previous day's results as its estimates of when to evaluate
// the sun; there is no iteration within a day. Times are clock hours of the settings'
// zone, wrapped into 0..24 before the daylight-saving hour is added. A time that does
// not exist holds kCompanionNoTime (10000000.0, plus 1.0 on a daylight-saving day).
#pragma once

#include "varkel/companion_settings.h"
#include "varkel/companion_sun.h"

// Slots of one day's entry; slots 6 and 7 are never written.
enum CompanionTimeSlot {
    kCompanionDawn = 0,
    kCompanionSunrise = 1,
    kCompanionNoon = 2,
    kCompanionAfternoon = 3,
    kCompanionSunset = 4,
    kCompanionNight = 5,
};
static const int kCompanionTableDays = 366;
static const int kCompanionTimesPerDay = 6;
static const int kCompanionEntrySlots = 8;

// Entry i is day of the year i + 1 (entry 0 is 1 January); 32 bytes per entry.
struct CompanionDayTable {
    float entries[kCompanionTableDays][kCompanionEntrySlots];
};

// Fills entries firstDay .. endDay - 1 (0-based days of the year, endDay excluded) of
// *table for `year` at the place of `settings`; every other entry keeps what it held.
// The run is clipped to 0..366; an empty run writes nothing.
void ComputeCompanionTimes(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                           CompanionDayTable* table);
