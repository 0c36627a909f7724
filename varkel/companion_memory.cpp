#include "varkel/companion_memory.h"

#include "varkel/companion_inputs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

const char kCompanionMemoryFileName[] = "varkel-place.txt";
static const char kHeading[] = "Varkel place 1";
static const char kHighLatitudeKey[] = "high latitude";

std::size_t FormatCompanionMemory(const CompanionLocationRecord& place, const char* zoneName, char* text,
                                  std::size_t size)
{
    char zone[32];
    FormatTimeZoneEdit(place.timeZone, zone, sizeof zone);
    int length = std::snprintf(text, size,
                               "%s\r\ntown=%s\r\nlatitude=%d %d %c\r\nlongitude=%d %d %c\r\ntime zone=%s\r\n"
                               "daylight=%d\r\nzone=%s\r\n",
                               kHeading, place.townName, place.latitudeDegrees, place.latitudeMinutes,
                               place.north ? 'N' : 'S', place.longitudeDegrees, place.longitudeMinutes,
                               place.east ? 'E' : 'W', zone, place.daylight ? 1 : 0, zoneName ? zoneName : "");
    if (length < 0) return 0;
    // The high-latitude rule only when it is not the default: a default user's file keeps
    // the bytes it always had.
    int choice = place.highLatitudeChoice;
    if (choice > 0 && choice < kCompanionHighLatitudeChoiceCount && (std::size_t)length < size) {
        int more = std::snprintf(text + length, size - (std::size_t)length, "%s=%s\r\n", kHighLatitudeKey,
                                 kCompanionHighLatitudeChoiceNames[choice]);
        if (more > 0) length += more;
    }
    return (std::size_t)length < size ? (std::size_t)length : size - 1;
}

static const char* SkipBlanks(const char* text)
{
    while (std::isspace((unsigned char)*text)) ++text;
    return text;
}

// A whole number after any blanks, its sign allowed; moves *text past it.
static bool ReadWholeNumber(const char** text, long* value)
{
    char* end = nullptr;
    long number = std::strtol(*text, &end, 10);
    if (end == *text) return false;
    *value = number;
    *text = end;
    return true;
}

// "45 49 N": whole degrees, minutes and the hemisphere's letter, nothing after it.
// (strtol, not sscanf, which would link the Windows runtime's own 40 KB scanf.)
static bool ReadAngle(const char* value, char positive, char negative, TypedInteger* degrees, TypedInteger* minutes,
                      int* isPositive)
{
    long d = 0, m = 0;
    const char* p = value;
    if (!ReadWholeNumber(&p, &d) || !ReadWholeNumber(&p, &m)) return false;
    p = SkipBlanks(p);
    char side = *p;
    if (side == '\0' || *SkipBlanks(p + 1) != '\0') return false;
    if (side != positive && side != negative) return false;
    degrees->value = d;
    degrees->isNumber = 1;
    minutes->value = m;
    minutes->isNumber = 1;
    *isPositive = side == positive;
    return true;
}

bool ParseCompanionMemory(const char* text, std::size_t length, CompanionLocationRecord* place,
                          char zoneName[kCompanionZoneNameSize])
{
    CompanionTypedInputs typed;
    std::memset(&typed, 0, sizeof typed);
    char zone[kCompanionZoneNameSize] = "";
    bool heading = false, town = false, latitude = false, longitude = false, timeZone = false, daylight = false;
    std::size_t start = 0;
    while (start < length) {
        std::size_t end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n') ++end;
        char line[kCompanionMemorySize];
        std::size_t size = end - start < sizeof line - 1 ? end - start : sizeof line - 1;
        std::memcpy(line, text + start, size);
        line[size] = '\0';
        start = end;
        while (start < length && (text[start] == '\r' || text[start] == '\n')) ++start;

        char* value = std::strchr(line, '=');
        if (!heading) {
            heading = std::strcmp(line, kHeading) == 0;
            if (!heading) return false;
            continue;
        }
        if (value == nullptr) continue;
        *value++ = '\0';
        if (std::strcmp(line, "town") == 0) {
            town = std::strlen(value) < sizeof typed.townName;
            std::snprintf(typed.townName, sizeof typed.townName, "%s", value);
        } else if (std::strcmp(line, "latitude") == 0) {
            latitude = ReadAngle(value, 'N', 'S', &typed.latitudeDegrees, &typed.latitudeMinutes, &typed.north);
        } else if (std::strcmp(line, "longitude") == 0) {
            longitude = ReadAngle(value, 'E', 'W', &typed.longitudeDegrees, &typed.longitudeMinutes, &typed.east);
        } else if (std::strcmp(line, "time zone") == 0) {
            typed.timeZoneIsNumber = ParseTimeZoneText(value, &typed.timeZone) ? 1 : 0;
            timeZone = typed.timeZoneIsNumber != 0;
        } else if (std::strcmp(line, "daylight") == 0) {
            daylight = value[0] == '0' || value[0] == '1';
            typed.daylight = value[0] == '1';
        } else if (std::strcmp(line, kHighLatitudeKey) == 0) {
            // A rule this version does not know (a newer one's) reads as the default.
            int choice = FindCompanionHighLatitudeChoice(value);
            typed.highLatitudeChoice = choice >= 0 ? choice : 0;
        } else if (std::strcmp(line, "zone") == 0) {
            if (std::strlen(value) >= sizeof zone) return false;
            std::snprintf(zone, sizeof zone, "%s", value);
        }
    }
    if (!town || !latitude || !longitude || !timeZone || !daylight) return false;
    CompanionLocationRecord accepted;
    if (CheckCompanionInputs(typed, &accepted) != 0) return false;
    *place = accepted;
    std::memcpy(zoneName, zone, sizeof zone);
    return true;
}

bool ReadCompanionMemoryFile(const char* path, CompanionLocationRecord* place, char zoneName[kCompanionZoneNameSize])
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    char text[kCompanionMemorySize];
    std::size_t length = std::fread(text, 1, sizeof text, file);
    std::fclose(file);
    if (length == sizeof text) return false;   // larger than the file ever is
    return ParseCompanionMemory(text, length, place, zoneName);
}
