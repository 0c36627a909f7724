// dovenar-cli today and next: today's date in both calendars and its six times, and the
// next prayer with the time left, for people at a shell. Without place options the place
// is that of "varkel.cfg" in the current directory, else the built-in one, as for report;
// --town NAME takes a town of the town list (its name then heads today's lines).
// --at YYYY-MM-DDTHH:MM takes that moment on the place's clock instead of now. A settings
// file whose place the options page would refuse is refused as report refuses it.
#include "common/location.h"
#include "dovenar/shell/next_prayer.h"
#include "dovenar/shell/settings_file.h"
#include "dovenar/shell/today_view.h"
#include "dovenar/shell/zone_settings.h"
#include "engine/gregorian_calendar.h"
#include "engine/hijri_adjustment.h"
#include "common/cli_args.h"
#include "common/messages.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/dovenar-cli/convention_options.h"
#include "dovenar/shell/convention_settings.h"
#include "tools/dovenar-cli/settings_of_directory.h"
#include "tools/towns/town_option.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>


// ReadMoment fills this whole and both commands then only read it. The clock has to be settled
// before now, because --at is read on that clock.
struct Moment {
    double latitude, longitude;
    // Holds a zone index, or zone -1 with the fixed offsetMinutes. With a zone taken from the
    // options, offsetMinutes stays 0.
    TimesClock clock;
    std::int64_t now;          // seconds of UTC
    // Empty when the place came by coordinates; today then prints no heading line.
    char town[kTownNameSize];
    int hijriAdjustDays;       // --hijri-adjust, else the saved setting
    ConventionChoice convention;   // the options', else the saved one
};

// "2024-03-20T15:28" on the place's clock, as seconds of UTC.
static bool ParseLocalMoment(const char* text, const TimesClock& clock, std::int64_t* utc)
{
    // *utc is written only when the entire text has parsed, so a refused text leaves the caller's
    // value alone.
    int year, month, day;
    char date[11];
    // The length is tested first, which keeps the fixed indexes up to text[15] inside the string.
    if (std::strlen(text) != 16 || text[10] != 'T' || text[13] != ':') return false;
    // ParseDateArg gets a string that ends after the date: the 10 characters and the terminator
    // fill date exactly.
    std::memcpy(date, text, 10);
    date[10] = '\0';
    if (!ParseDateArg(date, &year, &month, &day)) return false;
    long hours, minutes;
    // Two digits at a time are cut out for ParseIntegerArg. Its third byte stays the terminator
    // when the minutes overwrite the hours below.
    char part[3] = {text[11], text[12], '\0'};
    if (!ParseIntegerArg(part, 0, 23, &hours)) return false;
    part[0] = text[14];
    part[1] = text[15];
    // Minutes become a fraction of an hour: 15:28 is passed on as 15 + 28 / 60.0, about 15.467.
    if (!ParseIntegerArg(part, 0, 59, &minutes)) return false;
    *utc = InstantOnClock(clock, year, month, day, hours + minutes / 60.0);
    return true;
}

static const int kSettingsError = 1;

// 0 when the moment is read; else the exit status, the message shown.
static int ReadMoment(int argc, char** argv, const char* command, Moment* moment)
{
    CliOption options[] = {
        {"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--tz", false, nullptr}, {"--at", false, nullptr},
        {"--town", false, nullptr}, {"--zone", false, nullptr}, {"--hijri-adjust", false, nullptr},
        CONVENTION_CLI_OPTIONS,
    };
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, command)) return kUsageError;
    bool placeGiven = options[0].value || options[1].value || options[2].value || options[4].value || options[5].value;
    moment->hijriAdjustDays = 0;
    bool conventionGiven = false;
    if (!ReadConventionOptions(options, count, command, &moment->convention, &conventionGiven)) return kUsageError;
    if (placeGiven) {
        ShippedTown town;
        ClockChoice clock;
        if (!RequirePlaceOptions(options, count, kDovenarCliName, command, &moment->latitude, &moment->longitude,
                                 &town) ||
            !RequireClockOptions(options, count, kDovenarCliName, command, town, &clock))
            return kUsageError;
        moment->clock.zone = clock.zone;
        moment->clock.offsetMinutes = (std::int32_t)std::lround(clock.offsetHours * 60.0);
        std::snprintf(moment->town, sizeof moment->town, "%s", town.name);
    } else {
        Location location;
        SettingsBlock block;
        SetDefaultLocation(&location);
        SetDefaultSettingsBlock(&block);
        // a missing file leaves the default
        if (!ReadSettingsOfDirectory(command, &location, &block)) return kSettingsError;
        PlaceOfSettings place;
        char problem[160];
        if (!ReadPlaceOfSettings(location, block, &place, problem, sizeof problem)) {
            std::fprintf(stderr, "%s %s: %s: %s (give the place with --lat, --lon and --tz)\n", kDovenarCliName,
                         command, kSettingsFileName, problem);
            return kSettingsError;
        }
        moment->latitude = place.latitude;
        moment->longitude = place.longitude;
        moment->clock = place.clock;
        moment->hijriAdjustDays = place.hijriAdjustDays;
        if (!conventionGiven) moment->convention = place.convention;
        std::snprintf(moment->town, sizeof moment->town, "%s", location.townName);
    }
    const char* adjust = OptionValue(options, count, "--hijri-adjust");
    long days = 0;
    if (adjust != nullptr) {
        if (!ParseIntegerArg(adjust, kMinHijriAdjustment, kMaxHijriAdjustment, &days)) {
            return UsageError(kDovenarCliName, command, "--hijri-adjust must be a whole number in -2..2");
        }
        moment->hijriAdjustDays = (int)days;
    }
    const char* at = OptionValue(options, count, "--at");
    if (at == nullptr) {
        moment->now = (std::int64_t)std::time(nullptr);
    } else if (!ParseLocalMoment(at, moment->clock, &moment->now)) {
        return UsageError(kDovenarCliName, command, "--at must be YYYY-MM-DDTHH:MM on the place's clock");
    }
    return 0;
}

