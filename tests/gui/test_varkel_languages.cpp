// The companion's windows in each of our languages: the main window, the input dialog
// with its zone chooser and high-latitude list, and its message boxes (a warning, the
// report's Qiblah, the Hijri date, the missing manual) take their texts from the
// translations (the pseudo-language shows any that does not), no label or button cuts
// its text, right-to-left languages are mirrored with the boxes of numbers left to
// right; a screenshot of each.
// clock: 2024-03-11 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/settings_bytes.h"
#include "tests/gui/text_fit.h"

#include "common/settings_block.h"
#include "common/ui_text_win32.h"
#include "varkel/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const char* const kLanguages[] = {"en", "ar", "ur", "fa", "tr", "id", "ms", "bn", "bs", "fr", "de", "qps"};

// What English says in the boxes on this clock (1 Ramadan 1445 by the companion's moon).
static const char kEnglishTownWarning[] = "Please type the town name first.";
static const char kEnglishHijriStart[] = "HIJRI / GREGORIAN DATE:";
static const char kEnglishManualMissing[] = "The manual (manual.html) is not beside the program.";

static bool IsRightToLeft(const char* code)
{
    return !std::strcmp(code, "ar") || !std::strcmp(code, "ur") || !std::strcmp(code, "fa");
}

static bool IsPseudo(const char* code) { return !std::strcmp(code, "qps"); }

// Installs varkel with its translations beside it and, where the companion looks for it,
// the main program's settings file with the language chosen there.
static bool StartCompanionInLanguage(TestProgram* program, const char* code)
{
    char directory[MAX_PATH], name[32];
    std::snprintf(name, sizeof name, "varkel-%s", code);
    if (!MakeFreshDirectory(name, directory) || !InstallProgram("varkel", directory) ||
        !InstallTranslations("varkel", directory))
        return false;
    std::vector<unsigned char> bytes = SettingsBytes(41.01, 28.98, "Istanbul", 3);
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    std::snprintf(block.language, sizeof block.language, "%s", code);
    EncodeSettingsBlock(block, &bytes);
    char settings[MAX_PATH], exe[MAX_PATH];
    JoinPath(settings, directory, "varkel.cfg");
    if (!CHECK(WriteFileBytes(settings, bytes.data(), bytes.size()))) return false;
    JoinPath(exe, directory, "varkel.exe");
    bool started = StartProgram(program, exe, directory, "VivadezAvizu", "Varkel");
    lstrcpynA(program->directory, directory, MAX_PATH);
    return started;
}

static std::string Utf8(const std::wstring& text)
{
    char utf8[4096];
    if (!WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr)) return "";
    return utf8;
}

static bool HasPlainLetter(const std::wstring& text)
{
    for (wchar_t c : text)
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')) return true;
    return false;
}

// A font as the companion's windows have it: the language's (by the programs' rule, on
// this system's faces) where it needs one, else the given face, 8 points.
static HFONT MeasuringFont(const char* code, const wchar_t* otherwise)
{
    HFONT font = MakeLanguageFont(code);
    if (font) return font;
    HDC screen = GetDC(nullptr);
    LOGFONTW wanted = {};
    wanted.lfHeight = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    wanted.lfWeight = FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, otherwise, LF_FACESIZE);
    return CreateFontIndirectW(&wanted);
}

struct WindowCheck {
    const char* code;
    const char* window;
    HDC dc;
    int cut;
    int english;
    int boxes;   // letters beyond ASCII the font has no glyph for (shown as boxes)
};

// Controls English itself does not fit (the layout's, not a translation's): reported,
// not counted against another language.
struct ControlPlace {
    std::string window;
    int id;
    long left, top;
};
static std::vector<ControlPlace> CutInEnglish;

static bool CutInEnglishToo(const ControlPlace& place)
{
    for (const ControlPlace& known : CutInEnglish)
        if (known.window == place.window && known.id == place.id && known.left == place.left && known.top == place.top)
            return true;
    return false;
}

// Texts that are not the tables': the program's name.
static bool ShowsName(int id) { return id == IDC_PROGRAM_NAME; }

