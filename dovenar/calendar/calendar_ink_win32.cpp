#include "dovenar/calendar/calendar_ink_win32.h"

#include "dovenar/calendar/readable_ink.h"
#include "dovenar/shell/shell_state_win32.h"

HFONT SmallFont;
HBRUSH MauveBrush;
HBRUSH GreenBrush;
COLORREF LightColor;
HBRUSH LightBrush;
COLORREF MenuColor;
COLORREF HighlightColor;
COLORREF DarkShadowColor;
COLORREF RedColor;

static const COLORREF kSmallFontRed = RGB(255, 0, 0);
static const COLORREF kGreen = RGB(0, 164, 0);
static const COLORREF kMauve = RGB(192, 128, 192);

// Windows NT 4 has no usable 3-D light and dark shadow colours of its own.
static const COLORREF kNT4LightColor = RGB(224, 224, 224);
static const COLORREF kNT4HighlightColor = RGB(255, 255, 255);
static const COLORREF kNT4DarkShadowColor = RGB(0, 0, 0);

void InitCalendarColors()
{
    LightColor = IsWindowsNT4 ? kNT4LightColor : GetSysColor(COLOR_3DLIGHT);
    MenuColor = GetSysColor(COLOR_MENU);
    HighlightColor = IsWindowsNT4 ? kNT4HighlightColor : GetSysColor(COLOR_3DHIGHLIGHT);
    // The day numbers are drawn in it on the light body of the calendar's grids: some
    // schemes (Wine's among them) give too little contrast there, so it is darkened
    // just enough to read.
    DarkShadowColor = IsWindowsNT4 ? kNT4DarkShadowColor : GetSysColor(COLOR_3DDKSHADOW);
    DarkShadowColor = ReadableInk(DarkShadowColor, LightColor, kReadableTextContrast);
    if (LightBrush) DeleteObject(LightBrush);
    LightBrush = CreateSolidBrush(LightColor);
}

void MakeCalendarDrawingObjects()
{
    SmallFont = CreateShellFont(400, 0, 10, 1, "Small Fonts");
    RedColor = kSmallFontRed;
    GreenBrush = CreateSolidBrush(kGreen);
    MauveBrush = CreateSolidBrush(kMauve);
    InitCalendarColors();
}
