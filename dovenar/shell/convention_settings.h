// The user's calculation convention as the settings block keeps it: names as the
// command line spells them, "" for the default (classic, its Asr and its rule).
#pragma once

#include "common/settings_block.h"
#include "engine/convention_times.h"

// The choice the block holds. A name this version does not know reads as its default,
// so a file from a newer version never makes the times fail.
void ConventionChoiceFromSettings(const SettingsBlock& block, ConventionChoice* choice);

// Puts the choice into the block; defaults go in as "" (or no entry), so a user who
// changes nothing keeps a 280-byte file.
void StoreConventionChoice(const ConventionChoice& choice, SettingsBlock* block);
