#include "dovenar/report/further_exports.h"

#include "dovenar/report/exports.h"
#include "dovenar/report/iqamah_exports.h"
#include "engine/gregorian_calendar.h"

#include "dovenar/report/text_buffer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

void ComputeMonthFurtherTimes(double latitude, double longitude, const TimesClock& clock,
                              const ConventionChoice* convention, const FurtherTimesRules* rules,
                              const MonthTimes& month, FurtherDayTimes further[kMaxMonthDays])
{
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& today = month.days[d];
        if (d + 1 < month.dayCount) {
            ComputeFurtherDayTimes(latitude, longitude, clock, rules, today, month.days[d + 1], &further[d]);
            continue;
        }
        int y = today.year, m = today.month, day = today.day + 1;
        NormalizeGregorianDate(&y, &m, &day);
        DayTimes tomorrow;
        ComputeDayTimes(latitude, longitude, clock, convention, y, m, day, 0, &tomorrow);
        ComputeFurtherDayTimes(latitude, longitude, clock, rules, today, tomorrow, &further[d]);
    }
}

static const char kCsvLineEnd[] = "\r\n";

void AppendFurtherIcsEvents(const MonthTimes& month, const TimetableLabels& labels,
                            const FurtherDayTimes further[kMaxMonthDays], std::int64_t stampUtc, std::string* out)
{
    static const char* const kSummaries[kFurtherSingleTimes + kFurtherWindows] = {
        "Imsak", "Midnight", "Last third of the night", "Ishraq",
        "No prayer: sunrise", "No prayer: zawal", "No prayer: before sunset"};
    std::string stamp = IcsUtc(stampUtc), town = IcsText(TextAsUtf8(labels.town).c_str());
    char place[48];
    std::snprintf(place, sizeof place, "%+06ld%+07ld", std::lround(labels.latitude * 100.0),
                  std::lround(labels.longitude * 100.0));
    for (int d = 0; d < month.dayCount; ++d) {
        const DayTimes& day = month.days[d];
        for (int e = 0; e < kFurtherSingleTimes + kFurtherWindows; ++e) {
            bool window = e >= kFurtherSingleTimes;
            int slot = window ? kFurtherSingleTimes + 2 * (e - kFurtherSingleTimes) : e;
            std::int64_t start, end = 0;
            if (!FurtherTimeInstant(day, further[d], slot, &start)) continue;
            if (window && !FurtherTimeInstant(day, further[d], slot + 1, &end)) continue;
            char uid[128];
            std::snprintf(uid, sizeof uid, "UID:%04d%02d%02d-%s-%s@dovenar", day.year, day.month, day.day,
                          kFurtherSlotKeys[slot], place);
            AppendIcsLine(out, "BEGIN:VEVENT");
            AppendIcsLine(out, uid);
            AppendIcsLine(out, "DTSTAMP:" + stamp);
            AppendIcsLine(out, "DTSTART:" + IcsUtc(start));
            AppendIcsLine(out, window ? "DTEND:" + IcsUtc(end) : std::string("DURATION:PT0S"));
            AppendIcsLine(out, std::string("SUMMARY:") + kSummaries[e]);
            AppendIcsLine(out, "LOCATION:" + town);
            AppendIcsLine(out, "TRANSP:TRANSPARENT");
            AppendIcsLine(out, "END:VEVENT");
        }
    }
}

void WriteFurtherTimesCsv(const MonthTimes& month, const FurtherDayTimes further[kMaxMonthDays], std::string* out)
{
    std::string plain;
    WriteTimesCsv(month, &plain);
    // Line 0 is the header, line d + 1 the day d.
    size_t start = 0;
    for (int line = 0; start < plain.size(); ++line) {
        size_t end = plain.find(kCsvLineEnd, start);
        if (end == std::string::npos) end = plain.size();
        out->append(plain, start, end - start);
        for (int i = 0; i < kFurtherTimeCount; ++i) {
            out->push_back(',');
            if (line == 0) {
                out->append(kFurtherSlotKeys[i]);
                continue;
            }
            const DayTimes& day = month.days[line - 1];
            std::int64_t instant;
            if (line - 1 >= month.dayCount || !FurtherTimeInstant(day, further[line - 1], i, &instant)) continue;
            char local[32];
            FormatLocalDateTime(instant, further[line - 1].offsetMinutes[i], local);
            out->append(local + 11, 5);   // "HH:MM" of "YYYY-MM-DDTHH:MM:SS"
        }
        out->append(kCsvLineEnd);
        start = end + sizeof kCsvLineEnd - 1;
    }
}

static void AppendInstant(const DayTimes& day, const FurtherDayTimes& further, int slot, std::string* out)
{
    std::int64_t instant;
    if (FurtherTimeInstant(day, further, slot, &instant))
        AppendLocalDateTime(instant, further.offsetMinutes[slot], out);
    else
        out->append("null");
}

void AppendFurtherJsonMembers(const DayTimes& day, const FurtherDayTimes& further, std::string* out)
{
    for (int i = 0; i < kFurtherSingleTimes; ++i) {
        out->append(",\"");
        out->append(kFurtherTimeKeys[i]);
        out->append("\":");
        AppendInstant(day, further, i, out);
    }
    for (int w = 0; w < kFurtherWindows; ++w) {
        out->append(",\"");
        out->append(kFurtherWindowKeys[w]);
        out->append("\":{\"start\":");
        AppendInstant(day, further, kFurtherSingleTimes + 2 * w, out);
        out->append(",\"end\":");
        AppendInstant(day, further, kFurtherSingleTimes + 2 * w + 1, out);
        out->push_back('}');
    }
}

void WriteFurtherTimesJson(const MonthTimes& month, const TimetableLabels& labels,
                           const FurtherDayTimes* further, const IqamahDay* iqamah, std::string* out)
{
    out->append("[\n");
    for (int d = 0; d < month.dayCount; ++d) {
        std::string inTimes, afterTimes;
        if (further != nullptr) AppendFurtherJsonMembers(month.days[d], further[d], &inTimes);
        if (iqamah != nullptr) AppendIqamahJson(iqamah[d], &afterTimes);
        WriteDayJsonWithMembers(month.days[d], labels, inTimes, afterTimes, out);
        out->append(d + 1 < month.dayCount ? ",\n" : "\n");
    }
    out->append("]\n");
}
