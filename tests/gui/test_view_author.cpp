// The view page (the report file as it is on disk) and the author page's list of the
// suite's parts (its buttons: test_author_browser.cpp).
// clock: 2031-03-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/resource.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Drives the installed program from outside and compares what its controls hold with what lies on
// disk. Each test fills a fresh directory, starts dovenar.exe there, picks a tab and reads the
// page's controls through window messages, closing the program at the end. The directory is the
// link between the two sides: a report placed there before the start, or made by the program, must
// come back through the view page. Page handles are looked up after the tab has changed, since the
// page found depends on the tab.
static const int kTabControlId = IDC_TAB;
static const int kViewTab = 1, kAuthorTab = 4;
static const int kCreate = IDC_CREATE_REPORT, kReportText = IDC_REPORT_TEXT;
static const int kSuiteList = IDC_SUITE_LIST;

// dovenar, installed in directory, started there.
static bool StartInstalled(TestProgram* program, const char* directory)
{
    char exe[MAX_PATH];
    JoinPath(exe, directory, "dovenar.exe");
    // Copies all MAX_PATH bytes, not just the string, so directory must be a full MAX_PATH buffer;
    // a shorter array or a literal would be read past its end.
    std::memcpy(program->directory, directory, MAX_PATH);
    return StartProgram(program, exe, directory, "Dovenar", "Dovenar");
}

// Kept apart from starting, so that a test can put a report in the directory first. The order
// matters: the first call fills directory, the second installs into it.
static bool FreshInstall(char* directory)
{
    return MakeFreshDirectory("program", directory) && InstallProgram("dovenar", directory);
}

// A missing box gives a text no report has, so a test expecting an empty page cannot pass because
// the page was not found.
static std::string ViewText(HWND tab)
{
    HWND view = FindPage(tab);
    HWND box = view ? GetDlgItem(view, kReportText) : nullptr;
    if (!CHECK(box != nullptr)) return "<no view page>";
    int length = static_cast<int>(SendMessageA(box, WM_GETTEXTLENGTH, 0, 0));
    // One more than the length, for the closing zero; an empty box still gets a one-byte buffer.
    std::vector<char> text(length + 1);
    GetText(box, text.data(), length + 1);
    return text.data();
}

// The x position of a character of an edit box, from EM_POSFROMCHAR.
static int CharacterX(HWND box, int index)
{
    // The low word is a signed coordinate: a character scrolled off to the left has a negative x,
    // which would read as a large positive one without the cast to short.
    return static_cast<short>(LOWORD(SendMessageA(box, EM_POSFROMCHAR, index, 0)));
}

// In the fixed-pitch font each character of the report's third line (the prayer names,
// narrow and wide letters mixed) starts one cell after the one before; the cell is the
// width of the system's fixed font.
static bool CharactersAreOneCellWide(HWND box, const std::string& text)
{
    size_t start = 0;
    // Each pass moves just behind the next line feed: in "a\r\nb\r\nc" start goes from 0 to 3 to
    // 6, the third line.
    for (int line = 0; line < 2; ++line) start = text.find('\n', start) + 1;
    size_t end = text.find('\r', start);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, GetStockObject(SYSTEM_FIXED_FONT));
    TEXTMETRICA metrics;
    GetTextMetricsA(screen, &metrics);
    // The earlier font goes back in before the DC is released; the metrics are already copied.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    // Positions are measured from the line's first character, so the box's left margin drops out.
    // With a cell of 8 and x0 of 3, the character at offset 5 is expected at 43.
    int x0 = CharacterX(box, static_cast<int>(start));
    for (size_t i = start; i < end; ++i) {
        int expected = x0 + static_cast<int>(i - start) * metrics.tmAveCharWidth;
        if (CharacterX(box, static_cast<int>(i)) != expected) {
            std::printf("  character %d of the line at x %d, expected %d\n", static_cast<int>(i - start),
                        CharacterX(box, static_cast<int>(i)), expected);
            return false;
        }
    }
    // An empty or short line would pass the loop with little or nothing compared, so the line must
    // also be longer than 60 characters.
    return end - start > 60;
}

// ---- View page -----------------------------------------------------------------------

static void ViewIsEmptyBeforeAnyReport()
{
    char directory[MAX_PATH];
    REQUIRE(FreshInstall(directory));
    TestProgram program;
    REQUIRE(StartInstalled(&program, directory));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    SelectTab(tab, kViewTab);
    CHECK_STREQ(ViewText(tab).c_str(), "");
    CHECK(CloseProgram(&program));
}

static void ViewShowsTheNewReportInTheFixedFont()
{
    char directory[MAX_PATH];
    REQUIRE(FreshInstall(directory));
    TestProgram program;
    REQUIRE(StartInstalled(&program, directory));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    HWND options = FindPage(tab);
    REQUIRE(options != nullptr);
    Click(GetDlgItem(options, kCreate));
    // Nothing here selects the tab: creating the report must itself bring up the view page.
    CHECK_EQ(SelectedTab(tab), kViewTab);
    std::string report = FileText(directory, "VivadezAvizu.txt");
    std::string shown = ViewText(tab);
    CHECK(shown == report);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. Month and year follow from the clock set for this test.
    CHECK(shown.rfind("               Praying times for a month: March  2031\r\n", 0) == 0);

    // The columns line up: every character of the title line is one fixed cell wide.
    HWND box = GetDlgItem(FindPage(tab), kReportText);
    CHECK(CharactersAreOneCellWide(box, shown));
    LONG style = GetWindowLongA(box, GWL_STYLE);
    // Compared with the whole mask because all four styles are needed; a test for nonzero would
    // accept any one of them.
    CHECK((style & (ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL)) ==
          (ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL));
    CHECK((style & (ES_AUTOVSCROLL | WS_HSCROLL)) == 0);
    CHECK(SaveScreenshot(program.window, "view_page"));
    CHECK(CloseProgram(&program));
}

