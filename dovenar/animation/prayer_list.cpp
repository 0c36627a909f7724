#include "dovenar/animation/prayer_list.h"

#include "dovenar/animation/prayer_steps.h"

#include <cstdio>

const int PrayerListColumnStarts[kPrayerListColumnCount] = {0, 62, 104, 180};

namespace {

// Characters each column takes in a terminal line, its gap included (the last column
// is not padded).
const int kColumnWidths[kPrayerListColumnCount] = {14, 10, 19, 0};

}  // namespace

void FormatPrayerListLine(int row, char* out, size_t size)
{
    if (size == 0) return;
    out[0] = '\0';
    if (row < 0 || row >= kPrayerRowCount) return;
    const char* text = PrayerTable[row].listText;
    size_t used = 0;
    int column = 0, inColumn = 0;
    for (const char* p = text;; ++p) {
        bool end = *p == '\0';
        if (end || *p == '\t') {
            // Pad the column just ended; at least one space always parts two columns.
            int width = column < kPrayerListColumnCount ? kColumnWidths[column] : 0;
            if (!end) {
                do {
                    if (used + 1 < size) out[used++] = ' ';
                } while (++inColumn < width);
            }
            ++column;
            inColumn = 0;
            if (end) break;
            continue;
        }
        if (used + 1 < size) out[used++] = *p;
        ++inColumn;
    }
    out[used] = '\0';
}
