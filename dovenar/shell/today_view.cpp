#include "dovenar/shell/today_view.h"

#include "common/calendar_names.h"
#include "common/time_zone.h"
#include "common/zone_rule.h"
#include "engine/gregorian_calendar.h"

#include <cmath>
#include <cstdio>
#include <cstring>

static const std::int64_t kSecondsPerDay = 86400;

void ComputeDaysAround(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                       int year, int month, int day, int hijriAdjustDays, DayTimes days[3])
{
    double today = GregorianToJulianDay(year, month, day);
    for (int i = 0; i < 3; ++i) {
        int y, m, d;
        JulianDayToGregorian(today + (i - 1), &y, &m, &d);
        ComputeDayTimes(latitude, longitude, clock, convention, y, m, d, hijriAdjustDays, &days[i]);
    }
}


void BuildTodayTexts(const DayTimes days[3], std::int64_t now, TodayTexts* texts)
{
    std::memset(texts, 0, sizeof *texts);
    texts->now = now;
    const DayTimes& today = days[1];
    std::snprintf(texts->gregorianDate, sizeof texts->gregorianDate, "%s %d %s %d", WeekdayNames[today.weekday],
                  today.day, GregorianMonthNames[today.month], today.year);
    if (today.hijriYear != 0)
        std::snprintf(texts->hijriDate, sizeof texts->hijriDate, "%d %s %d AH", today.hijriDay,
                      HijriMonthNames[today.hijriMonth], today.hijriYear);
    for (int i = 0; i < kTimesPerDay; ++i) FormatDayTime(today, i, texts->times[i], sizeof texts->times[i]);
    NextPrayer next = FindNextPrayer(days, now);
    texts->nextSlot = next.found && next.dayIndex == 1 ? next.slot : -1;
    if (!next.found) {
        std::snprintf(texts->next, sizeof texts->next, "No prayer time is due in the next day.");
        std::snprintf(texts->tip, sizeof texts->tip, "Dovenar");
        return;
    }
    char at[8], left[16];
    FormatDayTime(days[next.dayIndex], next.slot, at, sizeof at);
    FormatTimeLeft(next.secondsLeft, left, sizeof left);
    const char* when = next.dayIndex == 2 ? " tomorrow" : next.dayIndex == 0 ? " tonight" : "";
    std::snprintf(texts->next, sizeof texts->next, "Next: %s at %s%s, in %s", kTimeTitles[next.slot], at, when, left);
    std::snprintf(texts->tip, sizeof texts->tip, "Dovenar - next: %s at %s%s", kTimeTitles[next.slot], at, when);
}

void BuildRefusedTodayTexts(const char* problem, TodayTexts* texts)
{
    std::memset(texts, 0, sizeof *texts);
    for (int i = 0; i < kTimesPerDay; ++i) std::snprintf(texts->times[i], sizeof texts->times[i], "--:--");
    texts->nextSlot = -1;
    std::snprintf(texts->next, sizeof texts->next, "No times: %s. Enter the place again.",
                  problem);
    std::snprintf(texts->tip, sizeof texts->tip, "Dovenar");
}

void FormatReminder(const DayTimes& day, int slot, bool early, int minutesBefore, const char* town,
                    char* title, int titleSize, char* text, int textSize)
{
    char at[8];
    FormatDayTime(day, slot, at, sizeof at);
    std::snprintf(title, titleSize, "%s", kTimeTitles[slot]);
    if (early)
        std::snprintf(text, textSize, "%s in %d minutes, at %s", kTimeTitles[slot], minutesBefore, at);
    else
        std::snprintf(text, textSize, "%s at %s in %.60s", kTimeTitles[slot], at, town);
}

void FormatConventionLine(const ConventionChoice& choice, char* text, std::size_t size)
{
    const char* asr = choice.asrSchool == kHanafiAsrSchool ? "Hanafi" : "Standard (Shafi'i)";
    std::snprintf(text, size, "Method: %s. Asr: %s.", choice.convention->title, asr);
}
