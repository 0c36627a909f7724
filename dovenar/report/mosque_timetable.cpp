#include "dovenar/report/mosque_timetable.h"

#include "common/messages.h"
#include "common/time_zone.h"
#include "dovenar/report/monthly_report.h"
#include "engine/gregorian_calendar.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

static const int kFieldsPerRow = 1 + kMinuteTimes;
static const int kLatestHour = 23, kLatestMinute = 59;
static const int kFirstYear = 1, kLastYear = 9999;

// "HH:MM" (H:MM too) to minutes; blank (or only spaces) is NaN.
static bool ReadClockField(const std::string& field, double* minutes)
{
    size_t begin = field.find_first_not_of(" \t");
    if (begin == std::string::npos) {
        *minutes = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    size_t end = field.find_last_not_of(" \t");
    std::string text = field.substr(begin, end - begin + 1);
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() != colon + 3) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != colon && !std::isdigit((unsigned char)text[i])) return false;
    int hours = std::atoi(text.substr(0, colon).c_str()), mins = std::atoi(text.substr(colon + 1).c_str());
    if (hours > kLatestHour || mins > kLatestMinute) return false;
    *minutes = hours * 60.0 + mins;
    return true;
}

// "YYYY-MM-DD" naming a date that exists.
static bool ReadDateField(const std::string& field, int* year, int* month, int* day)
{
    size_t begin = field.find_first_not_of(" \t");
    size_t end = field.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    std::string text = field.substr(begin, end - begin + 1);
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (int i = 0; i < 10; ++i)
        if (i != 4 && i != 7 && !std::isdigit((unsigned char)text[i])) return false;
    *year = std::atoi(text.substr(0, 4).c_str());
    *month = std::atoi(text.substr(5, 2).c_str());
    *day = std::atoi(text.substr(8, 2).c_str());
    return *year >= kFirstYear && *year <= kLastYear && *month >= 1 && *month <= 12 && *day >= 1 &&
           *day <= GregorianMonthLength(*year, *month);
}

static bool SplitFields(const std::string& line, std::vector<std::string>* fields)
{
    fields->clear();
    char separator = line.find('\t') != std::string::npos && line.find(',') == std::string::npos ? '\t' : ',';
    size_t start = 0;
    while (true) {
        size_t next = line.find(separator, start);
        fields->push_back(line.substr(start, next == std::string::npos ? std::string::npos : next - start));
        if (next == std::string::npos) break;
        start = next + 1;
    }
    // A spreadsheet may leave out the blanks at the end of a row.
    while ((int)fields->size() < kFieldsPerRow && fields->size() > 1) fields->push_back("");
    return (int)fields->size() == kFieldsPerRow;
}

static bool Refuse(int line, const char* what, std::string* error)
{
    char text[320];
    if (line > 0) {
        std::snprintf(text, sizeof text, Tr("line %d: %s"), line, what);
    } else {
        std::snprintf(text, sizeof text, "%s", what);
    }
    *error = text;
    return false;
}

