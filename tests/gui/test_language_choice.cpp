// "Language" on the options page: our languages listed by their own names, a choice
// changing the windows at once (pages and tabs made again, mirrored for Arabic), with
// what was typed and not used kept, the tab shown kept, and the choice kept in the
// settings file for the next start.
// clock: 2024-03-20 15:00:00 Europe/Istanbul
// gui: serial (its choices go through a dropped list and the keyboard; one was lost once
// while other tests' windows came and went beside it)
#include "tests/gui/language_install.h"

#include "common/settings_block.h"
#include "dovenar/resources/resource.h"

#include <commctrl.h>

#include <cstring>
#include <string>

// The items as the box lists them: Windows' own language, then English and the ten by
// the names CLDR gives each in itself (localeDisplayNames of CLDR 41's tr.xml, fr.xml ...;
// French and Bosnian menus capitalise the first letter).
static const int kWindowsItem = 0, kEnglishItem = 1, kArabicItem = 2, kTurkishItem = 5;
static const wchar_t* const kOwnNames[] = {
    L"English", L"\x0627\x0644\x0639\x0631\x0628\x064A\x0629", L"\x0627\x0631\x062F\x0648",
    L"\x0641\x0627\x0631\x0633\x06CC", L"T\x00FCrk\x00E7" L"e", L"Indonesia", L"Melayu",
    L"\x09AC\x09BE\x0982\x09B2\x09BE", L"Bosanski", L"Fran\x00E7" L"ais", L"Deutsch"};
static const int kOwnNameCount = sizeof kOwnNames / sizeof kOwnNames[0];
static const int kTodayTab = 5;
// "Create Praying Times" in Turkish and Arabic, as po/tr.po and po/ar.po translate it.
static const wchar_t kTurkishCreate[] = L"Namaz vakitlerini olu\x015Ftur";
static const wchar_t kArabicCreate[] =
    L"\x0625\x0646\x0634\x0627\x0621 \x0645\x0648\x0627\x0642\x064A\x062A \x0627\x0644\x0635\x0644\x0627\x0629";

static std::wstring ItemText(HWND box, int item)
{
    wchar_t text[128] = L"";
    if (SendMessageW(box, CB_GETLBTEXTLEN, item, 0) < 128) SendMessageW(box, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
    return text;
}

// The language the settings file keeps ("" for none).
static std::string KeptLanguage(const TestProgram& program)
{
    std::vector<unsigned char> bytes;
    SettingsBlock block;
    SetDefaultSettingsBlock(&block);
    if (!ReadFileBytes(PathIn(program.directory, "varkel.cfg").c_str(), &bytes) || bytes.size() < 280)
        return "<unreadable>";
    if (!DecodeSettingsBlock(bytes.data() + 280, bytes.size() - 280, &block)) return "<no block>";
    return block.language;
}

static std::string TodayCaption(TestProgram* program)
{
    char text[128] = "";
    GetTabText(program, GetDlgItem(program->window, IDC_TAB), kTodayTab, text, sizeof text);
    return text;
}

// Chooses an item of the options page's language box and waits for the windows in that
// language: a new tab control, and a new page whose "Create Praying Times" says `create`.
// Returns the new page.
static HWND ChooseLanguage(TestProgram* program, HWND page, int item, const wchar_t* create)
{
    HWND oldTab = GetDlgItem(program->window, IDC_TAB);
    ChooseComboItem(GetDlgItem(page, IDC_LANGUAGE), item);
    HWND shown = nullptr;
    bool changed = WaitFor([&] {
        HWND tab = GetDlgItem(program->window, IDC_TAB);
        return tab != nullptr && tab != oldTab && TabCount(tab) == 6 && (shown = FindPage(tab)) != nullptr &&
               shown != page && WideControlText(GetDlgItem(shown, IDC_CREATE_REPORT)) == create;
    });
    if (!CHECK(changed)) {
        HWND tab = GetDlgItem(program->window, IDC_TAB);
        HWND now = FindPage(tab);
        std::printf("  item %d: no page made again in its language (tab %s, page %s, kept \"%s\", button %ls)\n", item,
                    tab == oldTab ? "same" : "new", now == page ? "same" : "new", KeptLanguage(*program).c_str(),
                    now ? WideControlText(GetDlgItem(now, IDC_CREATE_REPORT)).c_str() : L"-");
    }
    return changed ? shown : nullptr;
}

static bool FirstTabAtTheRight(TestProgram* program)
{
    HWND tab = GetDlgItem(program->window, IDC_TAB);
    RECT first, second, control;
    if (!WaitFor([&] { return GetTabRect(program, tab, 0, &first) && GetTabRect(program, tab, 1, &second); }))
        return false;
    MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&first), 2);
    MapWindowPoints(tab, nullptr, reinterpret_cast<POINT*>(&second), 2);
    GetWindowRect(tab, &control);
    long firstLeft = first.left < first.right ? first.left : first.right;
    long secondLeft = second.left < second.right ? second.left : second.right;
    return firstLeft > secondLeft && firstLeft > (control.left + control.right) / 2;
}

// The open list of a combo box: a top-level "ComboLBox" window of the process.
struct ListSearch {
    DWORD process;
    HWND found;
};

static BOOL CALLBACK NoteOpenList(HWND window, LPARAM context)
{
    ListSearch* search = reinterpret_cast<ListSearch*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char kind[32];
    if (process == search->process && IsWindowVisible(window) && GetClassNameOf(window, kind, sizeof kind) &&
        !lstrcmpiA(kind, "ComboLBox"))
        search->found = window;
    return search->found == nullptr;
}

