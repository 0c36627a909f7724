// A label's or button's text measured against the room its control gives it, for the
// languages' GUI tests.
#ifndef DOVENAR_TESTS_GUI_TEXT_FIT_H
#define DOVENAR_TESTS_GUI_TEXT_FIT_H

#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/language_install.h"

#include <cstdio>
#include <string>
#include <vector>

// Room a control's frame takes beside its text: a check box's box, a button's edges.
static const int kCheckBoxRoom = 16;
static const int kButtonRoom = 6;
static const int kGroupRoom = 12;

struct TextFit {
    bool measured;       // a visible label or button with a text (not an icon or a frame)
    bool cut;            // the text needs more than the control has
    std::wstring text;
    RECT need;           // what the text needs, pixels
    int width, height;   // what the control gives it
};

// The text of a label or button drawn with the font selected into dc, against the
// control's client area (less its frame's room); wrapped labels by their height.
inline TextFit FitOfControlText(HWND control, HDC dc)
{
    TextFit fit = {false, false, L"", {0, 0, 0, 0}, 0, 0};
    char kind[32];
    GetClassNameOf(control, kind, sizeof kind);
    bool label = !lstrcmpiA(kind, "Static"), button = !lstrcmpiA(kind, "Button");
    if ((!label && !button) || !IsWindowVisible(control)) return fit;
    fit.text = WideControlText(control);
    if (fit.text.empty()) return fit;
    LONG style = GetWindowLongA(control, GWL_STYLE);
    if (label && ((style & SS_TYPEMASK) > SS_RIGHT && (style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP))
        return fit;   // icons, frames, pictures
    RECT client;
    GetClientRect(control, &client);
    fit.width = client.right - client.left;
    fit.height = client.bottom - client.top;
    bool wraps = label && (style & SS_TYPEMASK) <= SS_RIGHT;
    int room = 0;
    if (button) {
        LONG type = style & BS_TYPEMASK;
        room = type == BS_GROUPBOX ? kGroupRoom
               : (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
                   ? kCheckBoxRoom
                   : kButtonRoom;
        wraps = (style & BS_MULTILINE) != 0;
    }
    fit.width -= room;
    fit.need = RECT{0, 0, fit.width, 0};
    UINT format = DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE) | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    DrawTextW(dc, fit.text.c_str(), -1, &fit.need, format);
    fit.cut = wraps ? fit.need.bottom > fit.height : fit.need.right > fit.width;
    fit.measured = true;
    return fit;
}

// The letters beyond ASCII of a text that the font in the DC has no glyph for. (ASCII
// letters inside a translation, "GMT" say, are Latin's, which a face of one script may
// lack; signs such as arrows are not counted either.)
inline int MissingGlyphs(HDC dc, const std::wstring& text, wchar_t* first)
{
    std::vector<WORD> glyphs(text.size() + 1);
    if (GetGlyphIndicesW(dc, text.c_str(), (int)text.size(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return 0;
    int missing = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] > 0x7F && IsCharAlphaW(text[i]) && glyphs[i] == 0xFFFF && !missing++) *first = text[i];
    return missing;
}

#endif