bool ReadMosqueTimetable(const std::string& text, const TimesClock& clock, std::vector<FitDay>* days,
                         std::string* error)
{
    static const char* const kNames[kMinuteTimes] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "isha"};
    days->clear();
    int lineNumber = 0;
    size_t start = 0;
    std::vector<std::string> fields;
    bool byZone = clock.zone >= 0 && clock.zone < ZoneCount();
    while (start < text.size()) {
        size_t newline = text.find('\n', start);
        std::string line = text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
        start = newline == std::string::npos ? text.size() : newline + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (lineNumber == 1 && !std::isdigit((unsigned char)line[first])) continue;   // a heading
        if (!SplitFields(line, &fields))
            return Refuse(lineNumber, Tr("is not DATE,fajr,sunrise,dhuhr,asr,maghrib,isha"), error);
        FitDay day;
        if (!ReadDateField(fields[0], &day.year, &day.month, &day.day))
            return Refuse(lineNumber, Tr("does not begin with an existing date YYYY-MM-DD"), error);
        for (int i = 0; i < kMinuteTimes; ++i) {
            if (!ReadClockField(fields[1 + i], &day.givenMinutes[i])) {
                char what[192];
                std::snprintf(what, sizeof what, Tr("the %s time is not HH:MM or blank"), kNames[i]);
                return Refuse(lineNumber, what, error);
            }
        }
        if ((int)days->size() >= kMostTimetableDays) return Refuse(lineNumber, Tr("more than 4000 days"), error);
        day.zoneHours = byZone ? ZoneDayOffsetHours(clock.zone, day.year, day.month, day.day)
                               : clock.offsetMinutes / 60.0;
        days->push_back(day);
    }
    int given = 0;
    for (const FitDay& d : *days) {
        bool any = false;
        for (int i = 0; i < kMinuteTimes; ++i) any = any || d.givenMinutes[i] == d.givenMinutes[i];
        given += any ? 1 : 0;
    }
    if (given < kLeastFitDays) {
        char what[160];
        std::snprintf(what, sizeof what, Tr("gives fewer than %d days"), kLeastFitDays);
        return Refuse(0, what, error);
    }
    return true;
}

std::string FitReportText(const std::vector<FitDay>& days, const FitResult& result,
                          const std::vector<int>& differences)
{
    const ConventionChoice& c = result.choice;
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, Tr("Method: %s (%s), Asr %s\n"), c.convention->title, c.convention->name,
                  kAsrSchools[c.asrSchool].name);
    out += line;
    if (c.fajrDegrees >= 0.0) {
        std::snprintf(line, sizeof line, Tr("Fajr: the sun %g degrees below the horizon\n"), c.fajrDegrees);
        out += line;
    }
    if (c.ishaMinutes >= 0.0) {
        std::snprintf(line, sizeof line, Tr("Isha: %g minutes after Maghrib\n"), c.ishaMinutes);
        out += line;
    } else if (c.ishaDegrees >= 0.0) {
        std::snprintf(line, sizeof line, Tr("Isha: the sun %g degrees below the horizon\n"), c.ishaDegrees);
        out += line;
    }
    std::string adjust;
    for (int i = 0; i < kMinuteTimes; ++i) {
        if (c.adjustMinutes[i] == 0.0) continue;
        std::snprintf(line, sizeof line, "%s%s %+d", adjust.empty() ? "" : ", ", kTimeKeys[i],
                      (int)c.adjustMinutes[i]);
        adjust += line;
    }
    out += std::string(Tr("Minutes added:")) + " " + (adjust.empty() ? std::string(Tr("none beyond the method's own")) : adjust) + "\n";
    out += std::string(Tr("Rounding:")) + " " +
           (c.rounding == kConventionRounding ? Tr("the method's own") : kRoundingNames[c.rounding]) + "\n";
    out += std::string(Tr("Difference on each day, computed minus given, in minutes:")) + "\n";
    out += "date      ";
    for (int i = 0; i < kMinuteTimes; ++i) {
        std::snprintf(line, sizeof line, " %7s", kTimeKeys[i]);
        out += line;
    }
    out += "\n";
    for (size_t d = 0; d < days.size(); ++d) {
        std::snprintf(line, sizeof line, "%04d-%02d-%02d", days[d].year, days[d].month, days[d].day);
        out += line;
        for (int i = 0; i < kMinuteTimes; ++i) {
            if (days[d].givenMinutes[i] != days[d].givenMinutes[i]) {
                std::snprintf(line, sizeof line, " %7s", "-");
            } else {
                std::snprintf(line, sizeof line, " %+7d", differences[d * kMinuteTimes + i]);
            }
            out += line;
        }
        out += "\n";
    }
    std::snprintf(line, sizeof line,
                  Tr("Times compared: %d; on the minute: %d; within a minute: %d; largest difference: %d min\n"),
                  result.timesCompared, result.timesOnTheMinute, result.timesWithinAMinute, result.largestDifference);
    out += line;
    char options[512];
    ConventionOptionsText(&c, options, sizeof options);
    out += std::string(options) + "\n";
    return out;
}