static HWND OpenList(const TestProgram& program)
{
    ListSearch search = {program.process.dwProcessId, nullptr};
    EnumWindows(NoteOpenList, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

static bool Mirrored(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

static void ChosenOnTheOptionsPageAtOnce()
{
    MakeLanguageScreenshotFolder();
    TestProgram program;
    REQUIRE(StartWithLanguage(&program, "choice", nullptr));
    HWND tab = GetDlgItem(program.window, IDC_TAB);
    HWND page = nullptr;
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    HWND box = GetDlgItem(page, IDC_LANGUAGE);
    REQUIRE(box != nullptr);
    CHECK_EQ(ComboCount(box), kOwnNameCount + 1);
    CHECK(ItemText(box, kWindowsItem) == L"Windows' language");
    for (int i = 0; i < kOwnNameCount; ++i)
        if (!CHECK(ItemText(box, i + 1) == kOwnNames[i])) std::printf("  item %d differs\n", i + 1);
    CHECK_EQ((int)SendMessageW(box, CB_GETCURSEL, 0, 0), kWindowsItem);   // no language chosen yet
    CHECK(TodayCaption(&program) == "Today");
    // Each name drawn in a face with its letters (screenshot of the open list).
    SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    HWND names = nullptr;
    if (CHECK(WaitFor([&] { return (names = OpenList(program)) != nullptr; }))) {
        Sleep(300);   // drawn
        CHECK(SaveScreenshot(names, "lang\\choice-list-en"));
    }
    SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);

    // Typed and not used: put back into the page made again.
    static const wchar_t kTypedTown[] = L"Bursa (typed)";
    SetText(GetDlgItem(page, IDC_LATITUDE), "40.18");
    SetText(GetDlgItem(page, IDC_LONGITUDE), "29.06");
    SendMessageW(GetDlgItem(page, IDC_TOWN_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kTypedTown));

    page = ChooseLanguage(&program, page, kTurkishItem, kTurkishCreate);
    REQUIRE(page != nullptr);
    CHECK(TodayCaption(&program) == "Bug\xFCn");
    tab = GetDlgItem(program.window, IDC_TAB);
    CHECK_EQ(SelectedTab(tab), 0);
    CHECK(!Mirrored(program.window));
    CHECK(WideControlText(GetDlgItem(page, IDC_LATITUDE)) == L"40.18");
    CHECK(WideControlText(GetDlgItem(page, IDC_LONGITUDE)) == L"29.06");
    CHECK(WideControlText(GetDlgItem(page, IDC_TOWN_NAME)) == kTypedTown);
    CHECK_EQ((int)SendMessageW(GetDlgItem(page, IDC_LANGUAGE), CB_GETCURSEL, 0, 0), kTurkishItem);
    CHECK(KeptLanguage(program) == "tr");   // kept at once
    CHECK(SaveScreenshot(program.window, "lang\\choice-tr-options"));

    // The options page made again is kept between visits as the first one was.
    SelectTab(tab, 1);
    CHECK(WaitFor([&] { HWND shown = FindPage(tab); return shown != nullptr && shown != page; }));
    SelectTab(tab, 0);
    CHECK(WaitFor([&] { return FindPage(tab) == page; }));
    // (A visit of another tab lets go what was typed, as before: typed anew.)
    SendMessageW(GetDlgItem(page, IDC_TOWN_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kTypedTown));
    SetText(GetDlgItem(page, IDC_LATITUDE), "40.18");

    // Arabic: the window mirrored, its first tab at the right.
    page = ChooseLanguage(&program, page, kArabicItem, kArabicCreate);
    REQUIRE(page != nullptr);
    CHECK(Mirrored(program.window));
    CHECK(Mirrored(GetDlgItem(program.window, IDC_TAB)));
    CHECK(FirstTabAtTheRight(&program));
    CHECK(WideControlText(GetDlgItem(page, IDC_TOWN_NAME)) == kTypedTown);
    CHECK(KeptLanguage(program) == "ar");
    CHECK(SaveScreenshot(program.window, "lang\\choice-ar-options"));

    // Windows' language (English here): not mirrored, nothing kept in the file.
    page = ChooseLanguage(&program, page, kWindowsItem, L"Create Praying Times");
    REQUIRE(page != nullptr);
    CHECK(TodayCaption(&program) == "Today");
    CHECK(!Mirrored(program.window));
    CHECK(!FirstTabAtTheRight(&program));
    CHECK(WideControlText(GetDlgItem(page, IDC_LATITUDE)) == L"40.18");
    CHECK(KeptLanguage(program) == "");

    // Turkish again, and the next start speaks it.
    page = ChooseLanguage(&program, page, kTurkishItem, kTurkishCreate);
    REQUIRE(page != nullptr);
    CHECK(CloseProgram(&program));
    char exe[MAX_PATH];
    JoinPath(exe, program.directory, "dovenar.exe");
    TestProgram again;
    REQUIRE(StartProgram(&again, exe, program.directory, "Dovenar", nullptr));
    CHECK(WaitFor([&] { return TodayCaption(&again) == "Bug\xFCn"; }));
    tab = GetDlgItem(again.window, IDC_TAB);
    REQUIRE(WaitFor([&] { return (page = FindPage(tab)) != nullptr; }));
    CHECK_EQ((int)SendMessageW(GetDlgItem(page, IDC_LANGUAGE), CB_GETCURSEL, 0, 0), kTurkishItem);
    CHECK(CloseProgram(&again));
}

static const GuiTest kTests[] = {
    {"ChosenOnTheOptionsPageAtOnce", ChosenOnTheOptionsPageAtOnce},
};
GUI_TEST_MAIN(kTests)
