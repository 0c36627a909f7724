#include "dovenar/report/iqamah_exports.h"

#include "common/zone_rule.h"
#include "dovenar/report/exports.h"
#include "dovenar/report/text_buffer.h"

#include <cmath>

#include <cstdio>

static const std::int64_t kSecondsPerDay = 86400;
static const double kSecondsPerHour = 3600.0;

void AppendIqamahJson(const IqamahDay& iqamah, std::string* out)
{
    out->append(",\"iqamah\":{");
    for (int i = 0; i < kTimesPerDay; ++i) {
        if (i) out->push_back(',');
        out->push_back('"');
        out->append(kTimeKeys[i]);
        out->append("\":");
        if (iqamah.has[i])
            AppendLocalDateTime(iqamah.instant[i], iqamah.offsetMinutes[i], out);
        else
            out->append("null");
    }
    out->push_back('}');
    if (iqamah.jumuahCount == 0) return;
    out->append(",\"jumuah\":[");
    for (int i = 0; i < iqamah.jumuahCount; ++i) {
        if (i) out->push_back(',');
        AppendLocalDateTime(iqamah.jumuah[i], iqamah.jumuahOffsetMinutes[i], out);
    }
    out->push_back(']');
}

double HoursOfDay(const DayTimes& day, std::int64_t instant, std::int32_t offsetMinutes)
{
    std::int64_t local = instant + (std::int64_t)offsetMinutes * 60;
    return (double)(local - DaysFromCivil(day.year, day.month, day.day) * kSecondsPerDay) / kSecondsPerHour;
}

static const char kCsvLineEnd[] = "\r\n";
static const int kCongregationSlots[] = {0, 2, 3, 4, 5};

static void AppendClockOf(std::int64_t instant, std::int32_t offsetMinutes, std::string* out)
{
    char local[32];
    FormatLocalDateTime(instant, offsetMinutes, local);
    out->append(local + 11, 5);   // "HH:MM" of "YYYY-MM-DDTHH:MM:SS"
}

void AppendIqamahCsvColumns(const std::string& csv, const MonthTimes& month, const IqamahDay iqamah[],
                            std::string* out)
{
    size_t start = 0;
    for (int line = 0; start < csv.size(); ++line) {
        size_t end = csv.find(kCsvLineEnd, start);
        if (end == std::string::npos) end = csv.size();
        out->append(csv, start, end - start);
        bool header = line == 0, day = line >= 1 && line <= month.dayCount;
        for (int slot : kCongregationSlots) {
            out->push_back(',');
            if (header) {
                out->append(kTimeKeys[slot]);
                out->append("_iqamah");
            } else if (day && iqamah[line - 1].has[slot]) {
                AppendClockOf(iqamah[line - 1].instant[slot], iqamah[line - 1].offsetMinutes[slot], out);
            }
        }
        out->push_back(',');
        if (header) out->append("jumuah");
        for (int i = 0; day && i < iqamah[line - 1].jumuahCount; ++i) {
            if (i) out->push_back(' ');
            AppendClockOf(iqamah[line - 1].jumuah[i], iqamah[line - 1].jumuahOffsetMinutes[i], out);
        }
        out->append(kCsvLineEnd);
        start = end + sizeof kCsvLineEnd - 1;
    }
}

bool HasIqamahColumn(const IqamahDay days[], int count, int slot)
{
    for (int d = 0; d < count; ++d)
        if (days[d].has[slot] || days[d].refused[slot]) return true;
    return false;
}

void AppendIqamahCell(const IqamahDay& day, int slot, std::string* out)
{
    out->append("<td>");
    if (day.has[slot])
        AppendClockOf(day.instant[slot], day.offsetMinutes[slot], out);
    else
        out->append("&ndash;");
    out->append("</td>");
}

void AppendJumuahRow(const IqamahDay& day, int columns, std::string* out)
{
    if (day.jumuahCount == 0) return;
    char open[64];
    std::snprintf(open, sizeof open, "<tr class=\"jumuah\"><td colspan=\"%d\">Jumu'ah ", columns);
    out->append(open);
    for (int i = 0; i < day.jumuahCount; ++i) {
        if (i) out->append(" &middot; ");
        AppendClockOf(day.jumuah[i], day.jumuahOffsetMinutes[i], out);
    }
    out->append("</td></tr>\n");
}

static const char kIcsEnd[] = "END:VCALENDAR\r\n";

static void AppendIqamahEvent(const DayTimes& day, const char* key, const std::string& summary, std::int64_t instant,
                              const std::string& stamp, const std::string& place, const std::string& town,
                              std::string* out)
{
    char uid[128];
    std::snprintf(uid, sizeof uid, "UID:%04d%02d%02d-%s-%s@dovenar", day.year, day.month, day.day, key, place.c_str());
    AppendIcsLine(out, "BEGIN:VEVENT");
    AppendIcsLine(out, uid);
    AppendIcsLine(out, "DTSTAMP:" + stamp);
    AppendIcsLine(out, "DTSTART:" + IcsUtc(instant));
    AppendIcsLine(out, "DURATION:PT0S");
    AppendIcsLine(out, "SUMMARY:" + summary);
    AppendIcsLine(out, "LOCATION:" + IcsText(town.c_str()));
    AppendIcsLine(out, "TRANSP:TRANSPARENT");
    AppendIcsLine(out, "END:VEVENT");
}

void WriteIqamahIcs(const MonthTimes& month, const TimetableLabels& labels, const IqamahDay iqamah[],
                    std::int64_t stampUtc, std::string* out)
{
    std::string calendar;
    WriteTimesIcs(month, labels, stampUtc, &calendar);
    // The congregation's events go before the calendar's end.
    calendar.resize(calendar.size() - (sizeof kIcsEnd - 1));
    out->append(calendar);
    AppendIqamahEvents(month, month.dayCount, labels, iqamah, stampUtc, out);
    out->append(kIcsEnd);
}

void AppendIqamahEvents(const MonthTimes& days, int dayCount, const TimetableLabels& labels, const IqamahDay iqamah[],
                        std::int64_t stampUtc, std::string* out)
{
    const MonthTimes& month = days;
    std::string stamp = IcsUtc(stampUtc), town = TextAsUtf8(labels.town);
    char place[48];
    std::snprintf(place, sizeof place, "%+06ld%+07ld", std::lround(labels.latitude * 100.0),
                  std::lround(labels.longitude * 100.0));
    for (int d = 0; d < dayCount; ++d) {
        for (int slot : kCongregationSlots) {
            if (!iqamah[d].has[slot]) continue;
            std::string key = std::string(kTimeKeys[slot]) + "-iqamah";
            AppendIqamahEvent(month.days[d], key.c_str(), std::string(kTimeTitles[slot]) + " congregation",
                              iqamah[d].instant[slot], stamp, place, town, out);
        }
        for (int i = 0; i < iqamah[d].jumuahCount; ++i) {
            char key[16];
            std::snprintf(key, sizeof key, "jumuah%d", i + 1);
            AppendIqamahEvent(month.days[d], key, "Jumu'ah", iqamah[d].jumuah[i], stamp, place, town, out);
        }
    }
}
