#include "dovenar/shell/reminders.h"

#include "common/messages.h"
#include "dovenar/report/exports.h"
#include "dovenar/shell/next_prayer.h"

#include <cstdio>
#include <cstring>

static const std::int64_t kSecondsPerMinute = 60;
static const int kDhuhrSlot = 2;

// The reminders at one congregation time: that many minutes before it, and at it.
static void AddCongregationEvents(std::int64_t instant, int slot, std::int32_t offsetMinutes, bool jumuah,
                                  int minutesBefore, ReminderEvent* events, int* count)
{
    if (minutesBefore > 0)
        events[(*count)++] = {instant - minutesBefore * kSecondsPerMinute, slot, true, true, offsetMinutes, jumuah};
    events[(*count)++] = {instant, slot, false, true, offsetMinutes, jumuah};
}

int ListReminderEvents(const DayTimes days[3], std::uint32_t choice, int minutesBefore,
                       ReminderEvent events[kMaxReminderEvents], const IqamahDay* congregation)
{
    int count = 0;
    for (int d = 0; d < 3; ++d) {
        for (int slot = 0; slot < kTimesPerDay; ++slot) {
            std::int64_t instant;
            if ((choice & (1u << slot)) == 0) continue;
            if (TimeInstant(days[d], slot, &instant)) {
                if (minutesBefore > 0) events[count++] = {instant - minutesBefore * kSecondsPerMinute, slot, true, false};
                events[count++] = {instant, slot, false, false};
            }
            if (congregation == nullptr) continue;
            const IqamahDay& mosque = congregation[d];
            if (slot == kDhuhrSlot && mosque.jumuahCount > 0) {
                for (int j = 0; j < mosque.jumuahCount; ++j)
                    AddCongregationEvents(mosque.jumuah[j], slot, mosque.jumuahOffsetMinutes[j], true, minutesBefore,
                                          events, &count);
                continue;
            }
            if (mosque.has[slot])
                AddCongregationEvents(mosque.instant[slot], slot, mosque.offsetMinutes[slot], false, minutesBefore,
                                      events, &count);
        }
    }
    // Earliest first (a night after midnight may come after the next day's dawn reminder
    // of an early choice): a plain insertion sort of a few dozen events.
    for (int i = 1; i < count; ++i) {
        ReminderEvent event = events[i];
        int j = i;
        for (; j > 0 && events[j - 1].instant > event.instant; --j) events[j] = events[j - 1];
        events[j] = event;
    }
    return count;
}

static bool WasShown(const ReminderClock& clock, const ReminderEvent& event)
{
    for (int i = 0; i < clock.shownCount; ++i) {
        const ReminderEvent& shown = clock.shown[i];
        if (shown.instant == event.instant && shown.slot == event.slot && shown.early == event.early &&
            shown.congregation == event.congregation && shown.jumuah == event.jumuah)
            return true;
    }
    return false;
}

static void NoteShown(ReminderClock* clock, const ReminderEvent& event)
{
    clock->shown[clock->nextShown] = event;
    clock->nextShown = (clock->nextShown + 1) % kShownRemindersKept;
    if (clock->shownCount < kShownRemindersKept) ++clock->shownCount;
}

int DueReminders(const ReminderEvent* events, int count, std::int64_t now, ReminderClock* clock,
                 ReminderEvent due[kMaxReminderEvents])
{
    if (!clock->started) {
        clock->started = true;
        clock->lastLook = now;
        clock->shownCount = 0;
        clock->nextShown = 0;
        return 0;
    }
    int shown = 0;
    std::int64_t since = clock->lastLook;
    for (int i = 0; i < count; ++i) {
        const ReminderEvent& event = events[i];
        if (event.instant <= since || event.instant > now) continue;
        if (now - event.instant > kReminderLateLimitSeconds || WasShown(*clock, event)) continue;
        due[shown++] = event;
    }
    for (int i = 0; i < shown; ++i) NoteShown(clock, due[i]);
    // A clock set back moves the last look back too: the times from there on fall due
    // again as the clock reaches them.
    clock->lastLook = now;
    return shown;
}

