#include "varkel/companion_settings.h"

static const double kAsrShadowFactor = 1.0;   // shadow as long as the object, plus noon's
static const double kTwilightDegrees = 18.0;  // sun below the horizon at dawn and night
static const double kFixedIntervalHours = 1.5;

void SetCompanionFixedSettings(CompanionEngineSettings* settings)
{
    settings->asrShadowFactor = kAsrShadowFactor;
    settings->twilightAngle = kTwilightDegrees;
    settings->fixedInterval = kFixedIntervalHours;
    settings->fixedIntervalSwitch = 0;
    settings->highLatitudeSwitch = 1;
}

CompanionEngineSettings CompanionFixedSettings()
{
    CompanionEngineSettings settings = {};
    SetCompanionFixedSettings(&settings);
    settings.daylightSavingSwitch = 1;
    return settings;
}