static BOOL CALLBACK CheckControl(HWND control, LPARAM context)
{
    WindowCheck* check = reinterpret_cast<WindowCheck*>(context);
    if (ShowsName(GetDlgCtrlID(control))) return TRUE;
    TextFit fit = FitOfControlText(control, check->dc);
    if (!fit.measured) return TRUE;
    const std::wstring& text = fit.text;
    bool cut = fit.cut;
    RECT rect;
    GetWindowRect(control, &rect);
    ControlPlace place{check->window, GetDlgCtrlID(control), rect.left < rect.right ? rect.left : rect.right, rect.top};
    if (cut && !std::strcmp(check->code, "en")) CutInEnglish.push_back(place);
    if (cut && std::strcmp(check->code, "en") && CutInEnglishToo(place)) {
        std::printf("  %s %s: control %d cut as in English\n", check->code, check->window, place.id);
        cut = false;
    }
    if (cut) {
        ++check->cut;
        std::printf("  %s %s: control %d cut (%ld x %ld needed, %d x %d there): %s\n", check->code, check->window,
                    place.id, fit.need.right, fit.need.bottom, fit.width, fit.height, Utf8(text).c_str());
    }
    wchar_t first = 0;
    int boxes = MissingGlyphs(check->dc, text, &first);
    if (boxes > 0) {
        check->boxes += boxes;
        std::printf("  %s %s: control %d: %d letters without a glyph, the first U+%04X\n", check->code, check->window,
                    place.id, boxes, (unsigned)first);
    }
    if (IsPseudo(check->code) && HasPlainLetter(text)) {
        ++check->english;
        std::printf("  %s: text not from the translations: control %d: %s\n", check->window, place.id,
                    Utf8(text).c_str());
    }
    return TRUE;
}

// Every label and button of the window measured in the font, English found in the
// pseudo-language; cuts count in the ten languages (English's are the layout's, the
// pseudo-language's only show where a longer text would not fit).
static void CheckWindowTexts(HWND window, const char* code, const char* name, HFONT font)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    WindowCheck check = {code, name, dc, 0, 0, 0};
    EnumChildWindows(window, CheckControl, reinterpret_cast<LPARAM>(&check));
    SelectObject(dc, old);
    DeleteDC(dc);
    if (std::strcmp(code, "en") && !IsPseudo(code)) CHECK_EQ(check.cut, 0);
    CHECK_EQ(check.english, 0);
    // The language's letters drawn, not boxes (Urdu's heh goal and yeh barree have no face
    // under Wine that fits: reported, as on the main program's pages).
    if (!IsPseudo(code) && std::strcmp(code, "ur")) CHECK_EQ(check.boxes, 0);
}

static void CheckMirrored(HWND window, const char* code, const char* name)
{
    bool mirrored = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    if (!CHECK_EQ(mirrored, IsRightToLeft(code))) std::printf("  %s %s: mirrored %d\n", code, name, mirrored);
}

static void Screenshot(HWND window, const char* code, const char* name)
{
    char file[64];
    std::snprintf(file, sizeof file, "lang\\%s-varkel-%s", code, name);
    CHECK(SaveScreenshot(window, file));
}