const DayTimes& DayOfReminder(const DayTimes days[3], const ReminderEvent& event, int minutesBefore)
{
    const DayTimes* found = &days[1];
    for (int d = 0; d < 3; ++d) {
        std::int64_t instant;
        if (TimeInstant(days[d], event.slot, &instant) &&
            instant == event.instant + (event.early ? minutesBefore * kSecondsPerMinute : 0))
            found = &days[d];
    }
    return *found;
}

static void AppendReminded(const char* item, char* reminded, std::size_t size);

static const char kJumuahTitle[] = N_("Jumu'ah");

// "HH:MM" of a congregation event's time on the clock then.
static void CongregationClock(const ReminderEvent& event, int minutesBefore, char at[8])
{
    // An early one tells the congregation's time, not its own.
    std::int64_t instant = event.instant + (event.early ? minutesBefore * kSecondsPerMinute : 0);
    char local[32];
    FormatLocalDateTime(instant, event.offsetMinutes, local);   // "YYYY-MM-DDTHH:MM:SS"
    std::snprintf(at, 8, "%.5s", local + 11);
}

void FormatCongregationReminder(const ReminderEvent& event, int minutesBefore, char* title, std::size_t titleSize,
                                char* text, std::size_t textSize)
{
    char at[8];
    CongregationClock(event, minutesBefore, at);
    if (event.jumuah) {
        std::snprintf(title, titleSize, "%s", Tr(kJumuahTitle));
        if (event.early)
            std::snprintf(text, textSize, Tr("Jumu'ah in %d minutes, at %s"), minutesBefore, at);
        else
            std::snprintf(text, textSize, Tr("Jumu'ah at %s"), at);
        return;
    }
    const char* name = Tr(kTimeTitles[event.slot]);
    std::snprintf(title, titleSize, Tr("%s congregation"), name);
    if (event.early)
        std::snprintf(text, textSize, Tr("%s congregation in %d minutes, at %s"), name, minutesBefore, at);
    else
        std::snprintf(text, textSize, Tr("%s congregation at %s"), name, at);
}

void NoteCongregationReminder(const ReminderEvent& event, int minutesBefore, char* reminded, std::size_t size)
{
    char at[8], item[160];
    CongregationClock(event, minutesBefore, at);
    const char* name = Tr(kTimeTitles[event.slot]);
    if (event.jumuah && event.early)
        std::snprintf(item, sizeof item, Tr("before %s %s"), Tr(kJumuahTitle), at);
    else if (event.jumuah)
        std::snprintf(item, sizeof item, "%s %s", Tr(kJumuahTitle), at);
    else if (event.early)
        std::snprintf(item, sizeof item, Tr("before %s congregation %s"), name, at);
    else
        std::snprintf(item, sizeof item, Tr("%s congregation %s"), name, at);
    AppendReminded(item, reminded, size);
}


void NoteReminder(const DayTimes& day, int slot, bool early, char* reminded, std::size_t size)
{
    char at[8], item[160];
    FormatDayTime(day, slot, at, sizeof at);
    if (early)
        std::snprintf(item, sizeof item, Tr("before %s %s"), Tr(kTimeTitles[slot]), at);
    else
        std::snprintf(item, sizeof item, "%s %s", Tr(kTimeTitles[slot]), at);
    AppendReminded(item, reminded, size);
}

static void AppendReminded(const char* item, char* reminded, std::size_t size)
{
    const char* remindedTitle = Tr("Reminded: ");
    const std::size_t titleLength = std::strlen(remindedTitle);
    static const std::size_t kLongestList = 512;
    bool titled = std::strncmp(reminded, remindedTitle, titleLength) == 0;
    const char* list = titled ? reminded + titleLength : "";
    char joined[kLongestList];
    std::snprintf(joined, sizeof joined, "%s%s%s", list, *list ? ", " : "", item);
    const char* keep = joined;
    while (std::strlen(keep) + titleLength + 1 > size) {
        const char* comma = std::strchr(keep, ',');
        if (comma == nullptr) break;
        keep = comma + 2;
    }
    std::snprintf(reminded, size, "%s%s", remindedTitle, keep);
}
