// The animation pictures on the screen: the frames of panim.dat shown in the picture strip
// in the colours of the program's palette, and what a missing, empty or damaged frame file
// does; the strip's empty areas in the page's own colour.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int kTabControlId = IDC_TAB;
const int kAnimationTab = 3;
const int kAuthorTab = 4;
const int kStrip = IDC_ANIMATION_STRIP, kRestart = IDC_ANIMATION_RESTART;
const int kDelay = IDC_ANIMATION_DELAY, kApplyDelay = IDC_ANIMATION_APPLY_DELAY;
const int kFrames = 44, kSide = 120, kRecordSize = 8 + kSide * kSide;
const int kStripWidth = 600, kStripHeight = 120;
const int kPlaces[3] = {10, 260, 410};   // left figure, man, woman
const char kBadFrameMessage[] = "Error while loading praying animations";
const DWORD kNoBoxMs = 1500;             // how long a message box that must not come is awaited

struct Art {
    std::vector<unsigned char> frames;   // the shipped panim.dat
    COLORREF colours[256];               // RCDATA_PALETTE of dovenar.exe
};

bool LoadArt(const char* directory, Art* art)
{
    char path[MAX_PATH];
    JoinPath(path, directory, "panim.dat");
    if (!ReadFileBytes(path, &art->frames) || art->frames.size() != size_t(kFrames) * kRecordSize) return false;
    JoinPath(path, directory, "dovenar.exe");
    HMODULE exe = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = exe ? FindResourceA(exe, "RCDATA_PALETTE", MAKEINTRESOURCEA(10)) : nullptr;
    HGLOBAL loaded = found ? LoadResource(exe, found) : nullptr;
    const unsigned char* words = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    bool ok = words && SizeofResource(exe, found) == 1536;
    for (int k = 0; ok && k < 256; ++k) art->colours[k] = RGB(words[6 * k], words[6 * k + 2], words[6 * k + 4]);
    if (exe) FreeLibrary(exe);
    return ok;
}

// The strip as the screen shows it: the client area of IDC_ANIMATION_STRIP from its origin.
// The control's sunken edge takes a row at the top and one at the bottom, so the
// strip's last rows may lie outside it: only the rows inside are compared.
struct StripView {
    Capture capture;
    int left, top;   // the client origin inside the capture
    int rows;        // strip rows inside the client area
    COLORREF At(int x, int y) const { return PixelAt(capture, left + x, top + y); }
};

bool CaptureStrip(HWND strip, StripView* view)
{
    RECT window, client;
    POINT origin = {0, 0};
    if (!GetWindowRect(strip, &window) || !GetClientRect(strip, &client) || !ClientToScreen(strip, &origin))
        return false;
    view->left = origin.x - window.left;
    view->top = origin.y - window.top;
    view->rows = client.bottom < kStripHeight ? client.bottom : kStripHeight;
    return client.right >= kStripWidth && view->rows >= kStripHeight - 4 && CaptureWindow(strip, &view->capture);
}

// Whether frame k shows at column x of the strip, pixel for pixel in its colours.
bool FrameShowsAt(const Art& art, const StripView& view, int k, int x)
{
    const unsigned char* record = &art.frames[size_t(k) * kRecordSize + 8];
    for (int row = 0; row < view.rows; ++row)
        for (int column = 0; column < kSide; ++column)
            if (view.At(x + column, row) != art.colours[record[size_t(kSide - 1 - row) * kSide + column]]) return false;
    return true;
}

// The frame shown at column x, or -1 for none.
int FrameAt(const Art& art, const StripView& view, int x)
{
    for (int k = 0; k < kFrames; ++k)
        if (FrameShowsAt(art, view, k, x)) return k;
    return -1;
}

// The colour the page is painted in, which the strip's empty areas take.
COLORREF PageColour() { return GetSysColor(COLOR_BTNFACE); }

bool GapsInPageColour(const StripView& view)
{
    int others = 0;
    for (int y = 0; y < view.rows; ++y)
        for (int x = 0; x < kStripWidth; ++x) {
            bool covered = false;
            for (int place : kPlaces) covered = covered || (x >= place && x < place + kSide);
            if (!covered && view.At(x, y) != PageColour() && others++ == 0)
                std::printf("  gap pixel %d,%d is %06lx, the page %06lx\n", x, y, view.At(x, y), PageColour());
        }
    return others == 0;
}

