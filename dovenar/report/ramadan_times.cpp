#include "dovenar/report/ramadan_times.h"

#include "common/calendar_names.h"
#include "dovenar/report/exports.h"
#include "dovenar/report/further_exports.h"
#include "dovenar/report/iqamah_exports.h"
#include "dovenar/report/text_buffer.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_adjustment.h"

#include <cmath>
#include <cstdio>

static const int kShawwal = 10;
static const int kLastTenFirstNight = 21;
static const int kFriday = 5;
static const char kOddNightNote[] = "odd night";
static const char kEidNote[] = "Eid al-Fitr";

bool IsOddNightOfTheLastTen(int hijriDay)
{
    return hijriDay >= kLastTenFirstNight && hijriDay % 2 == 1;
}

// The civil date of a Julian day number.
static void CivilDateOfDayNumber(double julianDayNumber, int* year, int* month, int* day)
{
    JulianDayToGregorian(julianDayNumber, year, month, day);
}

bool RamadanYearOfGregorianYear(int gregorianYear, int hijriAdjustDays, int* hijriYear)
{
    int hy, hm, hd, weekday;
    if (GregorianToAdjustedHijri(gregorianYear, 1, 1, hijriAdjustDays, &hy, &hm, &hd, &weekday) != 0) return false;
    // Ramadan of the Hijri year current on 1 January, or of the next one.
    for (int candidate = hy; candidate <= hy + 1; ++candidate) {
        double first = AdjustedHijriToJulianDay(candidate, kRamadanMonth, 1, hijriAdjustDays);
        if (std::isnan(first)) continue;
        int y, m, d;
        CivilDateOfDayNumber(first, &y, &m, &d);
        if (y == gregorianYear) {
            *hijriYear = candidate;
            return true;
        }
    }
    return false;
}

bool UpcomingRamadanYear(int year, int month, int day, int hijriAdjustDays, int* hijriYear)
{
    int hy, hm, hd, weekday;
    if (GregorianToAdjustedHijri(year, month, day, hijriAdjustDays, &hy, &hm, &hd, &weekday) != 0) return false;
    *hijriYear = hm <= kRamadanMonth ? hy : hy + 1;
    return !std::isnan(AdjustedHijriToJulianDay(*hijriYear, kShawwal, 1, hijriAdjustDays));
}

bool ComputeRamadanTimes(double latitude, double longitude, const TimesClock& clock,
                         const ConventionChoice* convention, const FurtherTimesRules* rules, int hijriYear,
                         int hijriAdjustDays, RamadanTimes* out, const IqamahRules* iqamahRules)
{
    double first = AdjustedHijriToJulianDay(hijriYear, kRamadanMonth, 1, hijriAdjustDays);
    double eid = AdjustedHijriToJulianDay(hijriYear, kShawwal, 1, hijriAdjustDays);
    if (std::isnan(first) || std::isnan(eid)) return false;
    int fastDays = (int)(eid - first);
    if (fastDays < 29 || fastDays > 30) return false;
    out->hijriYear = hijriYear;
    out->fastDays = fastDays;
    out->imsakMinutes = rules->imsakMinutes;
    MonthTimes& rows = out->rows;
    rows.dayCount = fastDays + 1;
    for (int i = 0; i < rows.dayCount; ++i) {
        int y, m, d;
        CivilDateOfDayNumber(first + i, &y, &m, &d);
        if (i == 0) {
            rows.year = y;
            rows.month = m;
        }
        ComputeDayTimes(latitude, longitude, clock, convention, y, m, d, hijriAdjustDays, &rows.days[i]);
    }
    ComputeMonthFurtherTimes(latitude, longitude, clock, convention, rules, rows, out->further);
    out->hasIqamah = iqamahRules != nullptr;
    for (int i = 0; out->hasIqamah && i < rows.dayCount; ++i)
        ComputeIqamahDay(rows.days[i], clock, *iqamahRules, &out->iqamah[i]);
    return true;
}

static void AppendClock(double hours, const char* missing, std::string* out)
{
    char clock[6];
    if (FormatClockTime(hours, clock))
        out->append(clock);
    else
        out->append(missing);
}

