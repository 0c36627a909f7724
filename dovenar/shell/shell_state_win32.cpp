#include "dovenar/shell/shell_state_win32.h"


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

// Where a page lies in the tab control, in pixels: below the row of tabs.
static const int kPageLeft = 12;
static const int kPageTop = 28;

void PlacePage(HWND page)
{
    SetWindowPos(page, HWND_TOP, kPageLeft, kPageTop, 0, 0, SWP_NOSIZE);
}
