// The companion's "Help": the manual opened in the default browser, the dialog left open.
// The test points the system's association of web pages at itself for a while, so it
// runs alone and puts the association back afterwards.
// gui: serial
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "varkel/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Runs the companion's Help button against a registry association that the cases rewrite, then
// checks what was opened or which message appeared. This executable plays two parts: as the test
// it registers itself as the handler of web pages, and when the shell starts it that way it only
// writes down the document it was given. The record file is the sole link between the two
// processes. The registry keys are shared with the whole system, so a case that changes them must
// reach its restoring code even after a failed check.
static const char kWindowClass[] = "VivadezAvizu";
static const int kCreateButton = IDC_CREATE_TIMES_BUTTON;
static const int kHelp = IDC_HELP_BUTTON, kCancel = IDC_CANCEL, kTown = IDC_TOWN_NAME;
static const char kRecordOption[] = "--record-browser";
static const char kPageCommandKey[] = "htmlfile\\shell\\open\\command";
static const char kPageType[] = "htmlfile";
static const char kPageExtensionKey[] = ".html";

// ---- The stand-in browser -----------------------------------------------------------

// Started as the browser: the document it was given goes into the record file, written
// aside and renamed into place so the test reads it whole.
static int RecordBrowserCall(const char* record, const char* document)
{
    // The test polls for the record's name, so that name must not exist until the content is
    // complete. Writing under another name and renaming gives that; the rename is tried only after
    // a successful write.
    std::string part = std::string(record) + ".part";
    bool written = WriteFileBytes(part.c_str(), document, std::strlen(document)) &&
                   MoveFileExA(part.c_str(), record, MOVEFILE_REPLACE_EXISTING);
    return written ? 0 : 1;
}

// The association of web pages while a case runs, and the one that was there before.
struct PageAssociation {
    bool hadExtension;   // ".html" was there (a prefix without mshtml lacks it)
    // Whether the open command had a default value; if not, restoring deletes the value instead of
    // writing one.
    bool hadOne;
    // The old command followed by at least one zero byte, so it can be read as a C string.
    std::vector<char> before;
};

// Saves the present state into *saved and then makes this executable the open command of the page
// type. An extension key that already exists keeps its value; a new one is given the page type,
// since otherwise nothing would lead from the extension to the command. Each failure is recorded
// by CHECK and returned as false.
static bool PointPagesAt(const char* record, PageAssociation* saved)
{
    HKEY key;
    DWORD created = 0;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kPageExtensionKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, &created) !=
        ERROR_SUCCESS)
        return CHECK(false);
    // RegCreateKeyExA opens a key that is already there, so only the disposition tells whether it
    // has to be deleted afterwards.
    saved->hadExtension = created != REG_CREATED_NEW_KEY;
    if (!saved->hadExtension)
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kPageType), sizeof kPageType);
    RegCloseKey(key);
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kPageCommandKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return CHECK(false);
    DWORD size = 0;
    // With no data buffer the query only reports the size, which then sizes the buffer for the
    // second query.
    saved->hadOne = RegQueryValueExA(key, nullptr, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS;
    // The extra zero byte matters because registry strings may be stored without a terminator, and
    // RestorePages measures this one with strlen.
    saved->before.assign(size + 1, '\0');
    if (saved->hadOne)
        RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(saved->before.data()), &size);
    char me[MAX_PATH], command[3 * MAX_PATH];
    GetModuleFileNameA(nullptr, me, sizeof me);
    // "%%1" comes out as "%1", which the shell replaces with the document. The result has the form
    // "test.exe" --record-browser "browser.txt" "manual.html", four arguments with the program's
    // own name, which is what main looks for. The quotes keep paths with spaces in one piece.
    std::snprintf(command, sizeof command, "\"%s\" %s \"%s\" \"%%1\"", me, kRecordOption, record);
    bool set = RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command),
                              static_cast<DWORD>(std::strlen(command) + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return CHECK(set);
}

