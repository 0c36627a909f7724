// The praying animation page: the prayer list, the steps on the page's timer, pause and
// resume, the delay, the recitation panels and the article.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
// gui: parts 3  (its cases take 80 s one after another)
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/animation/lesson_texts.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kTabControlId = IDC_TAB;
const int kAnimationTab = 3;
const int kAuthorTab = 4;
const int kPrayerList = IDC_ANIMATION_PRAYERS, kStrip = IDC_ANIMATION_STRIP;
const int kRecitation = IDC_ANIMATION_RECITATION, kMeaning = IDC_ANIMATION_MEANING;
const int kRestart = IDC_ANIMATION_RESTART, kPause = IDC_ANIMATION_PAUSE;
const int kDelay = IDC_ANIMATION_DELAY, kApplyDelay = IDC_ANIMATION_APPLY_DELAY;
const int kSpeed = IDC_ANIMATION_SPEED, kStepByStep = IDC_ANIMATION_STEP_BY_STEP;
const int kBack = IDC_ANIMATION_BACK, kNext = IDC_ANIMATION_NEXT;
// A whole prayer at 10 ms is about 4 s of steps; the cases press "Next >" rather than sit
// through each text's reading time.
const DWORD kPrayerTimeoutMs = 30000;
// A case that must see a text shown only once plays at least this slowly: at 10 ms the
// first rakat's recitation shows for 0.3 s and the final sitting too, which a loaded
// machine can let pass between two looks.
const char kQuickDelay[] = "20";
const WPARAM kStepTimerId = 3646;       // the page's step timer

struct AnimationPage {
    TestProgram program;
    HWND tab;
    HWND page;
};

std::string Text(HWND control)
{
    std::vector<char> text(65536);
    GetText(control, text.data(), static_cast<int>(text.size()));
    return text.data();
}

std::string Caption(const AnimationPage& a, int id) { return Text(GetDlgItem(a.page, id)); }

// What a panel shows for texts first × count: each of the program's texts (as packed
// into it; the native tests compare them with their sources) and a line break, up to 1018.
std::string PanelFor(const AnimationPage&, int first, int count, int offset)
{
    std::string panel;
    char text[4096];
    for (int id = first; id < first + count && id <= 1018; ++id) {
        LessonTextLookup(id + offset, text, sizeof text, nullptr);
        panel += text;
        panel += "\r\n";
    }
    return panel;
}

bool Shows(const AnimationPage& a, int first, int count)
{
    return Text(GetDlgItem(a.page, kRecitation)) == PanelFor(a, first, count, 0) &&
           Text(GetDlgItem(a.page, kMeaning)) == PanelFor(a, first, count, 1000);
}

// Waits for texts first x count. Every text is held long enough to read it; until the
// wanted one shows, the case says it has read each with "Next >" (which moves nothing
// while the lesson is paused or between two texts).
bool WaitForTexts(const AnimationPage& a, int first, int count, DWORD timeoutMs = kPrayerTimeoutMs)
{
    HWND next = GetDlgItem(a.page, kNext);
    bool ok = WaitFor([&] {
        if (Shows(a, first, count)) return true;
        Click(next);
        return false;
    }, timeoutMs);
    if (!ok) std::printf("  texts %d x %d never shown\n", first, count);
    return ok;
}

// The same, without pressing anything: what the lesson shows by itself.
bool WaitForTextsUnaided(const AnimationPage& a, int first, int count, DWORD timeoutMs = kPrayerTimeoutMs)
{
    bool ok = WaitFor([&] { return Shows(a, first, count); }, timeoutMs);
    if (!ok) std::printf("  texts %d x %d never shown by themselves\n", first, count);
    return ok;
}

bool OpenPage(AnimationPage* a)
{
    a->page = nullptr;
    SelectTab(a->tab, kAnimationTab);
    return WaitFor([&] {
        a->page = FindPage(a->tab);
        return a->page != nullptr && GetDlgItem(a->page, kPrayerList) != nullptr;
    });
}

bool StartOnPage(AnimationPage* a)
{
    if (!StartDovenar(&a->program)) return false;
    a->tab = GetDlgItem(a->program.window, kTabControlId);
    return a->tab != nullptr && OpenPage(a);
}

