// The "Today" page and the notification area's tip, without the window system: today's
// date in both calendars, the six times with the next prayer marked, and the time left.
#pragma once

#include "dovenar/report/month_times.h"
#include "dovenar/shell/next_prayer.h"

#include <cstddef>
#include <cstdint>

// Yesterday, today and tomorrow of a civil date (the days the next prayer and the
// reminders look at), for a place on a clock (a zone, or a plain offset in minutes east),
// by the user's convention (null: classic).
void ComputeDaysAround(double latitude, double longitude, const TimesClock& clock, const ConventionChoice* convention,
                       int year, int month, int day, int hijriAdjustDays, DayTimes days[3]);

// The further times the today page shows: Imsak, midnight, the last third of the night,
// Ishraq and the three forbidden windows (today_further.h).
static const int kTodayFurtherLines = 7;

struct TodayTexts {
    // In the language in use (common/messages.h), UTF-8.
    char gregorianDate[160];           // "Wednesday 20 March 2024"
    char hijriDate[160];               // "10 Ramadan 1445 AH", "" outside the table
    char times[kTimesPerDay][24];      // "05:25", "--:--" where a time does not exist
    int nextSlot;                      // the slot marked as next today, -1 when it is not today's
    char next[256];                    // "Next: Asr at 15:36, in 1:23"
    char tip[256];                     // the notification area's tip: "Dovenar - Asr at 15:36"
    std::int64_t now;                  // the UTC instant the texts are for
    bool hasPlace;                     // the place was read (else no Qiblah either)
    double latitude, longitude;        // the place's, for the Qiblah
    bool hasIqamah;                    // congregation times are set (today_iqamah.h)
    char iqamah[kTimesPerDay][8];      // each prayer's, "" where none
    bool hasFurther;                   // the user asked for the further times
    char further[kTodayFurtherLines][48];   // Imsak's "04:05" .. the sunset window's "17:40–18:10"
};

// A text with its digits in the language's own (unless the user asked for Western ones).
void CopyInLocalDigits(const char* text, char* out, std::size_t size);

// The texts for `now`, with days[1] as today.
void BuildTodayTexts(const DayTimes days[3], std::int64_t now, TodayTexts* texts);

// The texts when the saved place cannot be used (the problem as ReadPlaceOfSettings
// names it): no dates, every time "--:--", and what to do in place of the next prayer.
void BuildRefusedTodayTexts(const char* problem, TodayTexts* texts);

// The title and text of the reminder's balloon: "Asr" and "Asr at 15:36 in Sampletown",
// or "Asr in 10 minutes" for an early one.
void FormatReminder(const DayTimes& day, int slot, bool early, int minutesBefore, const char* town,
                    char* title, int titleSize, char* text, int textSize);

// The line that names how today's times are reckoned: "Method: Classic, Dovenar's own.
// Asr: Standard (Shafi'i)." / "... Asr: Hanafi."
void FormatConventionLine(const ConventionChoice& choice, char* text, std::size_t size);
