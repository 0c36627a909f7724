// The windows in each of our languages: every page's and dialog's texts taken from the
// translations (the pseudo-language shows any that is not), none cut by its control, the
// language's letters all in the face the program gives them (none drawn as a box), right-
// to-left languages mirrored with the first tab at the right; a screenshot of every page
// and dialog, and of a message box each dialog shows for a refused value.
// clock: 2024-03-20 15:00:00 Europe/Istanbul
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"
#include "tests/gui/language_install.h"
#include "tests/gui/text_fit.h"

#include "common/settings_block.h"
#include "common/ui_text_win32.h"
#include "dovenar/resources/resource.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

static const char* const kLanguages[] = {"en", "ar", "ur", "fa", "tr", "id", "ms", "bn", "bs", "fr", "de", "qps"};
static const char* const kPageNames[] = {"options", "view", "calendar", "animation", "author", "today"};
static const int kPageCount = sizeof kPageNames / sizeof kPageNames[0];

static bool IsRightToLeft(const char* code)
{
    return !std::strcmp(code, "ar") || !std::strcmp(code, "ur") || !std::strcmp(code, "fa");
}

// The face the program gives the language's texts (its choice among the faces this
// system has); the templates' own ("MS Sans Serif", 8 points) for the others.
static std::wstring FaceOf(const char* code)
{
    wchar_t face[LF_FACESIZE];
    return LanguageFaceName(code, face, LF_FACESIZE) ? face : L"MS Sans Serif";
}