void Finish(AnimationPage* a)
{
    CHECK(CloseProgram(&a->program));
}

void ApplyDelay(const AnimationPage& a, const char* delay)
{
    SetText(GetDlgItem(a.page, kDelay), delay);
    Click(GetDlgItem(a.page, kApplyDelay));
}

// The strip control's pixels (its client area), as on the screen.
bool CaptureStrip(const AnimationPage& a, Capture* strip)
{
    Capture window;
    if (!CaptureWindow(a.program.window, &window)) return false;
    RECT windowRect, client;
    GetWindowRect(a.program.window, &windowRect);
    HWND control = GetDlgItem(a.page, kStrip);
    GetClientRect(control, &client);
    POINT origin = {0, 0};
    ClientToScreen(control, &origin);
    strip->width = client.right;
    strip->height = client.bottom;
    strip->pixels.clear();
    for (int y = 0; y < strip->height; ++y)
        for (int x = 0; x < strip->width; ++x)
            strip->pixels.push_back(PixelAt(window, origin.x - windowRect.left + x, origin.y - windowRect.top + y));
    return true;
}

// Waits until the strip has shown the same pixels for quietMs, longer than any wait of the
// prayer's last steps: the prayer has come to rest. Its picture then goes into *strip.
bool WaitForRest(const AnimationPage& a, Capture* strip, DWORD quietMs)
{
    Capture last;
    bool seen = false;
    DWORD since = 0;
    return WaitFor([&] {
        Capture now;
        if (!CaptureStrip(a, &now)) return false;
        if (!seen || now.pixels != last.pixels) {
            last = now;
            seen = true;
            since = GetTickCount();
            return false;
        }
        if (GetTickCount() - since < quietMs) return false;
        *strip = last;
        return true;
    });
}

// The man's and the woman's pictures hold the same frame (both in prostration, say).
bool PicturesAlike(const Capture& strip)
{
    for (int y = 0; y < 120 && y < strip.height; ++y)
        for (int x = 0; x < 120; ++x)
            if (PixelAt(strip, 260 + x, y) != PixelAt(strip, 410 + x, y)) return false;
    return true;
}

std::string ArticleFile()
{
    std::vector<unsigned char> bytes;
    ReadFileBytes(DOVENAR_SOURCE_DIR "/dovenar/resources/ambrel.txt", &bytes);
    return std::string(bytes.begin(), bytes.end());
}

void PageAtTheStart()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND list = GetDlgItem(a.page, kPrayerList);
    CHECK_EQ(ComboCount(list), 12);
    char item[300];
    CHECK(GetComboText(list, 0, item, sizeof item));
    CHECK_STREQ(item, "1) Fajr\t2 rakats\tobligatory\tmorning");   // columns apart by tabs
    CHECK(GetComboText(list, 5, item, sizeof item));
    CHECK_STREQ(item, "3) Asr\t4 rakats\tobligatory\tbetween afternoon and evening");
    CHECK(GetComboText(list, 11, item, sizeof item));
    CHECK_STREQ(item, "5) Isha-Witr\t3 rakats\twajib (necessary)\tnight");
    CHECK_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);
    CHECK_EQ(SendMessageA(list, CB_GETITEMDATA, 7, 0), 7);
    CHECK_STREQ(Caption(a, kRestart).c_str(), "Re / Start");
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    CHECK_STREQ(Caption(a, kApplyDelay).c_str(), "Apply delay time");
    CHECK_STREQ(Caption(a, kDelay).c_str(), "100");

    // The whole article, to its last byte, and nothing in the lower panel.
    std::string article = ArticleFile();
    CHECK(article.size() > 20000);
    CHECK(Caption(a, kRecitation) == article);
    CHECK_STREQ(Caption(a, kMeaning).c_str(), "");
    LONG panelStyle = GetWindowLongA(GetDlgItem(a.page, kRecitation), GWL_STYLE);
    CHECK((panelStyle & (ES_MULTILINE | ES_READONLY)) == (ES_MULTILINE | ES_READONLY));
    CHECK((GetWindowLongA(list, GWL_STYLE) & 3) == CBS_DROPDOWNLIST);
    CHECK((GetWindowLongA(GetDlgItem(a.page, kStrip), GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW);
    CHECK(SaveScreenshot(a.program.window, "animation_page_start"));
    Finish(&a);
}

// Choosing a prayer starts it at once; choosing it again starts it afresh.
void ChoosingAPrayerStartsAndRestartsIt()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    ApplyDelay(a, kQuickDelay);
    HWND list = GetDlgItem(a.page, kPrayerList);
    ChooseComboItem(list, 0);
    CHECK(WaitForTexts(a, 1015, 3));        // call to prayer, call to stand, intention
    CHECK(WaitForTexts(a, 1007, 1));        // the opening takbir
    CHECK(WaitForTexts(a, 1008, 4));        // the first rakat's recitation
    ChooseComboItem(list, 0);
    CHECK(WaitForTexts(a, 1015, 3));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    ChooseComboItem(list, 1);               // a voluntary prayer opens with the intention
    CHECK(WaitForTexts(a, 1017, 1));
    Click(GetDlgItem(a.page, kRestart));    // and Re / Start plays it again
    CHECK(WaitForTexts(a, 1017, 1));
    CHECK(WaitForTexts(a, 1007, 1));
    Finish(&a);
}

