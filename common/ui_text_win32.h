// The seam between the portable code's UTF-8 and the windows' UTF-16: texts set and read
// with the wide calls, the pages' own texts translated into the language in use, the
// mirrored layout of right-to-left languages and a font that has the language's letters.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// UTF-8 to UTF-16, NUL-ended (never empty); a text that is no valid UTF-8 is read as
// Windows-1252. A vector, not std::wstring: the library's wide string would bring its
// own code and the unwinder into the programs.
std::vector<wchar_t> Utf8ToWide(const char* text);
std::string WideToUtf8(const wchar_t* text);

// SetWindowTextW of a UTF-8 text (only when it differs, so that nothing flickers).
void SetTextUtf8(HWND window, const char* text);
void SetItemTextUtf8(HWND dialog, int id, const char* text);
// GetWindowTextW as UTF-8, cut at a character boundary to fit size (NUL included).
void GetItemTextUtf8(HWND dialog, int id, char* text, int size);

// Chooses the language at start: the chosen one (the settings block's, "" for none), else
// Windows' user interface language; reads its lang/CODE.mo beside the program. Right-to-
// left languages mirror every window made after this call.
void StartUserLanguage(const char* chosen, bool westernDigits);

// A message box of a UTF-8 text (already in the user's language) under the caption, in
// the right-to-left languages read right to left and mirrored (its icon at the right);
// MessageBoxW's answer.
int ShowMessageUtf8(HWND owner, const char* text, const char* caption, UINT type);

// Appends a UTF-8 text to a combo box's list; the new item's index (CB_ERR, CB_ERRSPACE).
LRESULT AddComboTextUtf8(HWND box, const char* text);

// A modal dialog of the program's template `name` (DIALOGEX), wide, mirrored in the right-
// to-left languages (its template's layout made right to left, so that the system places
// its controls from the right); its procedure translates its texts (TranslateWindowTexts)
// when it starts. DialogBoxIndirectParamW's answer, -1 without the template.
INT_PTR LanguageDialogBox(const wchar_t* name, HWND owner, DLGPROC procedure);

// Every child's text of a page or dialog made from a template (labels, buttons, group
// boxes, check boxes), and the window's own caption, in the language in use; edit boxes,
// lists and boxes the program fills keep theirs. Sets the language's font on each.
void TranslateWindowTexts(HWND window);

// Boxes of numbers (coordinates, offsets, times, years) in a mirrored window, not
// mirrored themselves, so that their digits read left to right as typed: in a mirrored
// edit box Wine draws "40.18" as "18.40". Nothing changes in a window left to right.
void ShowLeftToRight(HWND window, const int* ids, int count);

// A control's place in its parent's client area, left < right whatever the direction of
// either (a mirrored parent counts from the right): where a control made again in its
// place must go.
RECT PlaceInParent(HWND control, HWND parent);

// The face the windows use for a language that needs one ("ar", "bn"): the first of its
// script's list that the system has; false for the template's own.
bool LanguageFaceName(const char* code, wchar_t* face, int size);

// A new font of a language's face for the windows (a face with its letters, its lines
// no taller than the templates' font's), or null for the template's own; the caller's
// to delete.
HFONT MakeLanguageFont(const char* code);

// The font of the language's faces (its own first, then the rest of its script's list,
// then the templates') that lacks fewest of the text's glyphs, or null where the language
// keeps the template's font. Made once per language; not the caller's to delete.
HFONT LanguageFontForText(const char* code, const wchar_t* text);

// A new font of a language's face at a height in pixels (LOGFONT's lfHeight: positive
// for the cell, negative for the em), or null where the language keeps the template's
// face; the caller's to delete. For type drawn at a size of its own (the calendar's).
HFONT MakeLanguageFontOfHeight(const char* code, int height);

// The height of the font's lines (TEXTMETRIC's tmHeight), in pixels on the screen.
int FontLineHeight(HFONT font);

// The language in use's font (MakeLanguageFont's), or null for the template's own. Made
// once per language.
HFONT LanguageFont();
