#include "dovenar/shell/report_request.h"

#include <cstdio>
#include <cstring>

void KeepReportRequest(const char* town, double latitude, double longitude, const TimesClock& clock,
                       const ConventionChoice& convention, int hijriAdjustDays, int year, int month,
                       ReportRequest* kept)
{
    std::memset(kept, 0, sizeof *kept);
    kept->made = true;
    std::snprintf(kept->town, sizeof kept->town, "%s", town);
    kept->latitude = latitude;
    kept->longitude = longitude;
    kept->clock = clock;
    kept->convention = convention;
    kept->hijriAdjustDays = hijriAdjustDays;
    kept->year = year;
    kept->month = month;
}

void TimetableOfReportRequest(const ReportRequest& kept, TimetableToday today, std::int64_t stampUtc,
                              TimetableRequest* request)
{
    request->town = kept.town;
    request->latitude = kept.latitude;
    request->longitude = kept.longitude;
    request->zone = kept.clock.zone;
    request->offsetMinutes = kept.clock.offsetMinutes;
    request->convention = &kept.convention;
    request->year = kept.year;
    request->month = kept.month;
    request->hijriAdjustDays = kept.hijriAdjustDays;
    request->today = today;
    request->stampUtc = stampUtc;
    request->iqamah = nullptr;
    request->mosque = nullptr;
}