void PauseStopsAndResumeGoesOn()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    ApplyDelay(a, "20");
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTexts(a, 1008, 4));      // 30 steps of standing recitation
    Click(GetDlgItem(a.page, kPause));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Resume");
    Capture before, after;
    REQUIRE(CaptureStrip(a, &before));
    CHECK(!PicturesAlike(before));          // the man and the woman standing, each their own
    Sleep(500);                             // 25 steps' worth: nothing may move
    // A repaint only draws: it makes no step.
    RedrawWindow(GetDlgItem(a.page, kStrip), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    REQUIRE(CaptureStrip(a, &after));
    CHECK(before.pixels == after.pixels);
    CHECK(Shows(a, 1008, 4));

    Click(GetDlgItem(a.page, kPause));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    CHECK(WaitForTexts(a, 1002, 1));        // on into the bow, not from the beginning
    CHECK(WaitFor([&] {
        Capture now;
        return CaptureStrip(a, &now) && now.pixels != before.pixels;
    }));
    Finish(&a);
}

// The delay in force is clamped to 10..5000 ms, slow enough to read at; the edit keeps
// what was typed until the page is made again, which shows the value in force.
void DelayIsClampedButTheEditKeepsWhatWasTyped()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    struct Case { const char* typed; const char* inForce; } cases[] = {
        {"5", "10"}, {"5000", "5000"}, {"250", "250"}, {"fast", "10"}, {"9999", "5000"}, {"1000", "1000"},
    };
    for (const Case& c : cases) {
        ApplyDelay(a, c.typed);
        CHECK_STREQ(Caption(a, kDelay).c_str(), c.typed);
        SelectTab(a.tab, kAuthorTab);
        REQUIRE(OpenPage(&a));
        CHECK_STREQ(Caption(a, kDelay).c_str(), c.inForce);
    }
    // Applying a delay starts nothing: the article stays.
    CHECK(Caption(a, kRecitation) == ArticleFile());
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    Finish(&a);
}

// The morning prayer to its end, with a picture in a prostration and in the final sitting.
void MorningPrayerEndsWithTheSupplication()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    Capture strip;
    ApplyDelay(a, kQuickDelay);
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTexts(a, 1001, 1));      // rising from the bow; the prostration is near
    ApplyDelay(a, "100");
    REQUIRE(WaitForTexts(a, 1000, 1));      // 10 steps in the prostration
    Click(GetDlgItem(a.page, kPause));
    CHECK(SaveScreenshot(a.program.window, "animation_page_prostration"));
    REQUIRE(CaptureStrip(a, &strip));
    CHECK(!PicturesAlike(strip));           // the man and the woman, each in her or his own form

    ApplyDelay(a, kQuickDelay);
    Click(GetDlgItem(a.page, kPause));
    REQUIRE(WaitForTexts(a, 1012, 3));      // the final sitting: testimony, blessings, supplication
    Click(GetDlgItem(a.page, kPause));
    CHECK(SaveScreenshot(a.program.window, "animation_page_final_sitting"));
    Click(GetDlgItem(a.page, kPause));
    CHECK(WaitForTexts(a, 1005, 2));        // the supplication and the glorifications
    Click(GetDlgItem(a.page, kNext));       // read: the lesson goes on at once
    // The hands come down and the figure sits (a few steps more, none of them waiting);
    // finished, the last picture stays. Quiet for two seconds, not one: on a loaded machine
    // one of those steps came after a second's pause.
    REQUIRE(WaitForRest(a, &strip, 2000));
    Sleep(200);
    Capture later;
    REQUIRE(CaptureStrip(a, &later));
    CHECK(strip.pixels == later.pixels);
    CHECK(Shows(a, 1005, 2));
    Finish(&a);
}