static bool IsEidRow(const RamadanTimes& ramadan, int row) { return row == ramadan.fastDays; }

static const char* RowNote(const RamadanTimes& ramadan, int row)
{
    if (IsEidRow(ramadan, row)) return kEidNote;
    return IsOddNightOfTheLastTen(ramadan.rows.days[row].hijriDay) ? kOddNightNote : "";
}

// The page's own rules on top of the monthly timetable's print style.
static const char kRamadanStyle[] =
    "tr.qadr td{background:#e8e4f6}tr.eid td{background:#ffe08a;font-weight:bold}td.iftar,th.iftar{font-weight:bold}";
// With congregation columns: narrower cells, and the Jumu'ah lines small.
static const char kRamadanJamaahStyle[] =
    "tr.jumuah td{text-align:left;font-weight:bold;background:#edf6ed;padding:0.1mm 1.2mm;font-size:7pt}"
    "td,th{padding:0.3mm 0.6mm;font-size:7.5pt}td{white-space:nowrap}";

static void AppendDateText(const DayTimes& day, std::string* out)
{
    AppendFormat(out, "%s %d %s %d", WeekdayNames[day.weekday], day.day, GregorianMonthNames[day.month], day.year);
}

void WriteRamadanTimetableHtml(const RamadanTimes& ramadan, const TimetableLabels& labels, std::string* out,
                               const MosqueHeading* mosque)
{
    const MonthTimes& rows = ramadan.rows;
    std::string town = TextAsUtf8(labels.town);
    char title[64];
    std::snprintf(title, sizeof title, "Ramadan %d AH", ramadan.hijriYear);
    AppendTimetableHead(out, std::string(title) + ": " + town,
                        ramadan.hasIqamah ? (std::string(kRamadanStyle) + kRamadanJamaahStyle).c_str() : kRamadanStyle);
    out->append("<section>\n");
    AppendMosqueHeading(mosque, out);
    out->append("<h1>");
    AppendEscapedMarkup(out, title);
    out->append(" \xE2\x80\x94 ");
    AppendEscapedMarkup(out, town.c_str());
    out->append("</h1>\n<p class=\"about\">");
    AppendDateText(rows.days[0], out);
    out->append(" to ");
    AppendDateText(rows.days[ramadan.fastDays - 1], out);
    AppendFormat(out, " (%d days) &middot; ", ramadan.fastDays);
    AppendEscapedMarkup(out, TimetableCoordinates(labels).c_str());
    out->append(" &middot; Time zone: ");
    AppendEscapedMarkup(out, TimetableZoneText(rows, labels).c_str());
    out->append("<br>Method: ");
    AppendEscapedMarkup(out, labels.methodTitle);
    out->append(" &middot; Asr: ");
    AppendEscapedMarkup(out, TimetableAsrTitle(labels.asr));
    out->append("</p>\n<table>\n<thead><tr><th>Ramadan</th><th>Date</th><th>Day</th><th>Imsak</th>");
    static const char* const kTitles[kTimesPerDay] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib (Iftar)", "Isha"};
    bool jamaah[kTimesPerDay] = {};
    int columns = 4 + kTimesPerDay;   // Ramadan's day, date, weekday, Imsak, the times
    for (int i = 0; i < kTimesPerDay; ++i) {
        jamaah[i] = ramadan.hasIqamah && HasIqamahColumn(ramadan.iqamah, rows.dayCount, i);
        columns += jamaah[i];
        AppendFormat(out, i == 4 ? "<th class=\"iftar\">%s</th>" : "<th>%s</th>", kTitles[i]);
        if (jamaah[i]) out->append("<th>Jama'ah</th>");
    }
    out->append("</tr></thead>\n<tbody>\n");
    for (int r = 0; r < rows.dayCount; ++r) {
        const DayTimes& day = rows.days[r];
        bool eid = IsEidRow(ramadan, r), odd = !eid && IsOddNightOfTheLastTen(day.hijriDay);
        std::string classes;
        if (day.weekday == kFriday) classes += " friday";
        if (odd) classes += " qadr";
        if (eid) classes += " eid";
        if (day.clockChanges) classes += " change";
        out->append("<tr");
        if (!classes.empty()) AppendFormat(out, " class=\"%s\"", classes.c_str() + 1);
        if (eid) {
            out->append("><td class=\"hijri\">Eid al-Fitr</td>");
        } else {
            AppendFormat(out, "><td class=\"hijri\">%d%s</td>", day.hijriDay, odd ? " \xE2\x98\x85" : "");
        }
        AppendFormat(out, "<td class=\"date\">%d %.3s</td><td>%s</td><td>", day.day, GregorianMonthNames[day.month],
                     WeekdayAbbreviations[day.weekday]);
        if (eid) {
            out->append("&ndash;");
        } else {
            AppendClock(ramadan.further[r].times[kFurtherImsak], "&ndash;", out);
        }
        out->append("</td>");
        for (int i = 0; i < kTimesPerDay; ++i) {
            out->append(i == 4 ? "<td class=\"iftar\">" : "<td>");
            AppendClock(day.times[i], "&ndash;", out);
            out->append("</td>");
            if (jamaah[i]) AppendIqamahCell(ramadan.iqamah[r], i, out);
        }
        out->append("</tr>\n");
        if (ramadan.hasIqamah) AppendJumuahRow(ramadan.iqamah[r], columns, out);
    }
    AppendFormat(out, "</tbody>\n</table>\n<p class=\"foot\">Imsak, when Suhoor ends, is %g minutes before Fajr; "
                      "the fast is broken at Maghrib (Iftar). \xE2\x98\x85 An odd night of the last ten, when "
                      "Laylat al-Qadr is sought: the night before that day, from the evening before. The days "
                      "follow the Umm al-Qura calendar",
                 ramadan.imsakMinutes);
    out->append("; where the month is begun by sighting the crescent it may begin a day earlier or later. Times are "
                "computed from the sun's position and cut to the minute. ");
    out->append(kTimetableProgram);
    out->append("</p>\n</section>\n</body>\n</html>\n");
}

