// When the reminders fire. The program looks at the clock now and then (every few
// seconds, after a clock change, on waking from sleep), plans the reminders of the days
// around the clock's today again and asks which fell due since the look before. Counted in instants (seconds of UTC), so a change of the
// wall clock for summer time neither repeats nor skips one; a look long after a reminder
// was due (the computer slept) shows it only when it is at most ten minutes late.
#pragma once

#include "dovenar/report/iqamah.h"
#include "dovenar/report/month_times.h"

#include <cstddef>
#include <cstdint>

static const std::int64_t kReminderLateLimitSeconds = 10 * 60;
// Each time of three days and its congregation's, each also early; on the one Friday
// among them, up to three Friday prayers where Dhuhr's congregation was one.
static const int kMaxReminderEvents = 3 * kTimesPerDay * 2 * 2 + (kMaxJumuahTimes - 1) * 2;

struct ReminderEvent {
    std::int64_t instant;   // when it is shown
    int slot;               // which time of the day: 0 fajr .. 5 isha
    bool early;             // the "N minutes before" reminder, not the time itself
    bool congregation;      // at the prayer's congregation time, not at its beginning
    std::int32_t offsetMinutes;   // congregation: the clock in force at the congregation time
    bool jumuah;            // congregation: a Friday prayer (slot is Dhuhr's)
};

// The reminders of the three days (yesterday, today, tomorrow), earliest first: one at
// each chosen time (bit 1 << slot of `choice`, as the settings keep them) and, when
// minutesBefore > 0, one that many minutes before it. Times that do not exist have none.
// With `congregation` (the three days' congregation times), the same at each chosen
// prayer's congregation time on a day it has one; on a Friday with Friday prayers, those
// take the place of Dhuhr's congregation (when Dhuhr is chosen), one reminder at each.
int ListReminderEvents(const DayTimes days[3], std::uint32_t choice, int minutesBefore,
                       ReminderEvent events[kMaxReminderEvents], const IqamahDay* congregation = nullptr);

// The reminders shown lately, enough for ten days of every event (12 a day): one is never
// shown twice, whichever way the clock is set.
static const int kShownRemindersKept = 128;

// What the looks so far have seen.
struct ReminderClock {
    bool started;
    std::int64_t lastLook;     // the instant of the last look
    int shownCount;            // how many of `shown` hold one (at most kShownRemindersKept)
    int nextShown;             // where the next one goes, over the oldest when full
    ReminderEvent shown[kShownRemindersKept];
};

// The events due at a look at `now`: those after the last look (after the start, for the
// first look: nothing that was due before the program ran) and at or before now, not more
// than ten minutes late, and not shown before. A clock set back moves the last look back
// with it, so that the times of the days lived again come as they fall due; those already
// shown are not shown again. Returns how many were put into `due`.
int DueReminders(const ReminderEvent* events, int count, std::int64_t now, ReminderClock* clock,
                 ReminderEvent due[kMaxReminderEvents]);

// The day of the three whose time a due event is (today's when none matches).
const DayTimes& DayOfReminder(const DayTimes days[3], const ReminderEvent& event, int minutesBefore);

// A congregation reminder's balloon: "Asr congregation" and "Asr congregation at 15:45",
// or "Asr congregation in 10 minutes, at 15:45" for an early one; a Friday prayer's
// "Jumu'ah" and "Jumu'ah at 13:15", "Jumu'ah in 10 minutes, at 13:15".
void FormatCongregationReminder(const ReminderEvent& event, int minutesBefore, char* title, std::size_t titleSize,
                                char* text, std::size_t textSize);

// Adds a congregation reminder shown ("Asr congregation 15:45", "Jumu'ah 13:15") to the
// Today page's text, as NoteReminder does.
void NoteCongregationReminder(const ReminderEvent& event, int minutesBefore, char* reminded, std::size_t size);

// Adds a reminder shown ("Asr 15:28", "before Asr 15:28") to the Today page's text
// "Reminded: Fajr 04:15, Asr 15:28"; the oldest go when it is full.
void NoteReminder(const DayTimes& day, int slot, bool early, char* reminded, std::size_t size);
