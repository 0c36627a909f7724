#include "dovenar/shell/iqamah_settings.h"

#include <cstring>

void IqamahRulesFromSettings(const SettingsBlock& block, IqamahRules* rules)
{
    SetNoIqamahRules(rules);
    char message[128];
    if (block.iqamahRules[0] && !ParseIqamahRules(block.iqamahRules, rules, message, sizeof message))
        SetNoIqamahRules(rules);
    if (IsIqamahRounding(block.iqamahRoundMinutes)) rules->roundMinutes = block.iqamahRoundMinutes;
    if (block.jumuahTimes[0] && !ParseJumuahTimes(block.jumuahTimes, rules, message, sizeof message))
        rules->jumuahCount = 0;
}

bool IqamahRulesToSettings(const IqamahRules& rules, SettingsBlock* block)
{
    char text[kIqamahRulesSize + 1], jumuah[kJumuahTimesSize + 1];
    FormatIqamahRules(rules, text, sizeof text);
    FormatJumuahTimes(rules, jumuah, sizeof jumuah);
    if (std::strlen(text) >= kIqamahRulesSize || std::strlen(jumuah) >= kJumuahTimesSize) return false;
    std::memcpy(block->iqamahRules, text, std::strlen(text) + 1);
    std::memcpy(block->jumuahTimes, jumuah, std::strlen(jumuah) + 1);
    block->iqamahRoundMinutes = rules.roundMinutes > 1 ? rules.roundMinutes : 0;
    return true;
}
