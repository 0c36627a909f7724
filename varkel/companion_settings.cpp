#include "varkel/companion_settings.h"

#include "common/messages.h"

#include <cstring>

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

const int kCompanionHighLatitudeChoiceRules[] = {kCompanionRuleSeventh, kCompanionRuleNone, kCompanionRuleMiddle,
                                                 kCompanionRuleAngle};
const char* const kCompanionHighLatitudeChoiceNames[] = {"seventh", "none", "middle", "angle"};
const char* const kCompanionHighLatitudeChoiceCaptions[] = {N_("One seventh of the night"), N_("None (\"*\")"),
                                                            N_("Middle of the night"), N_("Angle-based")};

int FindCompanionHighLatitudeChoice(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kCompanionHighLatitudeChoiceCount; ++i)
        if (std::strcmp(kCompanionHighLatitudeChoiceNames[i], name) == 0) return i;
    return -1;
}
