// How fast the praying animation runs under this Wine: steps per second at the delays
// 10, 50 and 100 ms against what the window timer delivers to an empty handler, and the
// time of one paint with its step. It prints the figures; it asserts no timings.
// clock: 2024-06-15 10:00:00 Europe/Zagreb
// gui: serial  (its figures need a quiet machine, and its fast polling would slow others)
#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

#include "dovenar/animation/lesson_texts.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/resources/resource.h"

#include <cstdio>
#include <cstring>

namespace {

const int kTabControlId = IDC_TAB;
const int kAnimationTab = 3;
const int kPrayerList = IDC_ANIMATION_PRAYERS, kRecitation = IDC_ANIMATION_RECITATION;
const int kPause = IDC_ANIMATION_PAUSE, kDelay = IDC_ANIMATION_DELAY, kApplyDelay = IDC_ANIMATION_APPLY_DELAY;
const UINT_PTR kStepTimerId = 3646;

double Seconds()
{
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Ticks per second that a timer of `delayMs` brings to a window that does nothing else.
double EmptyTimerRate(UINT delayMs, double spanSeconds)
{
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetTimer(window, 1, delayMs, nullptr);
    int ticks = 0;
    double start = 0, last = 0;
    double end = Seconds() + spanSeconds + 1.0;
    MSG message;
    while (Seconds() < end && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message != WM_TIMER || message.hwnd != window) {
            DispatchMessageA(&message);
            continue;
        }
        double now = Seconds();
        if (ticks == 0) start = now;   // count whole periods from the first tick
        last = now;
        ++ticks;
        if (now - start >= spanSeconds) break;
    }
    KillTimer(window, 1);
    DestroyWindow(window);
    return ticks > 1 ? (ticks - 1) / (last - start) : 0;
}

struct Page {
    TestProgram program;
    HWND page;
};

bool PanelStartsWith(const Page& p, int id)
{
    char expected[4100], shown[64];
    int length = LessonTextLookup(id, expected, 4096, nullptr);   // the program's own texts
    std::strcpy(expected + length, "\r\n");   // the panel shows it with its line break
    GetText(GetDlgItem(p.page, kRecitation), shown, sizeof shown);
    return std::strncmp(shown, expected, sizeof shown - 1) == 0;
}

// Waits for the upper panel to begin with text `id`; returns when it was seen, or 0.
double SeenAt(const Page& p, int id, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        if (PanelStartsWith(p, id)) return Seconds();
        Sleep(1);
    }
    return 0;
}

// Steps per second of the morning prayer's figure. Its first text, the calls before
// the prayer, is held to be read; "Next >" ends the hold and the timer goes on from
// there: steps 2 to 20 show no new text, and the takbir shows at step 21, 20 ticks
// after the press.
double PageStepRate(Page* p, const char* delay)
{
    const int kTicksToTakbir = 20;
    SetText(GetDlgItem(p->page, kDelay), delay);
    Click(GetDlgItem(p->page, kApplyDelay));
    ChooseComboItem(GetDlgItem(p->page, kPrayerList), 0);
    bool held = SeenAt(*p, 1015, 5000) > 0;
    Sleep(200);
    held = held && PanelStartsWith(*p, 1015);
    double pressed = Seconds();
    Click(GetDlgItem(p->page, IDC_ANIMATION_NEXT));
    double takbir = held ? SeenAt(*p, 1007, 30000) : 0;
    if (!CHECK(held && takbir > pressed)) {
        char shown[80];
        GetText(GetDlgItem(p->page, kRecitation), shown, sizeof shown);
        std::printf("  pressed %g takbir %g shown [%s]\n", pressed, takbir, shown);
        return 0;
    }
    return kTicksToTakbir / (takbir - pressed);
}

void StepsPerSecondAndPaintTime()
{
    struct Case { UINT delay; const char* text; } cases[] = {{10, "10"}, {50, "50"}, {100, "100"}};
    double timerRates[3];
    for (int i = 0; i < 3; ++i) timerRates[i] = EmptyTimerRate(cases[i].delay, 3.0);

    Page p;
    REQUIRE(StartDovenar(&p.program));
    HWND tab = GetDlgItem(p.program.window, kTabControlId);
    SelectTab(tab, kAnimationTab);
    REQUIRE(WaitFor([&] {
        p.page = FindPage(tab);
        return p.page != nullptr && GetDlgItem(p.page, kPrayerList) != nullptr;
    }));
    for (int i = 0; i < 3; ++i) {
        double rate = PageStepRate(&p, cases[i].text);
        std::printf("speed: delay %4u ms: empty timer %6.1f ticks/s, page %6.1f steps/s (%.0f%%)\n",
                    cases[i].delay, timerRates[i], rate, timerRates[i] > 0 ? 100 * rate / timerRates[i] : 0.0);
    }

    // One paint with its step, as a tick makes it, less the message round trip (a timer
    // identifier the page ignores).
    Click(GetDlgItem(p.page, kPause));
    REQUIRE(WaitFor([&] {
        char caption[16];
        GetText(GetDlgItem(p.page, kPause), caption, sizeof caption);
        return std::strcmp(caption, "Resume") == 0;
    }));
    const int kPaints = 1000;
    double start = Seconds();
    for (int i = 0; i < kPaints; ++i) SendMessageA(p.page, WM_TIMER, 1, 0);
    double roundTrip = (Seconds() - start) / kPaints;
    start = Seconds();
    for (int i = 0; i < kPaints; ++i) SendMessageA(p.page, WM_TIMER, kStepTimerId, 0);
    double paint = (Seconds() - start) / kPaints;
    std::printf("speed: one tick's paint %.3f ms (%.3f ms with the message round trip of %.3f ms)\n",
                (paint - roundTrip) * 1000, paint * 1000, roundTrip * 1000);
    CHECK(paint > 0);
    CHECK(CloseProgram(&p.program));
}

const GuiTest kTests[] = {
    {"StepsPerSecondAndPaintTime", StepsPerSecondAndPaintTime},
};

}  // namespace

GUI_TEST_MAIN(kTests)
