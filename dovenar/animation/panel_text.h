// The text of one recitation panel: the consecutive texts firstText .. firstText +
// textCount - 1, each followed by CR LF, loaded through a string lookup so that the
// same code serves the program's string table and a test's table.
#pragma once

// Bytes of UTF-8 in a panel, NUL excluded: 4,095 letters of up to three bytes each (a
// translated meaning takes far more bytes than its English: Bengali's letters three each).
static const int kPanelTextLimit = 3 * 4095;
static const int kFirstRecitationText = 1000;   // upper panel: transliteration
static const int kLastRecitationText = 1018;    // identifiers above are never loaded
static const int kMeaningOffset = 1000;         // lower panel: the meaning, id + 1000

// Copies string `id` into `buffer` (room for `size` bytes, NUL included), cut to fit;
// returns its length in characters, 0 when there is no such string.
typedef int (*StringLookup)(int id, char* buffer, int size, void* context);

// Builds the panel text for texts firstText × textCount, loading string id + offset for
// each id (offset 0 for the upper panel, kMeaningOffset for the lower one). Stops at the
// first id outside kFirstRecitationText..kLastRecitationText and at the first text that
// would take the panel past kPanelTextLimit characters with its line break.
// `out` needs kPanelTextLimit + 1 bytes; it is always NUL-terminated. Returns the length.
int BuildPanelText(int firstText, int textCount, int offset, StringLookup lookup, void* context,
                   char* out);