static void ReportOfAnEarlierRunIsShownAtOnce()
{
    char directory[MAX_PATH];
    REQUIRE(FreshInstall(directory));
    // Written before the start, so the text shown can only come from the file, not from a report
    // made in this run.
    REQUIRE(WriteText(directory, "VivadezAvizu.txt", "made earlier\r\nsecond line\r\n"));
    TestProgram program;
    REQUIRE(StartInstalled(&program, directory));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    SelectTab(tab, kViewTab);
    CHECK_STREQ(ViewText(tab).c_str(), "made earlier\r\nsecond line\r\n");
    CHECK(CloseProgram(&program));
}

// A file far larger than any report shows its first megabyte; the program goes on.
static void HugeFileShowsItsBeginning()
{
    char directory[MAX_PATH];
    REQUIRE(FreshInstall(directory));
    // Lines of 72 bytes: the loop stops after 43691 of them, at 3145752 bytes, just over 3 MB.
    std::string line = std::string(70, '7') + "\r\n";
    std::string huge;
    while (huge.size() < 3 * 1024 * 1024) huge += line;
    REQUIRE(WriteText(directory, "VivadezAvizu.txt", huge));
    TestProgram program;
    REQUIRE(StartInstalled(&program, directory));
    HWND tab = GetDlgItem(program.window, kTabControlId);
    SelectTab(tab, kViewTab);
    std::string shown = ViewText(tab);
    CHECK(shown.size() > 1000000 && shown.size() <= 1024 * 1024);
    // What is shown must be an exact beginning of the file, wherever the cut falls within a line.
    CHECK(huge.compare(0, shown.size(), shown) == 0);
    SelectTab(tab, 0);
    CHECK(FindPage(tab) != nullptr);
    CHECK(CloseProgram(&program));
}

// ---- Author page ---------------------------------------------------------------------

// The title of a list view column, read through memory of the program's process.
static std::string ColumnTitle(TestProgram* program, HWND list, int column)
{
    // One block in the other process holds both parts: the record at 0 and the text buffer at 256.
    // The list view follows pszText in its own address space, so a pointer to a local buffer here
    // would mean nothing to it.
    const SIZE_T textOffset = 256, textSize = 256;
    HANDLE process = program->process.hProcess;
    char* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, textOffset + textSize,
                                                     MEM_COMMIT, PAGE_READWRITE));
    if (!remote) return "<no memory>";
    LVCOLUMNA record;
    std::memset(&record, 0, sizeof record);
    record.mask = LVCF_TEXT;
    record.pszText = remote + textOffset;
    record.cchTextMax = static_cast<int>(textSize);
    char text[256] = "";
    WriteProcessMemory(process, remote, &record, sizeof record, nullptr);
    // The text is fetched only if the column exists; otherwise text stays empty. Reading one byte
    // less than the array leaves its last zero in place as terminator.
    if (SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(remote)))
        ReadProcessMemory(process, remote + textOffset, text, sizeof text - 1, nullptr);
    // MEM_RELEASE frees the whole block and requires a size of 0.
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return text;
}

static HWND OpenAuthorPage(TestProgram* program, HWND* tab)
{
    *tab = GetDlgItem(program->window, kTabControlId);
    SelectTab(*tab, kAuthorTab);
    HWND page = FindPage(*tab);
    // The page counts only if it holds the suite list, so another tab's page is not taken for it.
    return page && GetDlgItem(page, kSuiteList) ? page : nullptr;
}

static void AuthorPageListsTheSuite()
{
    char directory[MAX_PATH];
    REQUIRE(FreshInstall(directory));
    TestProgram program;
    REQUIRE(StartInstalled(&program, directory));
    HWND tab;
    HWND page = OpenAuthorPage(&program, &tab);
    REQUIRE(page != nullptr);
    HWND list = GetDlgItem(page, kSuiteList);
    CHECK_STREQ(ColumnTitle(&program, list, 0).c_str(), "Parts of the Dovenar suite");
    // A width of zero is the answer for a column that does not exist.
    CHECK(!SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));   // one column only
    CHECK_EQ(ListViewCount(list), 9);
    char text[256];
    CHECK(GetListViewText(&program, list, 0, 0, text, sizeof text));
    // Compares just the 11 characters of the file name, leaving the rest of the row free to
    // change.
    CHECK(std::strncmp(text, "dovenar.exe", 11) == 0);
    // Row 8 is the last of the nine, counted from 0.
    CHECK(GetListViewText(&program, list, 8, 0, text, sizeof text));
    CHECK(std::strstr(text, "installer") != nullptr);
    CHECK(SaveScreenshot(program.window, "author_page"));
    CHECK(CloseProgram(&program));
}

static const GuiTest kTests[] = {
    {"ViewIsEmptyBeforeAnyReport", ViewIsEmptyBeforeAnyReport},
    {"ViewShowsTheNewReportInTheFixedFont", ViewShowsTheNewReportInTheFixedFont},
    {"ReportOfAnEarlierRunIsShownAtOnce", ReportOfAnEarlierRunIsShownAtOnce},
    {"HugeFileShowsItsBeginning", HugeFileShowsItsBeginning},
    {"AuthorPageListsTheSuite", AuthorPageListsTheSuite},
};

GUI_TEST_MAIN(kTests)
