// The prayer list's columns: the prayer, its rakats, what it is and when it is prayed,
// held apart by tabs in each PrayerRow's list text.
#pragma once

#include <cstddef>

static const int kPrayerListColumnCount = 4;

// Where each column begins in the page's list, dialog units from the item's left edge
// (the first at 0): wide enough for the longest text of the column before it.
extern const int PrayerListColumnStarts[kPrayerListColumnCount];

// The list text of `row` laid out for a terminal: each column but the last padded with
// spaces to its width in characters. `out` gets at most `size` bytes, NUL included.
// A row outside the table gives an empty text.
void FormatPrayerListLine(int row, char* out, size_t size);
