// The lesson's Arabic panel: the recitations in Arabic script, right to left, in a face
// that has every letter of the Qur'an's text (its small signs included).
#pragma once

#include <windows.h>

// The panel's font: the first face of its list with every sign of the Qur'an's text,
// else the first with Arabic letters, else null (the page's own). Made once.
HFONT RecitationFont();

// Sets the panel's face (again after the page's texts were translated, which sets the
// language's face on every control).
void PrepareArabicPanel(HWND panel);

// The page's panel `control` as the template has it (the Arabic one: right to left,
// aligned at the right, its scroll bar at the left) also on a mirrored page, where it
// is made again unmirrored with the template's readingStyles (a mirrored edit keeps
// neither its alignment nor its reading order). Returns the panel.
HWND KeepReadingDirection(HWND page, int control, DWORD readingStyles);

// Shows texts firstText × textCount in Arabic from the first line; an empty panel
// where recitations.txt (beside the program) is missing.
void ShowArabicRecitations(HWND panel, int firstText, int textCount);
