#include "dovenar/shell/convention_settings.h"

#include <cstdio>
#include <cstring>

void ConventionChoiceFromSettings(const SettingsBlock& block, ConventionChoice* choice)
{
    SetDefaultConventionChoice(choice);
    if (const CalculationConvention* convention = FindConvention(block.method)) choice->convention = convention;
    int school = FindAsrSchool(block.asrSchool);
    if (school >= 0) choice->asrSchool = school;
    int rule = FindHighLatitudeRule(block.highLatitude);
    if (rule >= 0) choice->highLatitudeRule = rule;
    for (int i = 0; i < kAdjustedTimes && i < kAdjustedPrayerCount; ++i) choice->adjustMinutes[i] = block.adjustMinutes[i];
    choice->hasElevation = block.hasElevation;
    choice->elevationMetres = block.hasElevation ? block.elevationMetres : 0.0;
    if (block.hasCustomConvention) {
        choice->fajrDegrees = block.customFajrDegrees > 0.0 ? block.customFajrDegrees : kConventionValue;
        choice->ishaDegrees = block.customIshaDegrees > 0.0 ? block.customIshaDegrees : kConventionValue;
        choice->ishaMinutes = block.customIshaMinutes >= 0.0 ? block.customIshaMinutes : kConventionValue;
        choice->rounding = block.customRounding;
        choice->shafaq = block.customShafaq;
        if (block.nearestLatitudeDegrees > 0.0) choice->nearestLatitudeDegrees = block.nearestLatitudeDegrees;
    }
}

static void PutName(const char* name, bool isDefault, char* field, size_t size)
{
    std::snprintf(field, size, "%s", isDefault ? "" : name);
}

void StoreConventionChoice(const ConventionChoice& choice, SettingsBlock* block)
{
    PutName(choice.convention->name, choice.convention == &kConventions[kClassicConvention], block->method,
            sizeof block->method);
    PutName(kAsrSchools[choice.asrSchool].name, choice.asrSchool == kStandardAsrSchool, block->asrSchool,
            sizeof block->asrSchool);
    bool ownRule = choice.highLatitudeRule == kConventionHighLatitudeRule;
    PutName(ownRule ? "" : kHighLatitudeRuleShortNames[choice.highLatitudeRule], ownRule, block->highLatitude,
            sizeof block->highLatitude);
    for (int i = 0; i < kAdjustedTimes && i < kAdjustedPrayerCount; ++i)
        block->adjustMinutes[i] = (std::int32_t)choice.adjustMinutes[i];
    block->hasElevation = choice.hasElevation;
    block->elevationMetres = choice.hasElevation ? choice.elevationMetres : 0.0;
    block->hasCustomConvention = choice.fajrDegrees >= 0.0 || choice.ishaDegrees >= 0.0 ||
                                 choice.ishaMinutes >= 0.0 || choice.rounding != kConventionRounding ||
                                 choice.shafaq != kShafaqGeneral ||
                                 choice.nearestLatitudeDegrees != kDefaultNearestLatitude;
    block->customFajrDegrees = block->hasCustomConvention ? choice.fajrDegrees : 0.0;
    block->customIshaDegrees = block->hasCustomConvention ? choice.ishaDegrees : 0.0;
    block->customIshaMinutes = block->hasCustomConvention ? choice.ishaMinutes : 0.0;
    block->nearestLatitudeDegrees = block->hasCustomConvention ? choice.nearestLatitudeDegrees : 0.0;
    block->customRounding = block->hasCustomConvention ? choice.rounding : 0;
    block->customShafaq = block->hasCustomConvention ? choice.shafaq : 0;
}
