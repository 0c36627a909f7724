#include "dovenar/animation/arabic_panel_win32.h"

#include "common/shipped_files_win32.h"
#include "common/ui_text_win32.h"
#include "dovenar/animation/arabic_recitations.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kRecitationsFile[] = "\\recitations.txt";
const DWORD kLargestRecitationsFile = 256 * 1024;   // bytes; the file has about 10 KB

// Faces with the Qur'an's small signs (high sukun, small waw and ya, alef wasla) first:
// Windows' own and the free ones Linux has under Wine; then faces with the letters only.
const wchar_t* const kRecitationFaces[] = {L"Scheherazade New", L"Scheherazade", L"Amiri", L"Noto Naskh Arabic",
                                           L"Arabic Typesetting", L"Traditional Arabic", L"Segoe UI", L"Arial",
                                           L"Tahoma", nullptr};
const int kRecitationPoints = 12;   // larger than the page's 8: the vowel signs must be read
const int kPointsPerInch = 72;
// Letters whose glyphs the face must have: the Qur'an's small signs and a few letters.
const wchar_t kQuranSigns[] = L"\u0671\u06e1\u06e5\u06e6\u06e2\u06ed\u0670\u0653\u0656\u064b\u0628\u0633\u0645";

struct Recitations {
    bool read;
    char* bytes;
    DWORD size;
};
Recitations Data = {false, nullptr, 0};

// recitations.txt beside the program, read once for the run.
void ReadRecitations()
{
    if (Data.read) return;
    Data.read = true;
    char folder[MAX_PATH], path[MAX_PATH + sizeof kRecitationsFile];
    if (!ProgramFileFolder(folder, sizeof folder)) return;
    std::strcpy(path, folder);
    std::strcat(path, kRecitationsFile);
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD size = GetFileSize(file, nullptr);
    if (size != INVALID_FILE_SIZE && size <= kLargestRecitationsFile) {
        char* bytes = static_cast<char*>(std::malloc(size + 1));
        DWORD got = 0;
        if (bytes != nullptr && ReadFile(file, bytes, size, &got, nullptr) && got == size) {
            Data.bytes = bytes;
            Data.size = size;
        } else {
            std::free(bytes);
        }
    }
    CloseHandle(file);
}

HFONT MakeFace(const wchar_t* face, int height)
{
    LOGFONTW wanted = {};
    wanted.lfHeight = height;
    wanted.lfWeight = FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wanted.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    return CreateFontIndirectW(&wanted);
}

// Whether the font the system made is the face asked for and has a glyph for each sign.
bool FaceHasSigns(HDC dc, HFONT font, const wchar_t* face, bool signsToo)
{
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t made[LF_FACESIZE] = L"";
    GetTextFaceW(dc, LF_FACESIZE, made);
    bool ok = lstrcmpiW(made, face) == 0;
    if (ok && signsToo) {
        const int count = static_cast<int>(sizeof kQuranSigns / sizeof kQuranSigns[0]) - 1;
        WORD glyphs[sizeof kQuranSigns / sizeof kQuranSigns[0]];
        ok = GetGlyphIndicesW(dc, kQuranSigns, count, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == static_cast<DWORD>(count);
        for (int i = 0; ok && i < count; ++i) ok = glyphs[i] != 0xFFFF;
    }
    SelectObject(dc, previous);
    return ok;
}

}  // namespace

HFONT RecitationFont()
{
    static bool made = false;
    static HFONT font = nullptr;
    if (made) return font;
    made = true;
    HDC screen = GetDC(nullptr);
    int height = -MulDiv(kRecitationPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
    for (int pass = 0; pass < 2 && font == nullptr; ++pass) {
        for (int i = 0; kRecitationFaces[i] && font == nullptr; ++i) {
            HFONT candidate = MakeFace(kRecitationFaces[i], height);
            if (candidate == nullptr) continue;
            if (FaceHasSigns(screen, candidate, kRecitationFaces[i], pass == 0)) font = candidate;
            else DeleteObject(candidate);
        }
    }
    ReleaseDC(nullptr, screen);
    return font;
}

void PrepareArabicPanel(HWND panel)
{
    HFONT font = RecitationFont();
    if (font != nullptr && reinterpret_cast<HFONT>(SendMessageW(panel, WM_GETFONT, 0, 0)) != font)
        SendMessageW(panel, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

HWND KeepReadingDirection(HWND page, int control, DWORD readingStyles)
{
    HWND panel = GetDlgItem(page, control);
    LONG extended = GetWindowLongW(panel, GWL_EXSTYLE);
    if (panel == nullptr || !(extended & WS_EX_LAYOUTRTL)) return panel;
    // A mirrored edit reads every text right to left and keeps its alignment and reading
    // as made: the panel is made again, unmirrored, where the template put it.
    RECT place = PlaceInParent(panel, page);
    LONG pageExtended = GetWindowLongW(page, GWL_EXSTYLE);
    SetWindowLongW(page, GWL_EXSTYLE, pageExtended | WS_EX_NOINHERITLAYOUT);
    const DWORD kDirectionStyles = WS_EX_LAYOUTRTL | WS_EX_LEFTSCROLLBAR | WS_EX_RTLREADING | WS_EX_RIGHT;
    HWND made = CreateWindowExW((extended & ~kDirectionStyles) | readingStyles, L"Edit", L"", GetWindowLongW(panel, GWL_STYLE), place.left,
                                place.top, place.right - place.left, place.bottom - place.top, page,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(control)),
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(page, GWLP_HINSTANCE)), nullptr);
    SetWindowLongW(page, GWL_EXSTYLE, pageExtended);
    if (made == nullptr) return panel;
    SendMessageW(made, WM_SETFONT, SendMessageW(panel, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(made, panel, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);   // the same tab order
    DestroyWindow(panel);
    return made;
}

void ShowArabicRecitations(HWND panel, int firstText, int textCount)
{
    ReadRecitations();
    PrepareArabicPanel(panel);
    std::string text = ArabicPanelText(Data.bytes, Data.size, firstText, textCount);
    std::vector<wchar_t> wide = Utf8ToWide(text.c_str());
    SendMessageW(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.data()));
    SendMessageW(panel, EM_SETSEL, 0, 0);
    SendMessageW(panel, WM_VSCROLL, SB_TOP, 0);
    InvalidateRect(panel, nullptr, TRUE);
}