// Undoes PointPagesAt from what it saved: the extension key goes only if it was created there, and
// the command gets its old default value back or loses the one it was given.
static void RestorePages(const PageAssociation& saved)
{
    if (!saved.hadExtension) RegDeleteKeyA(HKEY_CLASSES_ROOT, kPageExtensionKey);
    HKEY key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kPageCommandKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
    if (saved.hadOne)
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved.before.data()),
                       static_cast<DWORD>(std::strlen(saved.before.data()) + 1));
    else
        RegDeleteValueA(key, nullptr);
    RegCloseKey(key);
}

// ---- Driving the companion ------------------------------------------------------------

static std::string Text(HWND window)
{
    char text[1024];
    GetText(window, text, sizeof text);
    return text;
}

// Opens the dialog, types a town and presses Help; returns the dialog.
static HWND PressHelp(TestProgram* program)
{
    // A missing dialog is recorded here and returned as null, so callers must test the result
    // before looking for boxes it owns.
    PostClick(GetDlgItem(program->window, kCreateButton));
    HWND dialog = WaitForOwnedBox(program, program->window);
    if (!CHECK(dialog != nullptr)) return nullptr;
    SetText(GetDlgItem(dialog, kTown), "Typed before Help");
    PostClick(GetDlgItem(dialog, kHelp));
    return dialog;
}

// ---- Cases ---------------------------------------------------------------------------

// What the browser is to be given: the manual's file: address at the companion's section
// (the folders the tests make hold no character an address must encode but spaces).
static std::string CompanionSectionAddress(const char* manual)
{
    std::string address = "file:///";
    for (const char* c = manual; *c; ++c) address += *c == '\\' ? std::string("/") : *c == ' ' ? std::string("%20") : std::string(1, *c);
    return address + "#the-companion-tool";
}

// The manual beside the program opens at its section on the companion, whether the tool
// was started there or elsewhere, and the dialog stays open with what was typed.
static void HelpOpensTheManual()
{
    char elsewhere[MAX_PATH], recordDirectory[MAX_PATH], record[MAX_PATH];
    REQUIRE(MakeFreshDirectory("elsewhere", elsewhere));
    REQUIRE(MakeFreshDirectory("record", recordDirectory));
    JoinPath(record, recordDirectory, "browser.txt");
    PageAssociation saved;
    REQUIRE(PointPagesAt(record, &saved));
    const char* starts[] = {nullptr, elsewhere};
    for (const char* start : starts) {
        DeleteFileA(record);
        TestProgram program;
        if (!CHECK(StartVarkel(&program, start))) break;
        HWND dialog = PressHelp(&program);
        CHECK(WaitFor([&] { return FileExists(record); }));
        std::vector<unsigned char> bytes;
        ReadFileBytes(record, &bytes);
        std::string opened(bytes.begin(), bytes.end());
        char manual[MAX_PATH];
        JoinPath(manual, program.directory, "manual.html");
        std::string address = CompanionSectionAddress(manual);
        if (!CHECK(!lstrcmpiA(opened.c_str(), address.c_str())))
            std::printf("  opened \"%s\" for \"%s\"\n", opened.c_str(), address.c_str());
        CHECK(FileExists(manual));
        std::vector<unsigned char> page;
        CHECK(ReadFileBytes(manual, &page));
        CHECK(std::string(page.begin(), page.end()).find("id=\"the-companion-tool\"") != std::string::npos);
        CHECK(dialog != nullptr && IsWindowVisible(dialog));
        HWND message = WaitForOwnedBox(&program, dialog, 300);   // no message
        if (!CHECK(message == nullptr)) {
            char text[512];
            GetMessageBoxText(message, text, sizeof text);
            std::printf("  message: %s\n", text);
            DismissMessageBox(message);
        }
        CHECK_STREQ(Text(GetDlgItem(dialog, kTown)).c_str(), "Typed before Help");
        PostClick(GetDlgItem(dialog, kCancel));
        CHECK(WaitFor([&] { return !IsWindow(dialog); }));
        CHECK(CloseProgram(&program));
    }
    RestorePages(saved);
}

