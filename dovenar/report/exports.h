// A month's times in the formats other programs read: CSV (RFC 4180), JSON and
// iCalendar (RFC 5545). Each writer appends the whole file's bytes to *out.
#pragma once

#include "dovenar/report/month_times.h"

#include <cstdint>
#include <string>

// A header row, then one row a day: date, weekday, Hijri date (empty outside the table),
// and the six times as the report prints them, "HH:MM" within the day (empty where a
// time does not exist). CR LF line ends.
void WriteTimesCsv(const MonthTimes& month, std::string* out);

// An array of one object a day, each as WriteDayJson writes it.
void WriteTimesJson(const MonthTimes& month, const TimetableLabels& labels, std::string* out);

// The one writer of a day as JSON (`dovenar-cli day --format json` prints it too), with
// no line end: the date, the place, the zone's name or the plain offset ("+03:00"), the
// method, the Asr school, the high-latitude rule and the six times as local ISO 8601
// date-times with their offset, the seconds cut as TimeInstant cuts them, or null.
void WriteDayJson(const DayTimes& day, const TimetableLabels& labels, std::string* out);

// The same object with more members, each after a comma and written whole: `inTimes`
// after the six in "times" (the further times), `afterTimes` after "times" (the
// congregation times, a Ramadan day's Hijri date); "" for none.
void WriteDayJsonWithMembers(const DayTimes& day, const TimetableLabels& labels, const std::string& inTimes,
                             const std::string& afterTimes, std::string* out);

// A calendar of one event per prayer (sunrise included), its start in UTC. The UID of an
// event depends only on the place, the date and the prayer, so importing a month twice
// replaces its events instead of doubling them. stampUtc is the DTSTAMP, seconds of UTC.
void WriteTimesIcs(const MonthTimes& month, const TimetableLabels& labels, std::int64_t stampUtc,
                   std::string* out);

// "+05:30" for 330 minutes east.
void FormatUtcOffset(std::int32_t minutes, char text[12]);

// A local date-time of an instant on an offset as a JSON string, the seconds cut:
// "2024-06-01T13:30:00+01:00" with its quotes.
void AppendLocalDateTime(std::int64_t instant, std::int32_t offsetMinutes, std::string* out);

// The civil date and time of a UTC instant shifted by an offset: "2024-06-01T02:43:12"
// (text: at least 20 bytes; 32 leave room for any year).
void FormatLocalDateTime(std::int64_t utcSeconds, std::int32_t offsetMinutes, char text[32]);

// The iCalendar pieces other calendars of the program share: a TEXT value escaped, a
// content line folded at 75 octets with CR LF, and a UTC instant as "20240601T024312Z".
std::string IcsText(const char* raw);
void AppendIcsLine(std::string* out, const std::string& line);
std::string IcsUtc(std::int64_t instant);
// BEGIN:VCALENDAR and the calendar's properties, its name (UTF-8) in X-WR-CALNAME.
void AppendIcsCalendarHead(std::string* out, const std::string& calendarName);