// The font the texts are measured in, selected into dc: the program's own for the
// language (its rule, on this system's faces), else the templates' 8-point face.
static HFONT MeasuringFont(const char* code, HDC dc)
{
    HFONT font = MakeLanguageFont(code);
    if (!font) {
        LOGFONTW face = {};
        face.lfHeight = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
        face.lfWeight = FW_NORMAL;
        face.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(face.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
        font = CreateFontIndirectW(&face);
    }
    SelectObject(dc, font);
    return font;
}

static bool StartInLanguage(TestProgram* program, const char* code, const char* directoryName = nullptr)
{
    return StartWithLanguage(program, directoryName ? directoryName : code, code);
}

static std::wstring WideText(HWND control)
{
    wchar_t text[1024] = L"";
    SendMessageW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return text;
}

struct PageCheck {
    const char* code;
    const char* page;
    HFONT font;
    HDC dc;
    int cut;
    int english;
    int boxes;   // letters beyond ASCII the font has no glyph for (shown as boxes)
};

// The characters of a text that the font in the DC has no glyph for (drawn as boxes):
// the language's letters, and the Latin letters and signs inside a translation ("GMT",
// "UTC+03:00", "(manual.html)").
static int UndrawnCharacters(HDC dc, const std::wstring& text, wchar_t* first)
{
    std::vector<WORD> glyphs(text.size() + 1);
    if (GetGlyphIndicesW(dc, text.c_str(), (int)text.size(), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
        return 0;
    int missing = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        bool unseen = text[i] <= L' ' || text[i] == 0x00A0 || (text[i] >= 0x200B && text[i] <= 0x200F);
        if (!unseen && glyphs[i] == 0xFFFF && !missing++) *first = text[i];
    }
    return missing;
}

// A control by its page and place (labels share the identifier -1).
struct ControlPlace {
    std::string page;
    int id;
    long left, top;
    bool operator==(const ControlPlace& o) const { return page == o.page && id == o.id && left == o.left && top == o.top; }
};
// The controls English itself does not fit (the layout's faults, not a translation's):
// reported, and not counted against another language.
static std::vector<ControlPlace> CutInEnglish;

static ControlPlace PlaceOf(HWND control, const char* page)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return ControlPlace{page, GetDlgCtrlID(control), rect.left < rect.right ? rect.left : rect.right, rect.top};
}

// Controls whose texts are data, not the tables': CLDR's names (English in the pseudo-
// language), the place, the dates, the method's line (its words translated, the
// authority's own name not), and the Qiblah's lines, whose words are translated but
// whose units ("km") and compass letters are not words.
static bool ShowsData(int id)
{
    return (id >= IDC_CALENDAR_TITLE1 && id < IDC_CALENDAR_TITLE1 + 12) || id == IDC_TODAY_GREGORIAN ||
           id == IDC_TODAY_HIJRI || id == IDC_TODAY_PLACE || id == IDC_TODAY_QIBLAH || id == IDC_TODAY_MECCA ||
           id == IDC_TODAY_CONVENTION;
}

static BOOL CALLBACK CheckControl(HWND control, LPARAM context)
{
    PageCheck* check = reinterpret_cast<PageCheck*>(context);
    // The font the program gives this text (its own rule, on this system's faces).
    HFONT textFont = LanguageFontForText(check->code, WideControlText(control).c_str());
    SelectObject(check->dc, textFont ? textFont : check->font);
    TextFit fit = FitOfControlText(control, check->dc);
    if (!fit.measured) return TRUE;
    const std::wstring& text = fit.text;
    const RECT& need = fit.need;
    bool cut = fit.cut;
    ControlPlace place = PlaceOf(control, check->page);
    if (cut && !std::strcmp(check->code, "en")) CutInEnglish.push_back(place);
    bool layoutFault = false;
    for (const ControlPlace& known : CutInEnglish) layoutFault |= known == place;
    if (cut && layoutFault && std::strcmp(check->code, "en")) {
        std::printf("  %s %s: control %d cut as in English\n", check->code, check->page, GetDlgCtrlID(control));
        cut = false;
    }
    if (cut) {
        ++check->cut;
        char utf8[512];
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("  %s %s: control %d cut (%ld x %ld needed, %d x %d there): %s\n", check->code, check->page,
                    GetDlgCtrlID(control), need.right, need.bottom, fit.width, fit.height, utf8);
    }
    wchar_t first = 0;
    int boxes = UndrawnCharacters(check->dc, text, &first);
    if (boxes > 0) {
        check->boxes += boxes;
        std::printf("  %s %s: control %d: %d characters without a glyph in the face, the first U+%04X\n", check->code,
                    check->page, GetDlgCtrlID(control), boxes, (unsigned)first);
    }
    if (!std::strcmp(check->code, "qps") && !ShowsData(GetDlgCtrlID(control))) {   // no plain English letter in a translated text
        bool plain = false;
        for (wchar_t c : text) plain |= (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        if (plain) {
            ++check->english;
            std::printf("  %s: text not from the translations: control %d\n", check->page, GetDlgCtrlID(control));
        }
    }
    return TRUE;
}

// What a page's or dialog's check counted: no text cut (English's own cuts are the
// layout's; the pseudo-language's longer texts show where a longer translation will not
// fit, printed, not counted), none outside the translations, and the language's own
// letters drawn, not boxes (Urdu's heh goal and yeh barree too), nor the Latin letters
// and signs amid them.
static void CheckCounts(const PageCheck& check)
{
    const char* code = check.code;
    if (std::strcmp(code, "en") && std::strcmp(code, "qps")) CHECK_EQ(check.cut, 0);
    CHECK_EQ(check.english, 0);
    if (std::strcmp(code, "qps")) CHECK_EQ(check.boxes, 0);
}

static void EveryPageInEveryLanguage()
{
    MakeLanguageScreenshotFolder();
    for (const char* code : kLanguages) {
        TestProgram program;
        REQUIRE(StartInLanguage(&program, code));
        HWND tab = GetDlgItem(program.window, IDC_TAB);
        REQUIRE(tab != nullptr);
        LONG exStyle = GetWindowLongA(program.window, GWL_EXSTYLE);
        CHECK_EQ((exStyle & WS_EX_LAYOUTRTL) != 0, IsRightToLeft(code));
        if (IsRightToLeft(code)) {   // the first tab at the right, the next one left of it
            RECT first, last, control;   // (a tab scrolled out of sight has no rectangle)
            CHECK(WaitFor([&] { return TabCount(tab) == kPageCount; }));
            bool rects = WaitFor([&] {
                return GetTabRect(&program, tab, 0, &first) && GetTabRect(&program, tab, 1, &last);
            });
            if (!CHECK(rects)) std::printf("  %s: %d tabs, no rectangles\n", code, TabCount(tab));
            MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&first), 2);
            MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&last), 2);
            GetWindowRect(tab, &control);
            if (rects) CHECK(first.left > last.left);
            if (rects) CHECK(first.right > (control.left + control.right) / 2);
        }
        HDC dc = CreateCompatibleDC(nullptr);
        HFONT font = MeasuringFont(code, dc);
        std::printf("  %s: %ls\n", code, FaceOf(code).c_str());
        for (int page = 0; page < kPageCount; ++page) {
            SelectTab(tab, page);
            HWND shown = nullptr;
            CHECK(WaitFor([&] { return (shown = FindPage(tab)) != nullptr && SelectedTab(tab) == page; }));
            if (!shown) continue;
            // The page as shown; the today page also with its further times in the
            // reminders' place.
            bool further = !std::strcmp(kPageNames[page], "today");
            for (int pass = 0; pass < (further ? 2 : 1); ++pass) {
                if (pass == 1) {
                    Click(GetDlgItem(shown, IDC_TODAY_SHOW_FURTHER));
                    CHECK(WaitFor([&] {
                        return IsWindowVisible(GetDlgItem(shown, IDC_TODAY_FURTHER1)) &&
                               GetWindowTextLengthW(GetDlgItem(shown, IDC_TODAY_FURTHER1)) > 0;
                    }));
                }
                PageCheck check = {code, pass == 0 ? kPageNames[page] : "today-further", font, dc, 0, 0, 0};
                EnumChildWindows(shown, CheckControl, reinterpret_cast<LPARAM>(&check));
                CheckCounts(check);
                // German's name of sunrise is the long one, whole (widened for, not shortened).
                if (!std::strcmp(code, "de") && !std::strcmp(kPageNames[page], "today"))
                    CHECK(FindWindowExW(shown, nullptr, L"Static", L"Sonnenaufgang") != nullptr);
                char name[64];
                std::snprintf(name, sizeof name, "lang\\%s-%s", code, check.page);
                CHECK(SaveScreenshot(program.window, name));
            }
        }
        DeleteDC(dc);
        DeleteObject(font);
        CHECK(CloseProgram(&program));
    }
}

