#include "varkel/companion_location.h"

#include "varkel/degrees_minutes.h"
#include "varkel/moon_hijri_calendar.h"

const CompanionLocationRecord kBuiltInCompanionLocation = {
    "Sampletown", 1, 0, 1, 0, 1, 45, 49, 15, 59, 1.0, 0,
};

CompanionDate ChooseReportDate(int year, int month, const CompanionDate& todayUtc)
{
    CompanionDate date = {year, month, todayUtc.day};
    int length = CalendarMonthLength(month, year);
    if (date.day > length) date.day = length;
    return date;
}

CompanionEngineSettings CompanionSettingsForLocation(const CompanionLocationRecord& location)
{
    CompanionEngineSettings settings = CompanionFixedSettings();
    double latitude = DegreesToRadians(DegreesMinutes(location.latitudeDegrees, location.latitudeMinutes));
    double longitude = DegreesToRadians(DegreesMinutes(location.longitudeDegrees, location.longitudeMinutes));
    settings.latitude = location.south ? -latitude : latitude;
    settings.westLongitude = location.east ? -longitude : longitude;
    settings.timeZone = location.timeZone;
    settings.daylightSavingSwitch = location.daylight ? 1 : 0;
    int choice = location.highLatitudeChoice;
    if (choice < 0 || choice >= kCompanionHighLatitudeChoiceCount) choice = 0;
    settings.highLatitudeSwitch = kCompanionHighLatitudeChoiceRules[choice];
    return settings;
}
