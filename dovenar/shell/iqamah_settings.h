// The congregation rules kept in the settings block (tags 64 to 66), read and written.
#pragma once

#include "common/settings_block.h"
#include "dovenar/report/iqamah.h"

// The rules of the block; a part that does not read as rules is taken as none.
void IqamahRulesFromSettings(const SettingsBlock& block, IqamahRules* rules);

// Writes the rules into the block; false (the block unchanged) when they do not fit.
bool IqamahRulesToSettings(const IqamahRules& rules, SettingsBlock* block);

// The congregation dialog's boxes: one rule text per prayer in the order fajr, dhuhr,
// asr, maghrib, isha ("" none, "+20", "13:30", "13:30/10"), the rounding ("" or "1":
// none) and the Friday prayers ("" none, "13:15,14:00").
static const int kCongregationBoxes = 5;
static const std::size_t kLongestRuleBox = 120;   // a rule per month for the year
extern const int kCongregationBoxSlots[kCongregationBoxes];   // 0, 2, 3, 4, 5
static const int kRoundBox = kCongregationBoxes;
static const int kJumuahBox = kCongregationBoxes + 1;

// A line of the mosque's heading (its name, address or notes) as typed, in UTF-8, into its
// settings field of `size` bytes: control characters (a pasted tab or line break) become
// spaces, spaces at either end go, and a line too long is cut before the first character
// that would not fit whole.
void KeepMosqueLine(const char* typed, char* field, std::size_t size);

// A prayer's rule as its box shows it.
void FormatIqamahRuleText(const IqamahRule& rule, char* text, std::size_t size);

// The rules of the boxes; false with *badBox the box at fault (0..4 a prayer, kRoundBox,
// kJumuahBox).
bool IqamahRulesFromBoxes(const char* const rules[kCongregationBoxes], const char* round, const char* jumuah,
                          IqamahRules* out, int* badBox);
