// The method parameters of the monthly report: everything fixed but the place and zone.
#pragma once

#include "engine/prayer_times.h"

// Fills `parameters` for a place in degrees (north and east positive) and a time zone in
// hours east of Greenwich: 19 degree dawn, night 1.5 hours after sunset, shadow factor 1,
// 300 m observer height, 45 degree reference latitude.
void FillReportPrayerParameters(double latitudeDegrees, double longitudeDegrees, double timeZone,
                                PrayerParameters* parameters);
