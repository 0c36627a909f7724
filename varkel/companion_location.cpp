#include "varkel/companion_location.h"

#include "varkel/companion_settings.h"
#include "varkel/degrees_minutes.h"
#include "varkel/moon_hijri_calendar.h"

const CompanionLocationRecord kBuiltInCompanionLocation = {
    "Sampletown", 1, 0, 1, 0, 1, 45, 49, 15, 59, 1.0,
};

CompanionLocationRecord CompanionLocation = kBuiltInCompanionLocation;

CompanionDate CompanionReportDate = {2000, 1, 1};

CompanionDate ChooseReportDate(int year, int month, const CompanionDate& todayUtc)
{
    CompanionDate date = {year, month, todayUtc.day};
    int length = CalendarMonthLength(month, year);
    if (date.day > length) date.day = length;
    return date;
}

void ApplyCompanionLocationToEngine(const CompanionLocationRecord& location)
{
    SetCompanionFixedSettings(&CompanionSettings);
    double latitude = DegreesToRadians(DegreesMinutes(location.latitudeDegrees, location.latitudeMinutes));
    double longitude = DegreesToRadians(DegreesMinutes(location.longitudeDegrees, location.longitudeMinutes));
    CompanionSettings.latitude = location.south ? -latitude : latitude;
    CompanionSettings.westLongitude = location.east ? -longitude : longitude;
    CompanionSettings.timeZone = location.timeZone;
    CompanionSettings.daylightSavingSwitch = location.daylight ? 1 : 0;
}
