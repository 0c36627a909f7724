// The request a monthly report was made from: the place, its clock, the convention, the
// Hijri adjustment and the month. The view page's "Save as..." and "Print timetable..."
// make their timetable from it, so that a place changed after the report (by "Save this
// Town info", say) never names another place than the report shows. Portable.
#pragma once

#include "dovenar/report/month_times.h"
#include "dovenar/report/timetable_files.h"
#include "common/location.h"
#include "engine/convention_times.h"

#include <cstdint>

struct ReportRequest {
    bool made;                    // false until a report was made in this run
    char town[kTownNameSize];
    double latitude, longitude;   // degrees, north and east positive
    TimesClock clock;
    ConventionChoice convention;
    int hijriAdjustDays;
    int year, month;
};

// Keeps what a report was made from (the town's name cut to its field).
void KeepReportRequest(const char* town, double latitude, double longitude, const TimesClock& clock,
                       const ConventionChoice& convention, int hijriAdjustDays, int year, int month,
                       ReportRequest* kept);

// The timetable of the kept report's month; the request points into *kept, which must
// outlive it. `today` is the row to mark, stampUtc the file's time of making.
void TimetableOfReportRequest(const ReportRequest& kept, TimetableToday today, std::int64_t stampUtc,
                              TimetableRequest* request);