// A town named in Arabic script, typed on the options page, saved in UTF-8, listed, and
// read back by the program's next start.
static void TownWithANonLatinNameIsSavedAndListed()
{
    static const wchar_t kCairo[] = L"\x0627\x0644\x0642\x0627\x0647\x0631\x0629";   // القاهرة
    static const char kCairoUtf8[] = "\xD8\xA7\xD9\x84\xD9\x82\xD8\xA7\xD9\x87\xD8\xB1\xD8\xA9";
    TestProgram program;
    REQUIRE(StartInLanguage(&program, "en", "town"));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = nullptr;
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    std::string before = FileText(program.directory, "ptdata.txt");
    SendMessageW(GetDlgItem(page, IDC_TOWN_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCairo));
    SetText(GetDlgItem(page, IDC_LATITUDE), "30.04");
    SetText(GetDlgItem(page, IDC_LONGITUDE), "31.24");
    Click(GetDlgItem(page, IDC_SAVE_TOWN));
    std::string line = std::string(kCairoUtf8) + ";30.04;31.24;";
    CHECK(WaitFor([&] { return FileText(program.directory, "ptdata.txt").find(line) != std::string::npos; }));
    HWND towns = GetDlgItem(page, IDC_TOWN_LIST);
    CHECK(IsWindowUnicode(towns));   // an ANSI box would hold "???????"
    CHECK(SendMessageW(towns, CB_FINDSTRINGEXACT, (WPARAM)-1, reinterpret_cast<LPARAM>(kCairo)) >= 0);
    CHECK(SaveScreenshot(program.window, "lang\\town-saved"));
    CHECK(CloseProgram(&program));

    // The next start lists it from the file and shows the saved place's name whole.
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "dovenar.exe");
    TestProgram again;
    REQUIRE(StartProgram(&again, exe, program.directory, "Dovenar", nullptr));
    tab = GetDlgItem(again.window, IDC_TAB);
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    towns = GetDlgItem(page, IDC_TOWN_LIST);
    if (!CHECK(WaitFor([&] {   // the list may be filled a moment after the page shows
            return SendMessageW(towns, CB_FINDSTRINGEXACT, (WPARAM)-1, reinterpret_cast<LPARAM>(kCairo)) >= 0;
        }))) {
        int count = (int)SendMessageW(towns, CB_GETCOUNT, 0, 0);
        wchar_t last[128] = L"";
        if (count > 0) SendMessageW(towns, CB_GETLBTEXT, count - 1, reinterpret_cast<LPARAM>(last));
        std::printf("  %d towns listed, the last %d characters long, first %04x; unicode box %d page %d\n", count,
                    lstrlenW(last), last[0], IsWindowUnicode(towns), IsWindowUnicode(page));
    }
    CHECK(WideText(GetDlgItem(page, IDC_TOWN_NAME)) == kCairo);
    CHECK(CloseProgram(&again));
}