// Without the manual the tool says so, and the dialog stays.
static void AMissingManualIsReported()
{
    TestProgram program;
    REQUIRE(StartVarkel(&program, nullptr));
    char manual[MAX_PATH];
    JoinPath(manual, program.directory, "manual.html");
    // Deletion succeeds only if the file was there, so this also shows that the manual had been
    // installed beside the program.
    REQUIRE(DeleteFileA(manual));
    HWND dialog = PressHelp(&program);
    HWND box = dialog ? WaitForOwnedBox(&program, dialog) : nullptr;
    REQUIRE(box != nullptr);
    char text[512];
    GetMessageBoxText(box, text, sizeof text);
    CHECK_STREQ(text, "The manual (manual.html) is not beside the program.");
    CHECK_STREQ(Text(box).c_str(), "Varkel");
    DismissMessageBox(box);
    CHECK(WaitFor([&] { return !IsWindow(box); }));
    CHECK(IsWindowVisible(dialog));
    PostClick(GetDlgItem(dialog, kCancel));
    CHECK(WaitFor([&] { return !IsWindow(dialog); }));
    CHECK(CloseProgram(&program));
}

// Web pages belong to a type that has no program: the tool says so, and the dialog stays.
static void NoProgramForPagesIsReported()
{
    // A type name with no open command registered by this case; the extension is pointed at it
    // while the tool runs.
    static const char kTypeWithoutProgram[] = "DovenarTest.NoProgram";
    HKEY key;
    DWORD created = 0;
    REQUIRE(RegCreateKeyExA(HKEY_CLASSES_ROOT, kPageExtensionKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                            &created) == ERROR_SUCCESS);
    char before[256] = "";
    DWORD size = sizeof before;
    // False when the extension has no default value, in which case the end of the case deletes the
    // value it set.
    bool hadType = RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(before), &size) ==
                   ERROR_SUCCESS;
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kTypeWithoutProgram),
                   sizeof kTypeWithoutProgram);

    TestProgram program;
    // From here to the restoring code failures are handled with if (CHECK(...)) instead of
    // REQUIRE, so the extension is put back whatever the tool did.
    if (CHECK(StartVarkel(&program, nullptr))) {
        HWND dialog = PressHelp(&program);
        HWND box = dialog ? WaitForOwnedBox(&program, dialog) : nullptr;
        if (CHECK(box != nullptr)) {
            char text[512], manual[MAX_PATH];
            GetMessageBoxText(box, text, sizeof text);
            JoinPath(manual, program.directory, "manual.html");
            CHECK_STREQ(text, ("Cannot open the manual " + std::string(manual) +
                               ": no program is set to open web pages.").c_str());
            DismissMessageBox(box);
            CHECK(WaitFor([&] { return !IsWindow(box); }));
            CHECK(IsWindowVisible(dialog));
            PostClick(GetDlgItem(dialog, kCancel));
            CHECK(WaitFor([&] { return !IsWindow(dialog); }));
        }
        CHECK(CloseProgram(&program));
    }
    // A key made by this case is removed whole; one that existed before only has its default value
    // put back or deleted.
    if (created == REG_CREATED_NEW_KEY) {
        RegCloseKey(key);
        RegDeleteKeyA(HKEY_CLASSES_ROOT, kPageExtensionKey);
        return;
    }
    if (hadType) RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(before), std::strlen(before) + 1);
    else RegDeleteValueA(key, nullptr);
    RegCloseKey(key);
}

static const GuiTest kTests[] = {
    {"NoProgramForPagesIsReported", NoProgramForPagesIsReported},
    {"HelpOpensTheManual", HelpOpensTheManual},
    {"AMissingManualIsReported", AMissingManualIsReported},
};

int main(int argc, char** argv)
{
    if (argc == 4 && !std::strcmp(argv[1], kRecordOption)) return RecordBrowserCall(argv[2], argv[3]);
    return RunGuiTests(kTests, sizeof kTests / sizeof kTests[0], argc, argv);
}
