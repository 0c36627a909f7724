// The companion engine's daylight-saving step: the hour added to the stored times of
// the days that have it, after the times themselves are computed.
#pragma once

#include "varkel/companion_engine.h"

// Adds 1.0 to slots 0..5 of the entries firstDay .. endDay - 1 of *table that lie on a
// day with the daylight-saving hour of `year` (a marker value too); nothing when the
// settings' daylightSavingSwitch is 0.
void AddCompanionDaylightHour(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                              CompanionDayTable* table);
