#include "varkel/companion_daylight_hour.h"

#include "varkel/daylight_saving.h"

void AddCompanionDaylightHour(const CompanionEngineSettings& settings, int year, int firstDay, int endDay,
                              CompanionDayTable* table)
{
    static const float kDaylightHour = 1.0f;
    DaylightSavingSpan daylight = DaylightSavingDays(year, settings.daylightSavingSwitch);
    // The hour goes on the stored 32-bit values: entry i is day i + 1, so the span's
    // first day through its last day inclusive.
    if (daylight.lastDay == 0 || firstDay >= daylight.lastDay) return;
    int from = daylight.firstDay - 1 > firstDay ? daylight.firstDay - 1 : firstDay;
    for (int i = from; i < daylight.lastDay && i < endDay; ++i) {
        for (int slot = 0; slot < kCompanionTimesPerDay; ++slot) table->entries[i][slot] += kDaylightHour;
    }
}
