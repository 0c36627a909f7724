#include "dovenar/shell/iqamah_settings.h"

#include <cstdio>
#include <cstdlib>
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

void KeepMosqueLine(const char* typed, char* field, std::size_t size)
{
    while (*typed == ' ' || (*typed > 0 && *typed < 0x20)) ++typed;
    std::size_t length = 0, whole = 0;   // whole: the bytes up to the last complete character
    for (; typed[length] != '\0' && length + 1 < size; ++length) {
        unsigned char byte = (unsigned char)typed[length];
        field[length] = byte < 0x20 || byte == 0x7F ? ' ' : (char)byte;
        if (((unsigned char)typed[length + 1] & 0xC0) != 0x80) whole = length + 1;
    }
    while (whole > 0 && field[whole - 1] == ' ') --whole;
    field[whole] = '\0';
}

const int kCongregationBoxSlots[kCongregationBoxes] = {0, 2, 3, 4, 5};

void FormatIqamahRuleText(const IqamahRule& rule, char* text, std::size_t size)
{
    IqamahRules one;
    SetNoIqamahRules(&one);
    one.prayers[0] = rule;
    char written[64];
    FormatIqamahRules(one, written, sizeof written);   // "fajr=RULE" or ""
    const char* equals = std::strchr(written, '=');
    std::snprintf(text, size, "%s", equals != nullptr ? equals + 1 : "");
}

bool IqamahRulesFromBoxes(const char* const rules[kCongregationBoxes], const char* round, const char* jumuah,
                          IqamahRules* out, int* badBox)
{
    char all[kIqamahRulesSize * 2] = "", one[kLongestRuleBox + 16], message[128];
    IqamahRules read;
    SetNoIqamahRules(&read);
    for (int i = 0; i < kCongregationBoxes; ++i) {
        if (rules[i][0] == '\0') continue;
        std::snprintf(one, sizeof one, "%s=%s", kTimeKeys[kCongregationBoxSlots[i]], rules[i]);
        IqamahRules check;
        SetNoIqamahRules(&check);
        if (std::strlen(rules[i]) > kLongestRuleBox || !ParseIqamahRules(one, &check, message, sizeof message)) {
            *badBox = i;
            return false;
        }
        if (all[0]) std::strcat(all, ",");
        std::strcat(all, one);
    }
    if (all[0] && !ParseIqamahRules(all, &read, message, sizeof message)) {
        *badBox = 0;
        return false;
    }
    if (round[0]) {
        char* end;
        long minutes = std::strtol(round, &end, 10);
        if (end == round || *end != '\0' || !IsIqamahRounding(minutes)) {
            *badBox = kRoundBox;
            return false;
        }
        read.roundMinutes = (int)minutes;
    }
    if (jumuah[0] && !ParseJumuahTimes(jumuah, &read, message, sizeof message)) {
        *badBox = kJumuahBox;
        return false;
    }
    *out = read;
    return true;
}