// The timer died with the page: back on it, the prayer waits for Resume, and applying a
// delay does not start it.
void ReturningMidPrayerWaitsForResume()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    ApplyDelay(a, "20");
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTexts(a, 1008, 4));
    SelectTab(a.tab, kAuthorTab);
    REQUIRE(OpenPage(&a));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Resume");
    CHECK_STREQ(Caption(a, kDelay).c_str(), "20");
    CHECK(Caption(a, kRecitation) == ArticleFile());   // the article, as on every opening
    Capture before, after;
    REQUIRE(CaptureStrip(a, &before));
    Click(GetDlgItem(a.page, kApplyDelay));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Resume");
    Sleep(400);
    REQUIRE(CaptureStrip(a, &after));
    CHECK(before.pixels == after.pixels);
    CHECK(Caption(a, kRecitation) == ArticleFile());

    Click(GetDlgItem(a.page, kPause));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    CHECK(WaitForTexts(a, 1002, 1));        // it goes on where it stood
    Finish(&a);
}

// Resume before any prayer was started plays the prayer selected in the list.
void ResumeBeforeAnyPrayerStartsTheSelectedOne()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    ApplyDelay(a, kQuickDelay);
    HWND list = GetDlgItem(a.page, kPrayerList);
    SendMessageA(list, CB_SETCURSEL, 4, 0);   // selected without a notification
    Click(GetDlgItem(a.page, kPause));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    CHECK(WaitForTexts(a, 1017, 1));           // row 4 is voluntary: the intention
    CHECK(WaitForTexts(a, 1008, 4));
    CHECK(WaitForTexts(a, 1000, 1));
    Finish(&a);
}

// A panel's text as wrapped lines: more lines than the text has line breaks when lines
// wrap at the panel's right edge.
int ShownLines(HWND panel) { return static_cast<int>(SendMessageA(panel, EM_GETLINECOUNT, 0, 0)); }
int FirstShownLine(HWND panel) { return static_cast<int>(SendMessageA(panel, EM_GETFIRSTVISIBLELINE, 0, 0)); }

int LineBreaks(const std::string& text)
{
    int count = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
    return count;
}

// A panel with a vertical scroll bar and no horizontal one: the client area is a scroll
// bar's width narrower than the window and not shorter by one.
bool HasOnlyVerticalScrollBar(HWND panel)
{
    RECT window, client;
    GetWindowRect(panel, &window);
    GetClientRect(panel, &client);
    LONG style = GetWindowLongA(panel, GWL_STYLE);
    int spareWidth = (window.right - window.left) - client.right;
    int spareHeight = (window.bottom - window.top) - client.bottom;
    return (style & WS_VSCROLL) && !(style & WS_HSCROLL) && !(style & ES_AUTOHSCROLL) &&
           spareWidth >= GetSystemMetrics(SM_CXVSCROLL) && spareHeight < GetSystemMetrics(SM_CYHSCROLL);
}

