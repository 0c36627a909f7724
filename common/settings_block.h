// The versioned block that follows the 280-byte place record in "varkel.cfg". Older
// versions read the first 280 bytes and ignore the rest, so everything added to the
// settings since lives here. Layout, all numbers little-endian:
//   offset 0, 4 bytes: the magic "DVB1"
//   offset 4, 2 bytes: framing version, 1
//   offset 6, 4 bytes: payload length L in bytes (at most kMaxSettingsPayload)
//   offset 10, L bytes: entries, each a 2-byte tag, a 2-byte value length and the value
//   offset 10 + L, 4 bytes: CRC-32 (IEEE 802.3) of the bytes from offset 0 to 10 + L
// Only entries whose value differs from the default are written; a block of nothing but
// defaults is not written at all, so a user who changes nothing keeps a 280-byte file.
// Entries of unknown tags (written by a newer version) are kept and written back, as long
// as the payload stays within kMaxSettingsPayload; a block of a newer framing version is
// kept whole, byte for byte, up to kMaxSettingsBlockBytes, and written back as it was.
// A missing, short, unknown or damaged block reads as all defaults, never as a failure.
#ifndef DOVENAR_COMMON_SETTINGS_BLOCK_H
#define DOVENAR_COMMON_SETTINGS_BLOCK_H

#include <cstddef>
#include <cstdint>
#include <vector>

const std::size_t kZoneNameSize = 64;       // tz database name, NUL included
const std::size_t kChoiceNameSize = 16;     // a convention's CLI name ("mwl"), NUL included
const std::size_t kSoundFileSize = 260;     // a WAV file's path, NUL included
const std::size_t kIqamahRulesSize = 400;   // "fajr=+20,dhuhr=13:30/10,...", NUL included
const std::size_t kJumuahTimesSize = 24;    // "13:15,14:00,15:00", NUL included
const std::size_t kTownNameUtf8Size = 260;  // the town's whole name in UTF-8, NUL included
const std::size_t kLanguageCodeSize = 8;    // "tr", NUL included
const std::size_t kMosqueNameSize = 96;     // the mosque's name on its timetable, NUL included
const std::size_t kMosqueAddressSize = 160;
const std::size_t kMosqueNotesSize = 200;
const std::size_t kMaxSettingsPayload = 8192;
// The largest block: its framing (magic, version, length: 10 bytes), the largest
// payload and the CRC-32 (4 bytes).
const std::size_t kMaxSettingsBlockBytes = 10 + kMaxSettingsPayload + 4;
// What is kept of what this version does not read: entries of unknown tags (at most a
// payload), or a whole block of a newer framing.
const std::size_t kUnknownEntriesSize = kMaxSettingsBlockBytes;
const int kAdjustedPrayerCount = 6;         // fajr, sunrise, dhuhr, asr, maghrib, isha

// Reminder choice bits, one per time of the day in the order above.
const std::uint32_t kReminderFajr = 1u << 0;
const std::uint32_t kReminderSunrise = 1u << 1;
const std::uint32_t kReminderDhuhr = 1u << 2;
const std::uint32_t kReminderAsr = 1u << 3;
const std::uint32_t kReminderMaghrib = 1u << 4;
const std::uint32_t kReminderIsha = 1u << 5;
const std::uint32_t kDefaultReminderPrayers =
    kReminderFajr | kReminderDhuhr | kReminderAsr | kReminderMaghrib | kReminderIsha;

enum ReminderSound : std::uint8_t {
    kReminderSilent = 0,
    kReminderChime = 1,
    kReminderSoundFile = 2,
};

struct SettingsBlock {
    // Time zone: a tz database name ("Asia/Kolkata"), or "" for a plain offset.
    char zoneName[kZoneNameSize];
    // A plain offset in minutes east of Greenwich, when the user gave one that is not
    // whole hours (the record's byte 276 then holds it truncated toward zero).
    bool hasOffsetMinutes;
    std::int32_t offsetMinutes;

