// links: varkel_core engine_calendar
// The companion report writer fed any place record (degrees and minutes of any byte
// value, any hemisphere flags, any town name of one line) and arbitrary doubles as time
// zone (NaN, infinities, -0.0, the extremes), for any report date the tool can have
// (15 October 1582 to 31 December 9999): it ends, nothing overflows, and the file has
// its six heading lines, its banner and one 68-character line per day, all in CR LF,
// then the legend of the star only in a month that has one.
#include <cstring>

#include "engine/gregorian_calendar.h"
#include "fuzz/fuzz_input.h"
#include "varkel/companion_engine.h"
#include "varkel/companion_report.h"

namespace {

const int kHeadingLines = 6;
const int kBannerLines = 11;
const int kDayLineLength = 68;

CompanionReportText report;

void TakeTownName(FuzzInput* in, char* name)
{
    size_t length = TakeByte(in) % kTownNameCapacity;
    TakeBytes(in, name, length);
    for (size_t i = 0; i < length; ++i) {
        // One line, as an edit box of one line holds it.
        if (name[i] == '\0' || name[i] == '\r' || name[i] == '\n') name[i] = ' ';
    }
    name[length] = '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    CompanionLocationRecord location;
    TakeTownName(&in, location.townName);
    uint8_t flags = TakeByte(&in);
    location.north = flags & 1;
    location.south = (flags >> 1) & 1;
    location.east = (flags >> 2) & 1;
    location.west = (flags >> 3) & 1;
    location.daylight = (flags >> 4) & 1;
    location.latitudeDegrees = TakeByte(&in);
    location.latitudeMinutes = TakeByte(&in);
    location.longitudeDegrees = TakeByte(&in);
    location.longitudeMinutes = TakeByte(&in);
    location.timeZone = TakeDouble(&in, 14.0);

    static const double kFirstDay = GregorianToJulianDay(1582, 10, 15);
    static const double kLastDay = GregorianToJulianDay(9999, 12, 31);
    CompanionDate date;
    JulianDayToGregorian(kFirstDay + TakeIntIn(&in, 0, (int32_t)(kLastDay - kFirstDay)), &date.year,
                         &date.month, &date.day);
    FUZZ_DESCRIBE("flags %d lat %d:%d lon %d:%d zone %.17g date %d-%d-%d", flags,
                  location.latitudeDegrees, location.latitudeMinutes, location.longitudeDegrees,
                  location.longitudeMinutes, location.timeZone, date.year, date.month, date.day);

    WriteCompanionReport(location, date, &report);
    FUZZ_CHECK(report.overflow == 0);
    FUZZ_CHECK(report.length > 0 && report.length <= kCompanionReportCapacity);

    int lines = 0;
    int lineStart = 0;
    int days = GregorianMonthLength(date.year, date.month);
    int dayLinesEnd = 0;   // the byte after the last day line
    for (int i = 0; i < report.length; ++i) {
        if (report.bytes[i] != '\n') continue;
        FUZZ_CHECK(i > 0 && report.bytes[i - 1] == '\r');
        if (lines >= kHeadingLines + kBannerLines && lines < kHeadingLines + kBannerLines + days)
            FUZZ_CHECK(i - 1 - lineStart == kDayLineLength);
        ++lines;
        lineStart = i + 1;
        if (lines == kHeadingLines + kBannerLines + days) dayLinesEnd = lineStart;
    }
    FUZZ_CHECK(lineStart == report.length);
    FUZZ_CHECK(dayLinesEnd > 0);
    // After the days, nothing, or the legend of the star (a month that has one).
    if (dayLinesEnd < report.length) {
        char legend[512];
        int length = 0;
        for (const char* c = kNoTimeLegend; *c != '\0' && length + 2 < (int)sizeof legend; ++c) {
            if (*c == '\n') legend[length++] = '\r';
            legend[length++] = *c;
        }
        FUZZ_CHECK(report.length - dayLinesEnd == length);
        FUZZ_CHECK(std::memcmp(report.bytes + dayLinesEnd, legend, (size_t)length) == 0);
    } else {
        FUZZ_CHECK(lines == kHeadingLines + kBannerLines + days);
    }
    return 0;
}
