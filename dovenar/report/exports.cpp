#include "dovenar/report/exports.h"

#include "dovenar/report/text_buffer.h"
#include "common/calendar_names.h"
#include "engine/gregorian_calendar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>


void FormatUtcOffset(std::int32_t minutes, char text[12])
{
    // Offsets lie within a day; anything larger is shown as the largest.
    const int kLargestMinutes = 99 * 60 + 59;
    int size = minutes < -kLargestMinutes || minutes > kLargestMinutes ? kLargestMinutes : std::abs(minutes);
    std::snprintf(text, 12, "%c%02d:%02d", minutes < 0 ? '-' : '+', size / 60 % 100, size % 60);
}

void FormatLocalDateTime(std::int64_t utcSeconds, std::int32_t offsetMinutes, char text[32])
{
    int year, month, day, second;
    CivilDateAt(utcSeconds, offsetMinutes, &year, &month, &day, &second);
    std::snprintf(text, 32, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, second / 3600,
                  second / 60 % 60, second % 60);
}

void AppendLocalDateTime(std::int64_t instant, std::int32_t offsetMinutes, std::string* out)
{
    char local[32], offset[12];
    FormatLocalDateTime(instant, offsetMinutes, local);
    FormatUtcOffset(offsetMinutes, offset);
    AppendFormat(out, "\"%s%s\"", local, offset);
}

static void AppendIsoDate(std::string* out, int year, int month, int day)
{
    AppendFormat(out, "%04d-%02d-%02d", year, month, day);
}

void WriteTimesCsv(const MonthTimes& month, std::string* out)
{
    out->append("date,weekday,hijri_date");
    for (int i = 0; i < kTimesPerDay; ++i) AppendFormat(out, ",%s", kTimeKeys[i]);
    out->append("\r\n");
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& day = month.days[d];
        AppendIsoDate(out, day.year, day.month, day.day);
        AppendFormat(out, ",%s,", WeekdayNames[day.weekday]);
        if (day.hijriYear != 0) AppendIsoDate(out, day.hijriYear, day.hijriMonth, day.hijriDay);
        for (int i = 0; i < kTimesPerDay; ++i) {
            char clock[6];
            out->push_back(',');
            if (FormatClockTime(day.times[i], clock)) out->append(clock);
        }
        out->append("\r\n");
    }
}

// The zone's name, else the plain offset as each time carries it: "+03:00".
static void AppendZoneLabel(std::string* out, const TimetableLabels& labels, std::int32_t offsetMinutes)
{
    if (labels.zone[0]) {
        AppendJsonString(out, labels.zone);
        return;
    }
    char offset[12];
    FormatUtcOffset(offsetMinutes, offset);
    AppendJsonString(out, offset);
}

void WriteDayJsonWithMembers(const DayTimes& day, const TimetableLabels& labels, const std::string& inTimes,
                             const std::string& afterTimes, std::string* out)
{
    out->append("{\"date\":\"");
    AppendIsoDate(out, day.year, day.month, day.day);
    AppendFormat(out, "\",\"latitude\":%.15g,\"longitude\":%.15g,\"zone\":", labels.latitude, labels.longitude);
    AppendZoneLabel(out, labels, day.noonOffsetMinutes);
    out->append(",\"method\":");
    AppendJsonString(out, labels.method);
    out->append(",\"asr\":");
    AppendJsonString(out, labels.asr);
    out->append(",\"highLatitude\":");
    AppendJsonString(out, labels.highLatitude);
    out->append(",\"times\":{");
    for (int i = 0; i < kTimesPerDay; ++i) {
        AppendFormat(out, "%s\"%s\":", i ? "," : "", kTimeKeys[i]);
        std::int64_t instant;
        if (TimeInstant(day, i, &instant))
            AppendLocalDateTime(instant, day.offsetMinutes[i], out);
        else
            out->append("null");
    }
    out->append(inTimes);
    out->push_back('}');
    out->append(afterTimes);
    out->push_back('}');
}

void WriteDayJson(const DayTimes& day, const TimetableLabels& labels, std::string* out)
{
    WriteDayJsonWithMembers(day, labels, std::string(), std::string(), out);
}

