// links: dovenar_report engine
// The monthly report writer fed arbitrary doubles as place and zone (NaN, infinities,
// -0.0, the extremes) and any year and month: it ends, never overflows its buffer, and
// for a month 1..12 writes the five header lines and one CR LF line per day of six time
// fields; with a place and zone the options page accepts, every day line is 74 characters.
// Some inputs ask for the report on a tz database zone's clock instead.
#include "common/time_zone.h"
#include "dovenar/report/monthly_report.h"
#include "engine/gregorian_calendar.h"
#include "fuzz/fuzz_input.h"

namespace {

const int kHeaderLines = 5;
const size_t kDayLineLength = 74;
const size_t kDayPrefixLength = 14;   // "%2d   %3s      "
const int kFieldsPerLine = 6;

ReportText report;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One time field at *p: "--:--", or hours (a minus sign and one digit, or two digits or
// more, with a minus sign when negative), ':', two digits; then five spaces.
bool TakeTimeField(const char** p, const char* end)
{
    const char* c = *p;
    if (end - c >= 5 && std::memcmp(c, "--:--", 5) == 0) {
        c += 5;
    } else {
        bool negative = c < end && *c == '-';
        if (negative) ++c;
        const char* digits = c;
        while (c < end && IsDigit(*c)) ++c;
        if (c - digits < (negative ? 1 : 2)) return false;
        if (end - c < 3 || c[0] != ':' || !IsDigit(c[1]) || !IsDigit(c[2])) return false;
        c += 3;
    }
    if (end - c < 5 || std::memcmp(c, "     ", 5) != 0) return false;
    *p = c + 5;
    return true;
}

bool IsDayLine(const char* line, size_t length)
{
    if (length < kDayPrefixLength) return false;
    const char* p = line + kDayPrefixLength;
    for (int i = 0; i < kFieldsPerLine; ++i) {
        if (!TakeTimeField(&p, line + length)) return false;
    }
    return p == line + length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    double zone = TakeDouble(&in, 14.0);
    double longitude = TakeDouble(&in, 180.0);
    double latitude = TakeDouble(&in, 90.0);
    bool near = (TakeByte(&in) & 1) != 0;
    int year = near ? TakeIntIn(&in, 1, 9999) : TakeInt32(&in);
    int month = near ? TakeIntIn(&in, 0, 13) : TakeInt32(&in);
    std::uint8_t clock = TakeByte(&in);
    int zoneIndex = (clock & 1) != 0 ? TakeIntIn(&in, -2, ZoneCount()) : -1;
    FUZZ_DESCRIBE("zone %.17g longitude %.17g latitude %.17g year %d month %d tz zone %d", zone, longitude,
                  latitude, year, month, zoneIndex);

    bool made = zoneIndex >= 0 ? FormatMonthlyReportInZone(&report, zoneIndex, 0, longitude, latitude, year, month)
                               : FormatMonthlyReport(&report, zone, longitude, latitude, year, month);
    FUZZ_CHECK(report.length < kMonthlyReportCapacity);
    FUZZ_CHECK(report.bytes[report.length] == '\0');
    if (month < 1 || month > 12) {
        FUZZ_CHECK(!made && report.length == 0);
        return 0;
    }
    FUZZ_CHECK(made && !report.overflowed);

    // Fields keep their five characters while the times stay within -9:59..99:59: so for
    // a place and zone the options page accepts, with a zone that fits the longitude.
    bool aligned = std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0 &&
                   std::fabs(zone) <= 14.0 && std::fabs(zone - longitude / 15.0) <= 3.0 &&
                   year >= 1 && year <= 9999 && zoneIndex < 0;
    int lines = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < report.length; ++i) {
        if (report.bytes[i] != '\n') continue;
        FUZZ_CHECK(i > lineStart && report.bytes[i - 1] == '\r');
        size_t length = i - 1 - lineStart;
        if (lines >= kHeaderLines) {
            FUZZ_CHECK(IsDayLine(report.bytes + lineStart, length));
            if (aligned) FUZZ_CHECK(length == kDayLineLength);
        }
        ++lines;
        lineStart = i + 1;
    }
    FUZZ_CHECK(lineStart == report.length);   // the last line ends in its line break
    FUZZ_CHECK(lines == kHeaderLines + GregorianMonthLength(year, month));
    return 0;
}
