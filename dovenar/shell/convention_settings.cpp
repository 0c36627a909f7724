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
}
