#include "dovenar/report/report_parameters.h"

#include "engine/convention_times.h"

void FillReportPrayerParameters(double latitudeDegrees, double longitudeDegrees, double timeZone,
                                PrayerParameters* p)
{
    // The report's parameters are the classic convention's, kept once in engine/conventions.
    // That convention has no Ramadan rule, so the date given does not matter.
    static const int kAnyYear = 2000, kAnyMonth = 1, kAnyDay = 1;
    ConventionChoice classic;
    SetDefaultConventionChoice(&classic);
    PreciseRules unused;
    FillConventionParameters(&classic, latitudeDegrees, longitudeDegrees, timeZone, kAnyYear, kAnyMonth, kAnyDay, p,
                             &unused);
}
