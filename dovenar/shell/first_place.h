// The place a newcomer has not chosen yet: whether the place in use was chosen by the
// user (until then the options page asks for it and no reminder fires), and the town
// proposed at a first start, the listed town of the computer's zone nearest to that
// zone's principal city. Portable; no window code.
#pragma once

#include "common/settings_block.h"
#include "dovenar/shell/location.h"
#include "dovenar/shell/town_list.h"

// The line the options page shows while no place is chosen.
extern const char kChooseYourPlacePrompt[];

// Whether the place is the built-in one the program starts with (Sampletown).
bool IsBuiltInPlace(const Location& location);

// Whether the user chose the place in use: any place but the built-in one, which counts
// only once confirmed (block.placeConfirmed).
bool PlaceIsChosen(const Location& location, const SettingsBlock& block);

// The user confirmed the place in use (made its table, saved or chose a town): kept in
// the block only for the built-in place, so that other places write nothing new.
void ConfirmPlace(const Location& location, SettingsBlock* block);

// The place of a zone's principal city (tzdata's zone1970.tab and zone.tab), degrees
// north and east; false for a zone the table lacks.
bool ZoneCentre(const char* zoneName, double* latitude, double* longitude);

// The town of the town list whose zone is `zoneName` (its canonical name) nearest to
// the zone's principal city; false when no listed town has that zone.
bool NearestTownOfZone(const char* townListPath, const char* zoneName, TownEntry* town);