// A message box's text; in a translation not English's, in the pseudo-language marked
// as the tables' (its texts end in tildes), in right-to-left languages mirrored.
static std::wstring CheckBox(TestProgram* program, HWND owner, const char* code, const char* name,
                             const char* englishStart)
{
    HWND box = WaitForOwnedBox(program, owner);
    if (!CHECK(box != nullptr)) {
        std::printf("  %s: no %s box\n", code, name);
        return L"";
    }
    std::wstring text = WideControlText(GetDlgItem(box, 0xFFFF));
    std::string utf8 = Utf8(text);
    bool english = utf8.compare(0, std::strlen(englishStart), englishStart) == 0;
    if (!CHECK_EQ(english, !std::strcmp(code, "en"))) std::printf("  %s %s box: %s\n", code, name, utf8.c_str());
    if (IsPseudo(code) && !CHECK(text.find(L'~') != std::wstring::npos))
        std::printf("  qps %s box not from the tables: %s\n", name, utf8.c_str());
    // The caption is the program's name, or the box's own translated.
    if (IsPseudo(code) && WideControlText(box) != L"Varkel" && !CHECK(WideControlText(box).find(L'~') != std::wstring::npos))
        std::printf("  qps %s box's caption not from the tables: %s\n", name, Utf8(WideControlText(box)).c_str());
    // Windows mirrors the program's boxes with its default layout; Wine only those of the
    // main window, and reads the others from the right.
    HWND line = GetDlgItem(box, 0xFFFF);
    LONG boxStyle = GetWindowLongA(box, GWL_EXSTYLE), lineStyle = GetWindowLongA(line, GWL_EXSTYLE);
    bool fromTheRight = (boxStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) || (lineStyle & WS_EX_RTLREADING) ||
                        (GetWindowLongA(line, GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT;
    if (!CHECK_EQ(fromTheRight, IsRightToLeft(code)))
        std::printf("  %s %s box: extended styles %lx, line %lx, %lx\n", code, name, boxStyle, lineStyle,
                    GetWindowLongA(line, GWL_STYLE));
    Screenshot(box, code, name);
    DismissMessageBox(box);
    WaitFor([&] { return !IsWindow(box); });
    return text;
}

// The high-latitude list: each line translated and as wide as the list lets it be.
static void CheckHighLatitudeList(HWND dialog, const char* code, HFONT font)
{
    HWND list = GetDlgItem(dialog, IDC_HIGH_LATITUDE);
    CHECK_EQ(ComboCount(list), 4);
    int width = (int)SendMessageW(list, CB_GETDROPPEDWIDTH, 0, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    for (int i = 0; i < ComboCount(list); ++i) {
        wchar_t line[256] = L"";
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(line));
        SIZE size;
        GetTextExtentPoint32W(dc, line, lstrlenW(line), &size);
        static const int kListRoom = 24;   // the drop-down arrow and the line's margins
        if (std::strcmp(code, "en") && !IsPseudo(code) && !CHECK(size.cx <= width - kListRoom))
            std::printf("  %s: high-latitude line %d cut (%ld of %d): %s\n", code, i, size.cx, width - kListRoom,
                        Utf8(line).c_str());
        wchar_t first = 0;
        if (!IsPseudo(code) && std::strcmp(code, "ur") && !CHECK_EQ(MissingGlyphs(dc, line, &first), 0))
            std::printf("  %s: high-latitude line %d drawn with boxes from U+%04X\n", code, i, (unsigned)first);
        if (IsPseudo(code) && !CHECK(!HasPlainLetter(line)))
            std::printf("  qps: high-latitude line %d not from the tables: %s\n", i, Utf8(line).c_str());
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    SendMessageW(list, CB_SHOWDROPDOWN, TRUE, 0);
    Screenshot(dialog, code, "high-latitudes");
    SendMessageW(list, CB_SHOWDROPDOWN, FALSE, 0);
}

static void EveryCompanionWindowInEveryLanguage()
{
    MakeLanguageScreenshotFolder();
    for (const char* code : kLanguages) {
        TestProgram program;
        REQUIRE(StartCompanionInLanguage(&program, code));
        HFONT windowFont = MeasuringFont(code, L"MS Shell Dlg");   // DEFAULT_GUI_FONT's face
        HFONT dialogFont = MeasuringFont(code, L"MS Sans Serif");  // the template's
        HWND window = program.window;
        CheckMirrored(window, code, "main");
        CheckWindowTexts(window, code, "main", windowFont);
        Screenshot(window, code, "main");

        PostClick(GetDlgItem(window, IDC_HIJRI_DATE_BUTTON));
        CheckBox(&program, window, code, "hijri", kEnglishHijriStart);

        PostClick(GetDlgItem(window, IDC_CREATE_TIMES_BUTTON));
        HWND dialog = WaitForOwnedBox(&program, window);
        REQUIRE(dialog != nullptr);
        CheckMirrored(dialog, code, "times");
        for (int id : {IDC_LATITUDE_DEGREES, IDC_LONGITUDE_MINUTES, IDC_TIME_ZONE}) {
            LONG exStyle = GetWindowLongA(GetDlgItem(dialog, id), GWL_EXSTYLE);
            if (!CHECK((exStyle & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) == 0))
                std::printf("  %s: number box %d reads from the right\n", code, id);
        }
        CheckWindowTexts(dialog, code, "times", dialogFont);
        Screenshot(dialog, code, "times");
        CheckHighLatitudeList(dialog, code, dialogFont);
        HWND zone = GetDlgItem(dialog, IDC_ZONE);
        SendMessageW(zone, CB_SHOWDROPDOWN, TRUE, 0);
        Screenshot(dialog, code, "zone");
        SendMessageW(zone, CB_SHOWDROPDOWN, FALSE, 0);

        // "Help" with the manual gone; a town left empty; then the report and its Qiblah.
        char manual[MAX_PATH];
        JoinPath(manual, program.directory, "manual.html");
        DeleteFileA(manual);
        PostClick(GetDlgItem(dialog, IDC_HELP_BUTTON));
        CheckBox(&program, dialog, code, "help", kEnglishManualMissing);
        SetText(GetDlgItem(dialog, IDC_TOWN_NAME), "");
        PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
        CheckBox(&program, dialog, code, "warning", kEnglishTownWarning);
        SetText(GetDlgItem(dialog, IDC_TOWN_NAME), "Sampletown");
        PostClick(GetDlgItem(dialog, IDC_CREATE_TIMES));
        CheckBox(&program, dialog, code, "qiblah", "Written to ");
        CHECK(WaitFor([&] { return !IsWindow(dialog); }));
        // The report is the same file in every language.
        CHECK(FileText(program.directory, "ptimes.dat").find("Qiblah = ") != std::string::npos);
        DeleteObject(windowFont);
        DeleteObject(dialogFont);
        CHECK(CloseProgram(&program));
    }
}

static const GuiTest kTests[] = {
    {"EveryCompanionWindowInEveryLanguage", EveryCompanionWindowInEveryLanguage},
};
GUI_TEST_MAIN(kTests)