void WriteTimesJson(const MonthTimes& month, const TimetableLabels& labels, std::string* out)
{
    out->append("[\n");
    for (int d = 0; d < month.dayCount; ++d) {
        WriteDayJson(month.days[d], labels, out);
        out->append(d + 1 < month.dayCount ? ",\n" : "\n");
    }
    out->append("]\n");
}

// iCalendar text values: backslash, semicolon and comma escaped, line breaks as \n, other
// control characters (which RFC 5545's TEXT excludes) left out.
std::string IcsText(const char* raw)
{
    std::string text;
    for (const char* c = raw; *c; ++c) {
        if (*c == '\\' || *c == ';' || *c == ',') {
            text.push_back('\\');
            text.push_back(*c);
        } else if (*c == '\n') {
            text.append("\\n");
        } else if ((unsigned char)*c >= 0x20 && *c != 0x7F) {   // other controls are no TEXT
            text.push_back(*c);
        }
    }
    return text;
}

// Content lines longer than 75 octets are folded: CR LF and a space, never inside a
// UTF-8 character.
static const size_t kIcsLineOctets = 75;

void AppendIcsLine(std::string* out, const std::string& line)
{
    size_t start = 0, limit = kIcsLineOctets;
    while (line.size() - start > limit) {
        size_t cut = start + limit;
        while (cut > start && ((unsigned char)line[cut] & 0xC0) == 0x80) --cut;
        out->append(line, start, cut - start);
        out->append("\r\n ");
        start = cut;
        limit = kIcsLineOctets - 1;   // the leading space counts
    }
    out->append(line, start, std::string::npos);
    out->append("\r\n");
}

std::string IcsUtc(std::int64_t instant)
{
    char local[32];
    FormatLocalDateTime(instant, 0, local);
    // "2024-06-01T02:43:12" as "20240601T024312Z"
    std::string text;
    for (const char* c = local; *c; ++c)
        if (*c != '-' && *c != ':') text.push_back(*c);
    return text + "Z";
}

void AppendIcsCalendarHead(std::string* out, const std::string& calendarName)
{
    AppendIcsLine(out, "BEGIN:VCALENDAR");
    AppendIcsLine(out, "VERSION:2.0");
    AppendIcsLine(out, "PRODID:-//Dovenar//Dovenar 1.10//EN");
    AppendIcsLine(out, "CALSCALE:GREGORIAN");
    AppendIcsLine(out, "METHOD:PUBLISH");
    AppendIcsLine(out, "X-WR-CALNAME:" + IcsText(calendarName.c_str()));
}

void WriteTimesIcs(const MonthTimes& month, const TimetableLabels& labels, std::int64_t stampUtc,
                   std::string* out)
{
    std::string town = TextAsUtf8(labels.town);
    AppendIcsCalendarHead(out, "Prayer times, " + town);
    std::string stamp = IcsUtc(stampUtc);
    // The place in the UID as whole hundredths of a degree, as the town list keeps it.
    char place[48];
    std::snprintf(place, sizeof place, "%+06ld%+07ld", std::lround(labels.latitude * 100.0),
                  std::lround(labels.longitude * 100.0));
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& day = month.days[d];
        for (int i = 0; i < kTimesPerDay; ++i) {
            std::int64_t instant;
            if (!TimeInstant(day, i, &instant)) continue;
            char uid[128];
            std::snprintf(uid, sizeof uid, "UID:%04d%02d%02d-%s-%s@dovenar", day.year, day.month, day.day,
                          kTimeKeys[i], place);
            AppendIcsLine(out, "BEGIN:VEVENT");
            AppendIcsLine(out, uid);
            AppendIcsLine(out, "DTSTAMP:" + stamp);
            AppendIcsLine(out, "DTSTART:" + IcsUtc(instant));
            AppendIcsLine(out, "DURATION:PT0S");
            AppendIcsLine(out, std::string("SUMMARY:") + kTimeTitles[i]);
            AppendIcsLine(out, "LOCATION:" + IcsText(town.c_str()));
            AppendIcsLine(out, "TRANSP:TRANSPARENT");
            AppendIcsLine(out, "END:VEVENT");
        }
    }
    AppendIcsLine(out, "END:VCALENDAR");
}