static void AppendIsoDate(const DayTimes& day, std::string* out)
{
    AppendFormat(out, "%04d-%02d-%02d", day.year, day.month, day.day);
}

static void AppendHijriIsoDate(const DayTimes& day, std::string* out)
{
    if (day.hijriYear != 0) AppendFormat(out, "%04d-%02d-%02d", day.hijriYear, day.hijriMonth, day.hijriDay);
}

static void WritePlainRamadanCsv(const RamadanTimes& ramadan, std::string* out)
{
    out->append("hijri_date,date,weekday,imsak");
    for (int i = 0; i < kTimesPerDay; ++i) AppendFormat(out, ",%s", kTimeKeys[i]);
    out->append(",note\r\n");
    for (int r = 0; r < ramadan.rows.dayCount; ++r) {
        const DayTimes& day = ramadan.rows.days[r];
        AppendHijriIsoDate(day, out);
        out->push_back(',');
        AppendIsoDate(day, out);
        AppendFormat(out, ",%s,", WeekdayNames[day.weekday]);
        if (!IsEidRow(ramadan, r)) AppendClock(ramadan.further[r].times[kFurtherImsak], "", out);
        for (int i = 0; i < kTimesPerDay; ++i) {
            out->push_back(',');
            AppendClock(day.times[i], "", out);
        }
        AppendFormat(out, ",%s\r\n", RowNote(ramadan, r));
    }
}

void WriteRamadanCsv(const RamadanTimes& ramadan, std::string* out)
{
    if (!ramadan.hasIqamah) {
        WritePlainRamadanCsv(ramadan, out);
        return;
    }
    std::string plain;
    WritePlainRamadanCsv(ramadan, &plain);
    AppendIqamahCsvColumns(plain, ramadan.rows, ramadan.iqamah, out);
}

