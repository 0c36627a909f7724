// The congregation rules kept in the settings block (tags 64 to 66), read and written.
#pragma once

#include "common/settings_block.h"
#include "dovenar/report/iqamah.h"

// The rules of the block; a part that does not read as rules is taken as none.
void IqamahRulesFromSettings(const SettingsBlock& block, IqamahRules* rules);

// Writes the rules into the block; false (the block unchanged) when they do not fit.
bool IqamahRulesToSettings(const IqamahRules& rules, SettingsBlock* block);