// Both panels wrap and scroll: the article scrolls to its end, the long recitation of
// the first rakat wraps in both panels; while a prayer runs each new text is shown from
// its start, while it is paused the user scrolls where he likes.
void PanelsWrapAndScroll()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND upper = GetDlgItem(a.page, kRecitation), lower = GetDlgItem(a.page, kMeaning);
    CHECK(HasOnlyVerticalScrollBar(upper));
    CHECK(HasOnlyVerticalScrollBar(lower));
    CHECK_EQ(FirstShownLine(upper), 0);
    SendMessageA(upper, WM_VSCROLL, SB_BOTTOM, 0);
    CHECK(FirstShownLine(upper) > 500);              // the article to its last lines
    CHECK(ShownLines(upper) >= LineBreaks(ArticleFile()));

    ApplyDelay(a, "100");
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTexts(a, 1008, 4));
    Click(GetDlgItem(a.page, kPause));
    CHECK_EQ(FirstShownLine(upper), 0);              // the new text from its start
    CHECK(ShownLines(upper) > LineBreaks(Caption(a, kRecitation)));   // long lines wrapped
    CHECK(ShownLines(lower) > LineBreaks(Caption(a, kMeaning)));
    CHECK(SaveScreenshot(a.program.window, "animation_page_recitation"));
    SendMessageA(upper, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageA(upper, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageA(lower, WM_VSCROLL, SB_BOTTOM, 0);
    int scrolledTo = FirstShownLine(upper);
    CHECK(scrolledTo > 0);
    Sleep(500);                                      // paused: the panels stay where scrolled
    CHECK_EQ(FirstShownLine(upper), scrolledTo);
    CHECK(FirstShownLine(lower) > 0);
    CHECK(SaveScreenshot(a.program.window, "animation_page_recitation_scrolled"));

    Click(GetDlgItem(a.page, kPause));               // running: the next text from its start
    REQUIRE(WaitForTexts(a, 1007, 1));
    CHECK(WaitFor([&] { return FirstShownLine(upper) == 0 && FirstShownLine(lower) == 0; }));
    Finish(&a);
}

// Whether the panel on the screen is what a full repaint of it draws: nothing of a text
// shown before it is left over.
bool PaintedWhole(HWND panel)
{
    Capture before, after;
    if (!CaptureWindow(panel, &before)) return false;
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    return CaptureWindow(panel, &after) && before.pixels == after.pixels;
}

// Makes one step while the prayer is paused (the step timer's own message).
void OneStep(const AnimationPage& a)
{
    SendMessageA(a.page, WM_TIMER, kStepTimerId, 0);
}

// Each refill paints the panels whole: when a long text follows a short one (the first
// rakat's recitation after the takbir), and in the witr's third rakat, when the qunut
// follows the takbir.
void RefilledPanelKeepsNothingOfTheTextBefore()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND upper = GetDlgItem(a.page, kRecitation), lower = GetDlgItem(a.page, kMeaning);
    ApplyDelay(a, kQuickDelay);
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 11);
    REQUIRE(WaitForTexts(a, 1007, 1));               // the hands rise with the takbir
    Click(GetDlgItem(a.page, kPause));
    for (int i = 0; i < 40 && !Shows(a, 1008, 4); ++i) OneStep(a);
    REQUIRE(Shows(a, 1008, 4));
    CHECK(PaintedWhole(upper));
    CHECK(PaintedWhole(lower));

    Click(GetDlgItem(a.page, kPause));
    REQUIRE(WaitForTexts(a, 1012, 1));               // the middle sitting
    REQUIRE(WaitForTexts(a, 1018, 1));               // the qunut after the third rakat's takbir
    Click(GetDlgItem(a.page, kPause));
    CHECK(PaintedWhole(upper));
    CHECK(PaintedWhole(lower));
    CHECK(SaveScreenshot(a.program.window, "animation_page_witr_qunut"));
    Finish(&a);
}

// Whether the strip and both panels stay as they are for `ms`, once the paint that goes
// with the text just shown is done (on a loaded machine the strip is drawn a little after
// the panels are filled; a lesson that goes on never settles, and then this is false).
static const DWORD kSettlePollMs = 100, kLongestSettleMs = 1500;
bool NothingMovesFor(const AnimationPage& a, DWORD ms)
{
    Capture before, after;
    std::string upper, lower;
    bool settled = false;
    for (DWORD waited = 0; !settled && waited < kLongestSettleMs; waited += kSettlePollMs) {
        upper = Caption(a, kRecitation);
        lower = Caption(a, kMeaning);
        if (!CaptureStrip(a, &before)) return false;
        Sleep(kSettlePollMs);
        settled = CaptureStrip(a, &after) && before.pixels == after.pixels && Caption(a, kRecitation) == upper &&
                  Caption(a, kMeaning) == lower;
    }
    if (!settled) return false;
    Sleep(ms);
    return CaptureStrip(a, &after) && before.pixels == after.pixels && Caption(a, kRecitation) == upper &&
           Caption(a, kMeaning) == lower;
}