void WriteRamadanJson(const RamadanTimes& ramadan, const TimetableLabels& labels, std::string* out)
{
    AppendFormat(out, "{\"hijriYear\":%d,\"fastDays\":%d,\"days\":[\n", ramadan.hijriYear, ramadan.fastDays);
    for (int r = 0; r < ramadan.fastDays; ++r) {
        const DayTimes& day = ramadan.rows.days[r];
        std::string inTimes(",\"imsak\":"), afterTimes;
        std::int64_t instant;
        if (FurtherTimeInstant(day, ramadan.further[r], kFurtherImsak, &instant))
            AppendLocalDateTime(instant, ramadan.further[r].offsetMinutes[kFurtherImsak], &inTimes);
        else
            inTimes.append("null");
        if (ramadan.hasIqamah) AppendIqamahJson(ramadan.iqamah[r], &afterTimes);
        afterTimes.append(",\"hijriDate\":\"");
        AppendHijriIsoDate(day, &afterTimes);
        AppendFormat(&afterTimes, "\",\"weekday\":\"%s\",\"oddNight\":%s", WeekdayNames[day.weekday],
                     IsOddNightOfTheLastTen(day.hijriDay) ? "true" : "false");
        WriteDayJsonWithMembers(day, labels, inTimes, afterTimes, out);
        out->append(r + 1 < ramadan.fastDays ? ",\n" : "\n");
    }
    out->append("],\"eidAlFitr\":\"");
    AppendIsoDate(ramadan.rows.days[ramadan.fastDays], out);
    out->append("\"}\n");
}

void WriteRamadanIcs(const RamadanTimes& ramadan, const TimetableLabels& labels, std::int64_t stampUtc,
                     std::string* out)
{
    std::string town = TextAsUtf8(labels.town);
    char name[48];
    std::snprintf(name, sizeof name, "Ramadan %d, ", ramadan.hijriYear);
    AppendIcsCalendarHead(out, name + town);
    std::string stamp = IcsUtc(stampUtc);
    char place[48];
    std::snprintf(place, sizeof place, "%+06ld%+07ld", std::lround(labels.latitude * 100.0),
                  std::lround(labels.longitude * 100.0));
    for (int r = 0; r < ramadan.fastDays; ++r) {
        const DayTimes& day = ramadan.rows.days[r];
        struct { const char* key; const char* summary; bool found; std::int64_t instant; } events[2];
        events[0] = {"suhoor", "Suhoor ends (Imsak)", false, 0};
        events[0].found = FurtherTimeInstant(day, ramadan.further[r], kFurtherImsak, &events[0].instant);
        events[1] = {"iftar", "Iftar (Maghrib)", false, 0};
        events[1].found = TimeInstant(day, 4, &events[1].instant);
        for (const auto& event : events) {
            if (!event.found) continue;
            char uid[128];
            std::snprintf(uid, sizeof uid, "UID:%04d%02d%02d-%s-%s@dovenar", day.year, day.month, day.day, event.key,
                          place);
            char summary[64];
            std::snprintf(summary, sizeof summary, "SUMMARY:%s, %d Ramadan", event.summary, day.hijriDay);
            AppendIcsLine(out, "BEGIN:VEVENT");
            AppendIcsLine(out, uid);
            AppendIcsLine(out, "DTSTAMP:" + stamp);
            AppendIcsLine(out, "DTSTART:" + IcsUtc(event.instant));
            AppendIcsLine(out, "DURATION:PT0S");
            AppendIcsLine(out, summary);
            AppendIcsLine(out, "LOCATION:" + IcsText(town.c_str()));
            AppendIcsLine(out, "TRANSP:TRANSPARENT");
            AppendIcsLine(out, "END:VEVENT");
        }
    }
    if (ramadan.hasIqamah) AppendIqamahEvents(ramadan.rows, ramadan.fastDays, labels, ramadan.iqamah, stampUtc, out);
    const DayTimes& eid = ramadan.rows.days[ramadan.fastDays];
    char line[128];
    AppendIcsLine(out, "BEGIN:VEVENT");
    std::snprintf(line, sizeof line, "UID:%04d%02d%02d-eid-al-fitr-%s@dovenar", eid.year, eid.month, eid.day, place);
    AppendIcsLine(out, line);
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    std::snprintf(line, sizeof line, "DTSTART;VALUE=DATE:%04d%02d%02d", eid.year, eid.month, eid.day);
    AppendIcsLine(out, line);
    AppendIcsLine(out, "SUMMARY:Eid al-Fitr");
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
    AppendIcsLine(out, "END:VCALENDAR");
}
