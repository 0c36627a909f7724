// The companion engine's settings: the place, the time zone and the rules of the
// prayer times. The engine reads them from its caller on every computation.
#pragma once

struct CompanionEngineSettings {
    double latitude;           // radians, north positive
    double westLongitude;      // radians, positive WEST of Greenwich
    double timeZone;           // hours east of Greenwich
    double asrShadowFactor;    // shadow length over object height at the afternoon time
    double twilightAngle;      // degrees of the sun below the horizon at dawn and night
    double fixedInterval;      // hours between sunrise and dawn, sunset and night, when
                               // the fixed-interval rule is on
    int fixedIntervalSwitch;   // 1: dawn and night by the fixed interval, not the angle
    int daylightSavingSwitch;  // 1: add the daylight-saving hour on the days of the rule
    int highLatitudeSwitch;    // CompanionHighLatitudeRule: from 48 degrees of latitude,
                               // a dawn or night whose angle is not reached comes a
                               // share of the night before sunrise or after sunset
};

// The rules for a dawn or night whose angle is not reached (highLatitudeSwitch).
enum CompanionHighLatitudeRule {
    kCompanionRuleNone = 0,      // no time: the report shows "*"
    kCompanionRuleSeventh = 1,   // one seventh of the night
    kCompanionRuleMiddle = 2,    // the middle of the night
    kCompanionRuleAngle = 3,     // the angle's share of the night, angle / 60
};

// The user's choices of that rule, in the order the input dialog lists them; choice 0
// is the default, so that a place remembered before the choice existed keeps it.
static const int kCompanionHighLatitudeChoiceCount = 4;
extern const int kCompanionHighLatitudeChoiceRules[];   // the rule of each choice
extern const char* const kCompanionHighLatitudeChoiceNames[];    // "seventh", "none", ...
extern const char* const kCompanionHighLatitudeChoiceCaptions[]; // the drop-down's lines

// The choice named `name` (one of kCompanionHighLatitudeChoiceNames), or -1.
int FindCompanionHighLatitudeChoice(const char* name);

// Sets the rules that never come from the user: shadow factor 1.0, twilight angle 18
// degrees, fixed interval 1.5 hours, the fixed-interval rule off and the high-latitude
// rule on.
void SetCompanionFixedSettings(CompanionEngineSettings* settings);

// Settings with those rules, the daylight-saving hour on, and zero place and zone.
CompanionEngineSettings CompanionFixedSettings();
