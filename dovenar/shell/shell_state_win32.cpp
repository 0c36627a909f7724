#include "dovenar/shell/shell_state_win32.h"

#include "dovenar/calendar/readable_ink.h"

#include <cstring>

char ProgramDirectory[kShellPathSize];
char ProductName[kProductNameSize];
char ReportPath[kShellPathSize];
char TownListPath[kShellPathSize];
HWND MainWindow;
HWND CurrentPage;
Location CurrentLocation;
SettingsBlock CurrentSettingsBlock;
ReportRequest LastReport;
bool IsWindowsNT4;

HFONT SmallFont;
HBRUSH MauveBrush;
HBRUSH GreenBrush;
COLORREF LightColor;
HBRUSH LightBrush;
COLORREF MenuColor;
COLORREF HighlightColor;
COLORREF DarkShadowColor;
COLORREF RedColor;

HFONT CreateShellFont(int weight, int width, int height, BYTE charSet, const char* faceName)
{
    LOGFONTA font;
    std::memset(&font, 0, sizeof font);
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfWeight = weight;
    font.lfCharSet = charSet;
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = FF_SWISS | VARIABLE_PITCH;
    if (faceName) lstrcpynA(font.lfFaceName, faceName, LF_FACESIZE);
    return CreateFontIndirectA(&font);
}

// Windows NT 4 has no usable 3-D light and dark shadow colours of its own.
static const COLORREF kNT4LightColor = RGB(224, 224, 224);
static const COLORREF kNT4HighlightColor = RGB(255, 255, 255);
static const COLORREF kNT4DarkShadowColor = RGB(0, 0, 0);

void InitSharedColors()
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

// Where a page lies in the tab control, in pixels: below the row of tabs.
static const int kPageLeft = 12;
static const int kPageTop = 28;

void PlacePage(HWND page)
{
    SetWindowPos(page, HWND_TOP, kPageLeft, kPageTop, 0, 0, SWP_NOSIZE);
}