// Step by step: the lesson stops at each new text; Next, Space and Right go on to the
// next one, Back and Left to the one before (the figure back in its posture there), and
// nothing moves without them.
void StepByStepMovesOneTextAtATime()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND strip = GetDlgItem(a.page, kStrip);
    Click(GetDlgItem(a.page, kStepByStep));
    CHECK(SendMessageA(GetDlgItem(a.page, kStepByStep), BM_GETCHECK, 0, 0) == BST_CHECKED);
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTextsUnaided(a, 1015, 3, 3000));   // the first text at once
    CHECK(NothingMovesFor(a, 800));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Resume");

    Click(GetDlgItem(a.page, kNext));
    REQUIRE(WaitForTextsUnaided(a, 1007, 1, 5000));   // the opening takbir
    CHECK(NothingMovesFor(a, 600));
    Capture atTakbir;
    REQUIRE(CaptureStrip(a, &atTakbir));

    PostKey(strip, VK_RIGHT);
    REQUIRE(WaitForTextsUnaided(a, 1008, 4, 5000));   // the first rakat's recitation
    CHECK(NothingMovesFor(a, 600));
    CHECK(SaveScreenshot(a.program.window, "animation_page_step_by_step"));
    PostKey(strip, VK_LEFT);
    REQUIRE(WaitForTextsUnaided(a, 1007, 1, 5000));   // back to the takbir
    CHECK(NothingMovesFor(a, 600));
    Capture back;
    REQUIRE(CaptureStrip(a, &back));
    CHECK(back.pixels == atTakbir.pixels);            // the figure where the takbir began
    PostKey(strip, VK_SPACE);
    REQUIRE(WaitForTextsUnaided(a, 1008, 4, 5000));
    Click(GetDlgItem(a.page, kBack));
    REQUIRE(WaitForTextsUnaided(a, 1007, 1, 5000));
    CHECK(NothingMovesFor(a, 400));
    Click(GetDlgItem(a.page, kNext));
    REQUIRE(WaitForTextsUnaided(a, 1008, 4, 5000));
    PostKey(strip, VK_RIGHT);
    REQUIRE(WaitForTextsUnaided(a, 1007, 1, 5000));   // down into the bow with the takbir
    PostKey(strip, VK_RIGHT);
    REQUIRE(WaitForTextsUnaided(a, 1002, 1, 5000));   // the bow's glorification
    CHECK(NothingMovesFor(a, 400));

    // Out of the mode the lesson goes on by itself.
    Click(GetDlgItem(a.page, kStepByStep));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    CHECK(WaitForTexts(a, 1001, 1));
    Finish(&a);
}

// A new text holds the lesson long enough to read it: at 10 ms a step the calls and
// the intention before the morning prayer (185 words) stay 7.4 s, where the steps alone
// would have gone on after 0.2 s; Next says it has been read.
void NewTextIsHeldToBeRead()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    ApplyDelay(a, "10");
    ChooseComboItem(GetDlgItem(a.page, kPrayerList), 0);
    REQUIRE(WaitForTextsUnaided(a, 1015, 3, 3000));
    Sleep(2500);
    CHECK(Shows(a, 1015, 3));
    CHECK_STREQ(Caption(a, kPause).c_str(), "Pause");
    Click(GetDlgItem(a.page, kNext));
    CHECK(WaitForTextsUnaided(a, 1007, 1, 3000));
    Finish(&a);
}