// The date is taken on the place's clock, not the computer's: at 22:00 UTC a place at +03:00 is
// already at 01:00 of the next day, and the days are computed around that date.
static void DaysOfMoment(const Moment& moment, DayTimes days[3])
{
    int year, month, day;
    CivilDateOnClock(moment.now, moment.clock, &year, &month, &day);
    ComputeDaysAround(moment.latitude, moment.longitude, moment.clock, &moment.convention, year, month, day,
                      moment.hijriAdjustDays, days);
}

static const int kTitleColumn = 8;   // the times start after the widest English name and a blank

// The characters of a UTF-8 text.
static int CharacterCount(const char* text)
{
    int characters = 0;
    for (const char* p = text; *p; ++p)
        if (((unsigned char)*p & 0xC0) != 0x80) ++characters;
    return characters;
}

// "Sunrise  06:12": the name padded to the column by characters, not bytes.
static void PrintPadded(const char* name, int column, const char* value)
{
    std::printf("%s%*s%s\n", name, column - CharacterCount(name), "", value);
}

int RunTodayCommand(int argc, char** argv)
{
    Moment moment;
    if (int status = ReadMoment(argc, argv, "today", &moment)) return status;
    DayTimes days[3];
    DaysOfMoment(moment, days);
    TodayTexts texts;
    BuildTodayTexts(days, moment.now, &texts);
    // A name with control characters (a hand-made settings file) is shown quoted, so that
    // no escape sequence reaches the terminal.
    char quoted[kQuotedArgSize];
    if (moment.town[0]) std::printf("%s\n", HasControlCharacter(moment.town) ? QuoteArg(moment.town, quoted, sizeof quoted) : moment.town);
    std::printf("%s%s%s\n", texts.gregorianDate, texts.hijriDate[0] ? ", " : "", texts.hijriDate);
    int column = kTitleColumn + 1;
    for (int i = 0; i < kTimesPerDay; ++i)
        if (CharacterCount(Tr(kTimeTitles[i])) + 2 > column) column = CharacterCount(Tr(kTimeTitles[i])) + 2;
    for (int i = 0; i < kTimesPerDay; ++i) PrintPadded(Tr(kTimeTitles[i]), column, texts.times[i]);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int RunNextCommand(int argc, char** argv)
{
    Moment moment;
    if (int status = ReadMoment(argc, argv, "next", &moment)) return status;
    DayTimes days[3];
    DaysOfMoment(moment, days);
    NextPrayer next = FindNextPrayer(days, moment.now);
    if (!next.found) {
        std::fprintf(stderr, "%s next: no prayer time in the next day at this place\n", kDovenarCliName);
        return 1;
    }
    char at[8], left[16];
    FormatDayTime(days[next.dayIndex], next.slot, at, sizeof at);
    FormatTimeLeft(next.secondsLeft, left, sizeof left);
    std::string line;
    char text[160];
    std::snprintf(text, sizeof text, Tr("%s %s in %s"), Tr(kTimeTitles[next.slot]), at, left);
    AppendLocalDigits(LanguageNames(), WesternDigits(), text, &line);
    std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
