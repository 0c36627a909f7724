// links: engine dovenar_report
// The main program's engine over arbitrary places, zones and dates: every call ends and
// nothing overflows; for a place and zone the options page accepts (latitude -90..90,
// longitude -180..180, zone -14..14) and a date of years 1..9999 no time is NaN.
#include "dovenar/report/report_parameters.h"
#include "engine/gregorian_calendar.h"
#include "engine/prayer_times.h"
#include "engine/sun_times.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in = {data, size};
    double latitude = TakeDouble(&in, 90.0);
    double longitude = TakeDouble(&in, 180.0);
    double zone = TakeDouble(&in, 14.0);
    bool near = (TakeByte(&in) & 1) != 0;
    int year = near ? TakeIntIn(&in, 1, 9999) : TakeInt32(&in);
    int month = near ? TakeIntIn(&in, 1, 12) : TakeInt32(&in);
    int day = near ? TakeIntIn(&in, 1, 31) : TakeInt32(&in);

    FUZZ_DESCRIBE("latitude %.17g longitude %.17g zone %.17g date %d-%d-%d", latitude, longitude,
                  zone, year, month, day);
    PrayerParameters parameters;
    FillReportPrayerParameters(latitude, longitude, zone, &parameters);
    PrayerTimesOfDay times = {};
    int result = ComputePrayerTimes(year, month, day, &parameters, &times);
    FUZZ_CHECK(result == kPrayerTimesExact || result == kAfternoonFallback);

    // The sun routine alone, with its own conventions (west-positive, radians).
    SunTimes sun;
    ComputeSunTimes(year, month, day, -longitude, latitude, -zone, &sun);

    bool accepted = std::fabs(latitude) <= 90.0 && std::fabs(longitude) <= 180.0 &&
                    std::fabs(zone) <= 14.0 && year >= 1 && year <= 9999 && month >= 1 &&
                    month <= 12 && day >= 1 && day <= GregorianMonthLength(year, month);
    if (!accepted) return 0;
    const double slots[] = {times.fajr, times.shorooq, times.dhuhr, times.asr, times.maghrib,
                            times.isha, times.fajrVariant, times.ishaVariant,
                            times.morningAltitudeTime};
    for (double t : slots) FUZZ_CHECK(std::isfinite(t));
    // In order through the day where the zone fits the longitude (a far zone moves noon
    // below 0, and only noon is then wrapped into the day).
    if (std::fabs(zone - longitude / 15.0) > 3.0) return 0;
    FUZZ_CHECK(times.fajr <= times.shorooq && times.shorooq <= times.dhuhr);
    FUZZ_CHECK(times.dhuhr <= times.asr && times.asr <= times.maghrib && times.maghrib <= times.isha);
    return 0;
}
