// The options page's town box: the towns of the town list in order of their names, each
// item remembering its line of the file; a town found by typing the first letters of its
// name; and the box set to a listed town.
#pragma once

#include <windows.h>

// Fills the box from the town list file (emptying it first) and returns the position of
// the last town equal to the place given, or -1 when none is (or there is no file). The
// box last filled is left as it is while the file is the one it was filled from.
int FillTownBox(HWND townBox, const char* name, double latitude, double longitude);

// The position of the item of a line of the file, or -1.
int TownBoxItemOfLine(HWND townBox, int line);

// The line of the last listed town with this name and these coordinate texts, or -1
// when the texts are not numbers or no such town is listed.
int LineOfListedTown(const char* name, const char* latitudeText, const char* longitudeText);

// Lets letters typed in quick succession select the first town that begins with them.
// With the list closed the town is then chosen (CBN_SELENDOK to the box's parent), as a
// key choosing an item does; in the open list only the highlight moves.
void AttachTownTyping(HWND townBox);
