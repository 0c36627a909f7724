#include "tools/dovenar-cli/ramadan_options.h"

#include "dovenar/report/ramadan_times.h"
#include "engine/hijri_calendar.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/further_options.h"

#include <cstdio>
#include <string>

static const char kCommand[] = "timetable";
static const int kOutsideTable = 1;
static const long kFirstGregorianYear = 1;
static const long kLastGregorianYear = 9999;
static const double kMostImsakMinutes = 120.0;

int RunRamadanTimetable(const CliOption* options, int count, const TimetableRequest& request, int format,
                        const IqamahRules* iqamah)
{
    const char* year = OptionValue(options, count, "--ramadan");
    bool gregorian = OptionValue(options, count, "--gregorian-year") != nullptr;
    if (year == nullptr) return UsageError(kDovenarCliName, kCommand, "--gregorian-year needs --ramadan YEAR");
    for (const char* other : {"--year", "--month", "--extra", "--ishraq", "--zawal", "--yellowing"}) {
        if (OptionValue(options, count, other) == nullptr) continue;
        char message[64];
        std::snprintf(message, sizeof message, "--ramadan and %s exclude each other", other);
        return UsageError(kDovenarCliName, kCommand, message);
    }
    long value;
    long low = gregorian ? kFirstGregorianYear : kHijriTableFirstYear;
    long high = gregorian ? kLastGregorianYear : kHijriTableLastYear;
    if (!ParseIntegerArg(year, low, high, &value)) {
        char message[96];
        std::snprintf(message, sizeof message, "--ramadan must be a whole number in %ld..%ld%s", low, high,
                      gregorian ? " (a Gregorian year)" : " (a Hijri year of the table)");
        return UsageError(kDovenarCliName, kCommand, message);
    }
    int hijriYear = (int)value;
    if (gregorian && !RamadanYearOfGregorianYear((int)value, request.hijriAdjustDays, &hijriYear)) {
        std::fprintf(stderr, "%s %s: no Ramadan of the Hijri table begins in %ld\n", kDovenarCliName, kCommand, value);
        return kOutsideTable;
    }
    FurtherTimesRules rules;
    SetDefaultFurtherTimesRules(request.convention != nullptr ? request.convention->convention : nullptr, &rules);
    const char* imsak = OptionValue(options, count, "--imsak");
    if (imsak != nullptr && (!ParseNumberArg(imsak, &rules.imsakMinutes) || rules.imsakMinutes < 0.0 ||
                             rules.imsakMinutes > kMostImsakMinutes))
        return UsageError(kDovenarCliName, kCommand, "--imsak must be a number of minutes from 0 to 120");

    static RamadanTimes ramadan;
    TimesClock clock = {request.zone, request.offsetMinutes};
    if (!ComputeRamadanTimes(request.latitude, request.longitude, clock, request.convention, &rules, hijriYear,
                             request.hijriAdjustDays, &ramadan, iqamah)) {
        std::fprintf(stderr, "%s %s: Ramadan %d lies outside the Hijri table\n", kDovenarCliName, kCommand, hijriYear);
        return kOutsideTable;
    }
    TimetableLabels labels;
    ClockTimetableLabels(request.town, request.latitude, request.longitude, clock, request.convention, &labels);
    std::string bytes;
    switch (format) {
    case kRamadanHtml: WriteRamadanTimetableHtml(ramadan, labels, &bytes, request.mosque); break;
    case kRamadanCsv: WriteRamadanCsv(ramadan, &bytes); break;
    case kRamadanJson: WriteRamadanJson(ramadan, labels, &bytes); break;
    default: WriteRamadanIcs(ramadan, labels, request.stampUtc, &bytes); break;
    }
    return WriteCommandOutput(kDovenarCliName, kCommand, bytes.data(), bytes.size(), OptionValue(options, count, "--out"));
}