// The speed list names the speeds with their delays; choosing one puts its delay in the
// box, a delay of one's own leaves the list without a name.
void SpeedListNamesTheSpeeds()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND speeds = GetDlgItem(a.page, kSpeed);
    REQUIRE(ComboCount(speeds) == 3);
    const char* const kNames[] = {"Slow", "Normal", "Fast"};
    for (int k = 0; k < 3; ++k) {
        char text[64];
        CHECK(GetComboText(speeds, k, text, sizeof text));
        CHECK_STREQ(text, kNames[k]);
    }
    CHECK(SendMessageA(speeds, CB_GETCURSEL, 0, 0) == 1);
    ChooseComboItem(speeds, 0);
    CHECK_STREQ(Caption(a, kDelay).c_str(), "200");
    ApplyDelay(a, "70");
    CHECK(SendMessageA(speeds, CB_GETCURSEL, 0, 0) == CB_ERR);
    ChooseComboItem(speeds, 2);
    CHECK_STREQ(Caption(a, kDelay).c_str(), "50");
    SelectTab(a.tab, kAuthorTab);
    REQUIRE(OpenPage(&a));
    CHECK(SendMessageA(GetDlgItem(a.page, kSpeed), CB_GETCURSEL, 0, 0) == 2);
    CHECK_STREQ(Caption(a, kDelay).c_str(), "50");
    CHECK(SaveScreenshot(a.program.window, "animation_page_speed"));
    Finish(&a);
}

// The prayer list names the noon prayer "Dhuhr" and draws its columns at column stops:
// its texts hold them apart with tabs, and the page draws the items itself.
void PrayerListInColumns()
{
    AnimationPage a;
    REQUIRE(StartOnPage(&a));
    HWND list = GetDlgItem(a.page, kPrayerList);
    const char* const kTexts[] = {
        "1) Fajr\t2 rakats\tobligatory\tmorning",
        "1) Fajr\t2 rakats\tnon-obligatory\tmorning",
        "2) Dhuhr\t4 rakats\tobligatory\tafternoon",
        "2) Dhuhr\t4 rakats\tnon-obligatory\tafternoon",
        "2) Dhuhr\t2 rakats\tnon-obligatory\tafternoon",
        "3) Asr\t4 rakats\tobligatory\tbetween afternoon and evening",
        "3) Asr\t4 rakats\tnon-obligatory\tbetween afternoon and evening",
        "4) Maghrib\t3 rakats\tobligatory\tevening",
        "4) Maghrib\t2 rakats\tnon-obligatory\tevening",
        "5) Isha\t4 rakats\tobligatory\tnight",
        "5) Isha\t4 rakats\tnon-obligatory\tnight",
        "5) Isha-Witr\t3 rakats\twajib (necessary)\tnight",
    };
    REQUIRE(ComboCount(list) == 12);
    for (int k = 0; k < 12; ++k) {
        char text[300];
        CHECK(GetComboText(list, k, text, sizeof text));
        CHECK_STREQ(text, kTexts[k]);
    }
    LONG style = GetWindowLongA(list, GWL_STYLE);
    CHECK((style & CBS_OWNERDRAWFIXED) && (style & CBS_HASSTRINGS));
    SendMessageA(list, CB_SETCURSEL, 2, 0);
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    Sleep(400);
    CHECK(SaveScreenshot(a.program.window, "animation_page_prayer_list"));
    SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);
    Finish(&a);
}

const GuiTest kTests[] = {
    {"PageAtTheStart", PageAtTheStart},
    {"ChoosingAPrayerStartsAndRestartsIt", ChoosingAPrayerStartsAndRestartsIt},
    {"PauseStopsAndResumeGoesOn", PauseStopsAndResumeGoesOn},
    {"DelayIsClampedButTheEditKeepsWhatWasTyped", DelayIsClampedButTheEditKeepsWhatWasTyped},
    {"MorningPrayerEndsWithTheSupplication", MorningPrayerEndsWithTheSupplication},
    {"ReturningMidPrayerWaitsForResume", ReturningMidPrayerWaitsForResume},
    {"ResumeBeforeAnyPrayerStartsTheSelectedOne", ResumeBeforeAnyPrayerStartsTheSelectedOne},
    {"PanelsWrapAndScroll", PanelsWrapAndScroll},
    {"RefilledPanelKeepsNothingOfTheTextBefore", RefilledPanelKeepsNothingOfTheTextBefore},
    {"StepByStepMovesOneTextAtATime", StepByStepMovesOneTextAtATime},
    {"NewTextIsHeldToBeRead", NewTextIsHeldToBeRead},
    {"SpeedListNamesTheSpeeds", SpeedListNamesTheSpeeds},
    {"PrayerListInColumns", PrayerListInColumns},
};

}  // namespace

GUI_TEST_MAIN(kTests)