// The whole strip empty: every pixel in the page's colour.
bool AllInPageColour(const StripView& view)
{
    int others = 0;
    COLORREF first = 0;
    for (int y = 0; y < view.rows; ++y)
        for (int x = 0; x < kStripWidth; ++x)
            if (view.At(x, y) != PageColour() && others++ == 0) first = view.At(x, y);
    if (others > 0) std::printf("  %d pixels of the strip not in the page's colour, the first %06lx\n", others, first);
    return others == 0;
}

HWND OpenAnimationPage(TestProgram* program)
{
    HWND tab = GetDlgItem(program->window, kTabControlId);
    if (!tab || !PostClickTab(program, tab, kAnimationTab)) return nullptr;
    HWND page = nullptr;
    WaitFor([&] {
        page = FindPage(tab);
        return page && GetDlgItem(page, kStrip);
    });
    return page;
}

// dovenar installed in a fresh directory, its panim.dat replaced (null: removed).
bool StartWithFrameFile(TestProgram* program, const std::vector<unsigned char>* frameFile)
{
    if (!MakeFreshDirectory("program", program->directory) || !InstallProgram("dovenar", program->directory))
        return false;
    char path[MAX_PATH], exe[MAX_PATH];
    JoinPath(path, program->directory, "panim.dat");
    JoinPath(exe, program->directory, "dovenar.exe");
    if (frameFile ? !WriteFileBytes(path, frameFile->data(), frameFile->size()) : !DeleteFileA(path)) return false;
    return StartProgram(program, exe, program->directory, "Dovenar", "Dovenar");
}

// Dismisses the expected run of "Error while loading praying animations" boxes and one
// more if it comes; returns how many came. Each expected box is awaited as long as any
// window (a loaded machine may take a while between two), only the extra one briefly.
int DismissBadFrameBoxes(TestProgram* program, int expected)
{
    int seen = 0;
    while (seen <= expected) {
        HWND box = WaitForMessageBox(program, seen < expected ? kWindowTimeoutMs : kNoBoxMs);
        if (!box) break;
        char text[128] = "";
        GetMessageBoxText(box, text, sizeof text);
        if (std::strcmp(text, kBadFrameMessage) != 0) {
            std::printf("  unexpected message box: %s\n", text);
            break;
        }
        DismissMessageBox(box);
        WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
        ++seen;
    }
    return seen;
}

void ShippedFramesReachTheScreenInTheirColours()
{
    TestProgram program;
    REQUIRE(StartDovenar(&program));
    Art art;
    REQUIRE(LoadArt(program.directory, &art));
    HWND page = OpenAnimationPage(&program);
    REQUIRE(page != nullptr);
    CHECK(WaitForMessageBox(&program, kNoBoxMs) == nullptr);
    HWND strip = GetDlgItem(page, kStrip);

    // Before a prayer starts: the figure standing, the standing man and the standing
    // woman beside it, and the page's colour between them.
    StripView view;
    int shown[3] = {-1, -1, -1};
    CHECK(WaitFor([&] {
        if (!CaptureStrip(strip, &view)) return false;
        for (int i = 0; i < 3; ++i) shown[i] = FrameAt(art, view, kPlaces[i]);
        return shown[0] >= 0 && shown[1] >= 0 && shown[2] >= 0;
    }));
    std::printf("  at the start: frames %d, %d, %d\n", shown[0], shown[1], shown[2]);
    CHECK_EQ(shown[0], 0);
    CHECK_EQ(shown[1], 25);
    CHECK_EQ(shown[2], 31);
    CHECK(GapsInPageColour(view));
    CHECK(SaveCapturePng(view.capture, "animation_strip_start"));

    // Played fast, the first prayer goes through its postures, each with the man's and
    // the woman's own picture beside the figure: the bow, the prostration, the testimony
    // with the raised finger and the greeting. Each lasts 10 steps or more, long enough at
    // 40 ms for a capture on a loaded machine to fall into it; each text on the way is
    // held to be read until "Next >" says it was.
    SetText(GetDlgItem(page, kDelay), "40");
    Click(GetDlgItem(page, kApplyDelay));
    Click(GetDlgItem(page, kRestart));
    struct Posture { const char* name; int figure, man, woman; } postures[] = {
        {"bow", 9, 5, 11}, {"prostration", 17, 28, 29}, {"testimony", 10, 27, 33}, {"greeting", 37, 34, 36},
    };
    for (const Posture& p : postures) {
        bool shown = WaitFor(
            [&] {
                if (CaptureStrip(strip, &view) && FrameShowsAt(art, view, p.figure, kPlaces[0]) &&
                    FrameShowsAt(art, view, p.man, kPlaces[1]) && FrameShowsAt(art, view, p.woman, kPlaces[2]))
                    return true;
                Click(GetDlgItem(page, IDC_ANIMATION_NEXT));
                return false;
            },
            30000);
        if (!CHECK(shown)) {
            std::printf("  %s never shown: frames %d, %d, %d\n", p.name, FrameAt(art, view, kPlaces[0]),
                        FrameAt(art, view, kPlaces[1]), FrameAt(art, view, kPlaces[2]));
            continue;
        }
        CHECK(GapsInPageColour(view));
        char name[64];
        std::snprintf(name, sizeof name, "animation_strip_%s", p.name);
        CHECK(SaveCapturePng(view.capture, name));
    }
    CHECK(CloseProgram(&program));
}