// ---- The dialogs ---------------------------------------------------------------------

// The options page's dialogs: the button that opens each, its name in the screenshots,
// a box of it and a text there that the dialog refuses (with a message box) on `press`.
struct DialogCase {
    const char* name;
    int opener;
    int refusedBox;
    const char* refusedText;
    int press;
};
static const DialogCase kDialogs[] = {
    {"more", IDC_CONVENTION_MORE, IDC_ADJUST_FAJR, "500", IDOK},
    {"congregation", IDC_CONGREGATION, IDC_IQAMAH_FIRST, "x", IDOK},
    {"match", IDC_MATCH_MOSQUE, IDC_MATCH_TIMES, "2024-06-01,03:24,05:14,12:52,16:49,20:19,22:03", IDC_MATCH_FIT},
};

// Whether a text holds a plain (unaccented) English letter: the pseudo-language has none.
static bool HasPlainLetter(const std::wstring& text)
{
    for (wchar_t c : text)
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')) return true;
    return false;
}

// One dialog of the options page in one language: its controls' texts fit and come from
// the translations, it is mirrored in the right-to-left languages, and the message box of
// a refused value is translated too, and mirrored in the right-to-left languages. Screenshots
// CODE-NAME and CODE-NAME-refused.
static void CheckDialog(TestProgram* program, HWND page, const DialogCase& dialogCase, const char* code, HDC dc,
                        HFONT font)
{
    PostClick(GetDlgItem(page, dialogCase.opener));
    HWND dialog = WaitForOwnedBox(program, program->window);
    if (!CHECK(dialog != nullptr)) {
        std::printf("  %s %s: no dialog\n", code, dialogCase.name);
        return;
    }
    CHECK_EQ((GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, IsRightToLeft(code));
    if (!std::strcmp(code, "qps")) {
        std::wstring caption = WideText(dialog);
        if (!CHECK(!HasPlainLetter(caption))) std::printf("  %s: caption not from the translations\n", dialogCase.name);
    }
    PageCheck check = {code, dialogCase.name, font, dc, 0, 0, 0};
    EnumChildWindows(dialog, CheckControl, reinterpret_cast<LPARAM>(&check));
    CheckCounts(check);
    char name[64];
    std::snprintf(name, sizeof name, "lang\\%s-%s", code, dialogCase.name);
    CHECK(SaveScreenshot(dialog, name));

    SetText(GetDlgItem(dialog, dialogCase.refusedBox), dialogCase.refusedText);
    PostClick(GetDlgItem(dialog, dialogCase.press));
    HWND box = WaitForOwnedBox(program, dialog);
    if (CHECK(box != nullptr)) {
        std::wstring message = WideText(GetDlgItem(box, 0xFFFF));
        CHECK(!message.empty());
        // Mirrored in the right-to-left languages: its icon at the right.
        CHECK_EQ((GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, IsRightToLeft(code));
        if (!std::strcmp(code, "qps") && !CHECK(!HasPlainLetter(message))) {
            char utf8[1024];
            WideCharToMultiByte(CP_UTF8, 0, message.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
            std::printf("  %s: message not from the translations: %s\n", dialogCase.name, utf8);
        }
        std::snprintf(name, sizeof name, "lang\\%s-%s-refused", code, dialogCase.name);
        CHECK(SaveScreenshot(box, name));
        DismissMessageBox(box);
        CHECK(WaitFor([&] { return !IsWindow(box); }));
    }
    PostClick(GetDlgItem(dialog, IDCANCEL));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
}

static void EveryDialogInEveryLanguage()
{
    for (const char* code : kLanguages) {
        TestProgram program;
        char directory[32];
        std::snprintf(directory, sizeof directory, "dialogs-%s", code);
        REQUIRE(StartInLanguage(&program, code, directory));
        HWND tab = GetDlgItem(program.window, IDC_TAB);
        HWND page = nullptr;
        REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
        HDC dc = CreateCompatibleDC(nullptr);
        HFONT font = MeasuringFont(code, dc);
        for (const DialogCase& dialogCase : kDialogs) CheckDialog(&program, page, dialogCase, code, dc, font);
        DeleteDC(dc);
        DeleteObject(font);
        CHECK(CloseProgram(&program));
    }
}

// The widths of the runs of ink columns across a picture's rows top to bottom: the
// order of the characters drawn, whatever the box's margins.
static const int kInkLevel = 100;   // red below this: a letter's pixel on a white box
static std::vector<int> InkRuns(const Capture& capture, RECT area)
{
    std::vector<int> runs;
    int run = 0;
    for (int x = area.left; x < area.right; ++x) {
        bool ink = false;
        for (int y = area.top; y < area.bottom && !ink; ++y) ink = GetRValue(PixelAt(capture, x, y)) < kInkLevel;
        if (ink) ++run;
        else if (run) runs.push_back(run), run = 0;
    }
    if (run) runs.push_back(run);
    return runs;
}

// A text as DrawTextW draws it left to right in the font: its ink runs.
static std::vector<int> DrawnRuns(const wchar_t* text, HFONT font)
{
    const int width = 200, height = 40;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    RECT at = {4, 4, width, height};
    DrawTextW(dc, text, -1, &at, DT_SINGLELINE | DT_NOPREFIX);
    Capture capture = {width, height, std::vector<COLORREF>((size_t)width * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) capture.pixels[(size_t)y * width + x] = GetPixel(dc, x, y);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return InkRuns(capture, all);
}

// Coordinates typed in a mirrored window read left to right: 40.18 drawn as "40.18",
// not "18.40", its text unchanged. The reference is the same text drawn left to right in
// the font of the language's data boxes.
static void NumbersReadLeftToRightInAMirroredWindow()
{
    MakeLanguageScreenshotFolder();
    TestProgram program;
    REQUIRE(StartInLanguage(&program, "ar", "ar-numbers"));
    REQUIRE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = nullptr;
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    HFONT font = MakeLanguageFont("ar");   // Arabic's face has Latin digits: the boxes take it
    REQUIRE(font != nullptr);
    std::vector<int> expected = DrawnRuns(L"40.18", font);
    DeleteObject(font);
    static const int kBoxes[] = {IDC_LATITUDE, IDC_LONGITUDE, IDC_TIME_ZONE};
    for (int id : kBoxes) {
        HWND box = GetDlgItem(page, id);
        SetText(box, "40.18");
        CHECK(WideText(box) == L"40.18");   // the text as typed: no marks added
        CHECK((GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) == 0);
        Capture capture;
        REQUIRE(CaptureWindow(box, &capture));
        RECT client, window;   // inside the box's frame, as wide on either side
        GetClientRect(box, &client);
        GetWindowRect(box, &window);
        OffsetRect(&client, (window.right - window.left - client.right) / 2, (window.bottom - window.top - client.bottom) / 2);
        std::vector<int> drawn = InkRuns(capture, client);
        if (!CHECK(drawn == expected)) {
            std::printf("  box %d: %u ink runs, expected %u:", id, (unsigned)drawn.size(), (unsigned)expected.size());
            for (size_t i = 0; i < drawn.size(); ++i) std::printf(" %d/%d", drawn[i], i < expected.size() ? expected[i] : -1);
            std::printf("\n");
        }
    }
    // The zone as the box shows it (a zone's name and its offset, Latin data) reads left to
    // right too: the combo box's own edit box is the one turned.
    HWND zoneEdit = GetWindow(GetDlgItem(page, IDC_ZONE), GW_CHILD);
    REQUIRE(zoneEdit != nullptr);
    std::wstring zone = WideText(zoneEdit);
    CHECK(zone.find(L"Europe/Istanbul") == 0);
    CHECK((GetWindowLongA(zoneEdit, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) == 0);
    font = MakeLanguageFont("ar");
    std::vector<int> zoneExpected = DrawnRuns(zone.c_str(), font);
    DeleteObject(font);
    Capture zoneCapture;
    REQUIRE(CaptureWindow(zoneEdit, &zoneCapture));
    RECT zoneClient;
    GetClientRect(zoneEdit, &zoneClient);
    CHECK(InkRuns(zoneCapture, zoneClient) == zoneExpected);
    CHECK(SaveScreenshot(program.window, "lang\\ar-options-numbers"));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"EveryPageInEveryLanguage", EveryPageInEveryLanguage},
    {"EveryDialogInEveryLanguage", EveryDialogInEveryLanguage},
    {"TownWithANonLatinNameIsSavedAndListed", TownWithANonLatinNameIsSavedAndListed},
    {"NumbersReadLeftToRightInAMirroredWindow", NumbersReadLeftToRightInAMirroredWindow},
};
GUI_TEST_MAIN(kTests)