    // Calculation convention; "" means the default ("classic", its own Asr and rule).
    char method[kChoiceNameSize];
    char asrSchool[kChoiceNameSize];
    char highLatitude[kChoiceNameSize];
    std::int32_t adjustMinutes[kAdjustedPrayerCount];
    bool hasElevation;               // else the convention's own height
    double elevationMetres;
    // A custom convention on the method ("Match my mosque"): negative values keep the
    // method's own; rounding -1 the method's own (1 nearest, 2 up, 3 down); shafaq 0
    // general, 1 ahmer, 2 abyad; the nearest-latitude rule's latitude, 0 for 48.5.
    bool hasCustomConvention;
    double customFajrDegrees, customIshaDegrees, customIshaMinutes, nearestLatitudeDegrees;
    std::int32_t customRounding, customShafaq;

    // Reminders at the prayer times.
    std::uint32_t reminderPrayers;   // kReminder* bits
    std::int32_t reminderMinutesBefore;
    std::uint8_t reminderSound;      // ReminderSound
    char reminderSoundFile[kSoundFileSize];
    bool keepRunningInTray;
    bool remindAtCongregation;       // also at the chosen prayers' congregation times

    // Hijri dates shown and printed, shifted by this many days (-2 to +2).
    std::int32_t hijriAdjustDays;
    // The calendar page's cells also show the other calendar's day number.
    bool calendarShowsOtherDay;
    // The today page shows the further times of the day (Imsak, midnight, ...).
    bool todayShowsFurtherTimes;
    // The user confirmed the built-in place as theirs (kept for that place only: any
    // other place in the record was chosen by the user). Until then no reminder fires.
    bool placeConfirmed;

    // The town's whole name in UTF-8 when the record's Windows-1252 name lacks some of
    // it, else "".
    char townNameUtf8[kTownNameUtf8Size];
    // The language of the windows ("tr"), "" to follow Windows' own; Western digits in a
    // language that has its own.
    char language[kLanguageCodeSize];
    bool westernDigits;
    // Congregation times: the rules as dovenar-cli --iqamah spells them ("" for none),
    // "after" times rounded up to this many minutes (1 to 60, 0 as 1), the Friday prayers.
    char iqamahRules[kIqamahRulesSize];
    std::int32_t iqamahRoundMinutes;
    char jumuahTimes[kJumuahTimesSize];
    // The mosque's name, address and a line of notes at the top of its printed timetable
    // ("" for none), as typed.
    char mosqueName[kMosqueNameSize];
    char mosqueAddress[kMosqueAddressSize];
    char mosqueNotes[kMosqueNotesSize];

    // Entries of tags this version does not know, as they were read; or, with
    // newerFraming, the whole block of a newer framing version, which this version can
    // neither read nor change and so writes back as it was (its own fields then stay at
    // their defaults and are not written).
    bool newerFraming;
    std::size_t unknownLength;
    unsigned char unknownEntries[kUnknownEntriesSize];
};

// Fills every byte of *block with the defaults.
void SetDefaultSettingsBlock(SettingsBlock* block);

// True when writing the block would write nothing.
bool SettingsBlockIsDefault(const SettingsBlock& block);

// Appends the block's bytes to *out; nothing when the block holds only defaults.
void EncodeSettingsBlock(const SettingsBlock& block, std::vector<unsigned char>* out);

// Reads the block from the length bytes that follow the place record (all of them, to
// the end of the file). Returns true when a whole, undamaged block of a known framing was
// read; otherwise *block holds the defaults, and a block of a newer framing of at most
// kMaxSettingsBlockBytes (its magic and a higher version) is kept in it whole. A known
// entry of the wrong size or out of range is ignored, alone.
bool DecodeSettingsBlock(const unsigned char* bytes, std::size_t length, SettingsBlock* block);

#endif