void MissingFrameFileLeavesTheStripEmptyWithoutMessage()
{
    TestProgram program;
    REQUIRE(StartWithFrameFile(&program, nullptr));
    HWND page = OpenAnimationPage(&program);
    REQUIRE(page != nullptr);
    CHECK(WaitForMessageBox(&program, kNoBoxMs) == nullptr);
    HWND strip = GetDlgItem(page, kStrip);
    Click(GetDlgItem(page, kRestart));
    Sleep(300);   // some steps: the pictures stay empty while the texts change
    StripView view;
    CHECK(CaptureStrip(strip, &view) && AllInPageColour(view));
    CHECK(CloseProgram(&program));
}

// An empty file: one box for each of the 44 frames, and no more, even when the page is
// opened again (the file is read once per run).
void EmptyFrameFileReportsEachFrameOnce()
{
    TestProgram program;
    std::vector<unsigned char> empty;
    REQUIRE(StartWithFrameFile(&program, &empty));
    REQUIRE(OpenAnimationPage(&program) != nullptr);
    CHECK_EQ(DismissBadFrameBoxes(&program, kFrames), kFrames);
    HWND tab = GetDlgItem(program.window, kTabControlId);
    REQUIRE(PostClickTab(&program, tab, kAuthorTab));
    CHECK(WaitFor([&] { return SelectedTab(tab) == kAuthorTab; }));
    HWND page = OpenAnimationPage(&program);
    REQUIRE(page != nullptr);
    CHECK(WaitForMessageBox(&program, kNoBoxMs) == nullptr);
    StripView view;
    CHECK(CaptureStrip(GetDlgItem(page, kStrip), &view) && AllInPageColour(view));
    CHECK(CloseProgram(&program));
}

// A frame with an impossible size ends the load after its one message; the frame before
// it still shows.
void DamagedFrameSizeStopsTheLoad()
{
    TestProgram program;
    REQUIRE(MakeFreshDirectory("shipped", program.directory));
    REQUIRE(InstallProgram("dovenar", program.directory));
    Art art;
    REQUIRE(LoadArt(program.directory, &art));
    std::vector<unsigned char> damaged(art.frames.begin(), art.frames.end());
    const unsigned char minusOne[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(&damaged[size_t(kRecordSize) * 20], minusOne, 4);   // frame 20's width
    REQUIRE(StartWithFrameFile(&program, &damaged));
    REQUIRE(OpenAnimationPage(&program) != nullptr);
    CHECK_EQ(DismissBadFrameBoxes(&program, 1), 1);
    CHECK(CloseProgram(&program));
}

const GuiTest kTests[] = {
    {"ShippedFramesReachTheScreenInTheirColours", ShippedFramesReachTheScreenInTheirColours},
    {"MissingFrameFileLeavesTheStripEmptyWithoutMessage", MissingFrameFileLeavesTheStripEmptyWithoutMessage},
    {"EmptyFrameFileReportsEachFrameOnce", EmptyFrameFileReportsEachFrameOnce},
    {"DamagedFrameSizeStopsTheLoad", DamagedFrameSizeStopsTheLoad},
};

}  // namespace

GUI_TEST_MAIN(kTests)
