#include "dovenar/shell/today_view.h"

#include "common/cldr_date.h"
#include "common/messages.h"
#include "common/time_zone.h"
#include "common/zone_rule.h"
#include "engine/gregorian_calendar.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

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


void CopyInLocalDigits(const char* text, char* out, std::size_t size)
{
    std::string local;
    AppendLocalDigits(LanguageNames(), WesternDigits(), text, &local);
    std::snprintf(out, size, "%s", local.c_str());
}

// English keeps its long-standing forms ("Wednesday 20 March 2024", "10 Ramadan 1445
// AH"); another language writes CLDR's full (Gregorian) and long (Hijri) patterns.
static void FormatTodayDates(const DayTimes& today, TodayTexts* texts)
{
    const CldrNames* names = LanguageNames();
    if (std::strcmp(names->code, "en") == 0) {
        std::snprintf(texts->gregorianDate, sizeof texts->gregorianDate, "%s %d %s %d",
                      CldrWeekday(names, today.weekday), today.day, CldrGregorianMonth(names, today.month), today.year);
        if (today.hijriYear != 0)
            std::snprintf(texts->hijriDate, sizeof texts->hijriDate, "%d %s %d %s", today.hijriDay,
                          CldrHijriMonth(names, today.hijriMonth), today.hijriYear, Tr("AH"));
        return;
    }
    std::string text;
    CldrDate gregorian = {today.year, today.month, today.day, today.weekday, false};
    AppendCldrDate(names->datePatterns[kCldrFullDate], names, WesternDigits(), gregorian, &text);
    std::snprintf(texts->gregorianDate, sizeof texts->gregorianDate, "%s", text.c_str());
    if (today.hijriYear != 0) {
        text.clear();
        CldrDate hijri = {today.hijriYear, today.hijriMonth, today.hijriDay, today.weekday, true};
        AppendCldrDate(names->datePatterns[kCldrLongDate], names, WesternDigits(), hijri, &text);
        std::snprintf(texts->hijriDate, sizeof texts->hijriDate, "%s %s", text.c_str(), Tr("AH"));
    }
}

void BuildTodayTexts(const DayTimes days[3], std::int64_t now, TodayTexts* texts)
{
    std::memset(texts, 0, sizeof *texts);
    texts->now = now;
    const DayTimes& today = days[1];
    FormatTodayDates(today, texts);
    for (int i = 0; i < kTimesPerDay; ++i) {
        char time[8];
        FormatDayTime(today, i, time, sizeof time);
        CopyInLocalDigits(time, texts->times[i], sizeof texts->times[i]);
    }
    NextPrayer next = FindNextPrayer(days, now);
    texts->nextSlot = next.found && next.dayIndex == 1 ? next.slot : -1;
    if (!next.found) {
        std::snprintf(texts->next, sizeof texts->next, "%s", Tr("No prayer time is due in the next day."));
        std::snprintf(texts->tip, sizeof texts->tip, "Dovenar");
        return;
    }
    char at[8], left[16], text[256];
    FormatDayTime(days[next.dayIndex], next.slot, at, sizeof at);
    FormatTimeLeft(next.secondsLeft, left, sizeof left);
    const char* name = Tr(kTimeTitles[next.slot]);
    if (next.dayIndex == 2)
        std::snprintf(text, sizeof text, Tr("Next: %s at %s tomorrow, in %s"), name, at, left);
    else if (next.dayIndex == 0)
        std::snprintf(text, sizeof text, Tr("Next: %s at %s tonight, in %s"), name, at, left);
    else
        std::snprintf(text, sizeof text, Tr("Next: %s at %s, in %s"), name, at, left);
    CopyInLocalDigits(text, texts->next, sizeof texts->next);
    if (next.dayIndex == 2)
        std::snprintf(text, sizeof text, Tr("Dovenar - next: %s at %s tomorrow"), name, at);
    else if (next.dayIndex == 0)
        std::snprintf(text, sizeof text, Tr("Dovenar - next: %s at %s tonight"), name, at);
    else
        std::snprintf(text, sizeof text, Tr("Dovenar - next: %s at %s"), name, at);
    CopyInLocalDigits(text, texts->tip, sizeof texts->tip);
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
    char at[8], line[256];
    FormatDayTime(day, slot, at, sizeof at);
    const char* name = Tr(kTimeTitles[slot]);
    std::snprintf(title, titleSize, "%s", name);
    if (early) {
        std::snprintf(line, sizeof line, Tr("%s in %d minutes, at %s"), name, minutesBefore, at);
        CopyInLocalDigits(line, text, (size_t)textSize);
        return;
    }
    char localAt[24];   // the town's name keeps its own digits
    CopyInLocalDigits(at, localAt, sizeof localAt);
    std::snprintf(text, textSize, Tr("%s at %s in %.60s"), name, localAt, town);
}

void FormatConventionLine(const ConventionChoice& choice, char* text, std::size_t size)
{
    const char* asr = choice.asrSchool == kHanafiAsrSchool ? Tr("Hanafi") : Tr("Standard (Shafi'i)");
    std::snprintf(text, size, Tr("Method: %s. Asr: %s."), choice.convention->title, asr);
}
