// The praying animation page: the prayer list, the picture strip played step by step on
// the page's own timer, the two recitation panels and the step delay. What outlives the
// page (the step machine's state, the delay, whether a prayer is under way) is
// process-wide; the page itself keeps nothing.
#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/picture_strip_win32.h"
#include "dovenar/animation/prayer_steps.h"
#include "dovenar/resources/page_animation_ids.h"
#include "dovenar/shell/page_conventions_win32.h"
#include "dovenar/shell/pages_win32.h"
#include "dovenar/shell/shell_state_win32.h"

#include <cstdlib>
#include <cstring>

namespace {

const UINT_PTR kStepTimerId = 3646;
const UINT kDefaultStepDelay = 100;    // milliseconds
const UINT kShortestStepDelay = 10;    // milliseconds
const UINT kLongestStepDelay = 5000;   // milliseconds: slow enough to read every text

const char kPauseCaption[] = "Pause";
const char kResumeCaption[] = "Resume";
const char kArticleResource[] = "RCDATA_AMBREL";

}  // namespace

// The page's part of the run's state; it survives the page, as AnimationState does.
struct AnimationPageState {
    UINT_PTR timerRunning;   // the step timer's identifier while it runs, else 0
    UINT stepDelay;          // milliseconds between two steps
    int shownText;           // firstText when the panels were last filled
    bool painting;           // a paint is in progress
    bool prayerBegun;        // a prayer was started in this run
};

static AnimationState Animation = RestingAnimationState();
static AnimationPageState AnimationPage = {0, kDefaultStepDelay, 0, false, false};

namespace {

void SetPauseCaption(HWND page, const char* caption)
{
    SetDlgItemTextA(page, IDC_ANIMATION_PAUSE, caption);
}

void StartStepTimer(HWND page)
{
    AnimationPage.timerRunning = SetTimer(page, kStepTimerId, AnimationPage.stepDelay, nullptr);
}

void StopStepTimer(HWND page)
{
    KillTimer(page, kStepTimerId);
    AnimationPage.timerRunning = 0;
}

bool PrayerUnderWay()
{
    return AnimationPage.prayerBegun && Animation.phase != kPhaseFinished;
}

int LoadStringLookup(int id, char* buffer, int size, void*)
{
    return LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), buffer, size);
}

// A new text set in a panel: shown from its first line, and the whole panel painted
// anew so that nothing of the texts before stays on the screen.
void FillPanel(HWND page, int control, int offset)
{
    static char text[kPanelTextLimit + 1];
    BuildPanelText(Animation.firstText, Animation.textCount, offset, LoadStringLookup, nullptr, text);
    HWND panel = GetDlgItem(page, control);
    SendMessageA(panel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(panel, EM_SETSEL, 0, 0);
    SendMessageA(panel, WM_VSCROLL, SB_TOP, 0);
    InvalidateRect(panel, nullptr, TRUE);
}

// The article in the upper panel: the whole resource, as long as the resource says
// (it carries no NUL of its own). Missing: the panel stays empty.
void ShowArticle(HWND page)
{
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, kArticleResource, RT_RCDATA);
    if (found == nullptr) return;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    DWORD size = SizeofResource(module, found);
    if (data == nullptr || size == 0) return;
    char* text = static_cast<char*>(std::malloc(size + 1));
    if (text == nullptr) return;
    std::memcpy(text, data, size);
    text[size] = '\0';
    SendDlgItemMessageA(page, IDC_ANIMATION_RECITATION, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    std::free(text);
}

}  // namespace

// Plays the prayer of AnimationState's row from its beginning: its first step is made
// here, without drawing; the timer's ticks make the others.
static void StartPrayer(HWND page)
{
    if (AnimationPage.timerRunning != 0) StopStepTimer(page);
    BeginPrayer(&Animation, Animation.row);
    AdvanceAnimation(&Animation);
    AnimationPage.prayerBegun = true;
    StartStepTimer(page);
    SetPauseCaption(page, kPauseCaption);
}

// Optionally makes one step, composes and shows the strip, and refills the panels when
// the first text changed. dc null: the strip control's own. Returns 1 when it drew; a
// paint that starts while another is in progress, or without a strip, draws nothing and
// makes no step.
static int PaintAnimation(HWND page, HDC dc, bool step)
{
    if (AnimationPage.painting || !PictureStripExists()) return 0;
    AnimationPage.painting = true;
    HWND strip = GetDlgItem(page, IDC_ANIMATION_STRIP);
    HDC ownDc = nullptr;
    if (dc == nullptr) dc = ownDc = GetDC(strip);
    int drew = 0;
    if (dc != nullptr && LockPictureStripHeader()) {
        if (step) AdvanceAnimation(&Animation);
        ComposeStrip(Animation.leftFrame, Animation.manFrame, Animation.womanFrame);
        UnlockPictureStripHeader();
        if (AnimationPage.shownText != Animation.firstText) {
            FillPanel(page, IDC_ANIMATION_RECITATION, 0);
            FillPanel(page, IDC_ANIMATION_MEANING, kMeaningOffset);
            AnimationPage.shownText = Animation.firstText;
        }
        PresentStrip(dc);
        drew = 1;
    }
    if (ownDc != nullptr) ReleaseDC(strip, ownDc);
    AnimationPage.painting = false;
    return drew;
}

namespace {

LRESULT OnInitDialog(HWND page, WPARAM, LPARAM)
{
    PlacePage(page);
    HWND list = GetDlgItem(page, IDC_ANIMATION_PRAYERS);
    for (int row = 0; row < kPrayerRowCount; ++row) {
        LRESULT index = SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(PrayerTable[row].listText));
        SendMessageA(list, CB_SETITEMDATA, static_cast<WPARAM>(index), row);
    }
    SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(Animation.row), 0);
    SetDlgItemInt(page, IDC_ANIMATION_DELAY, AnimationPage.stepDelay, FALSE);
    LoadFrameStore();
    CreatePictureStrip();
    ShowArticle(page);
    // The timer died with the previous page: a prayer left under way waits for Resume.
    SetPauseCaption(page, PrayerUnderWay() ? kResumeCaption : kPauseCaption);
    return 1;
}

// The step timer belongs to the window and ends with it: so does the flag.
LRESULT OnDestroy(HWND page, WPARAM, LPARAM)
{
    if (AnimationPage.timerRunning != 0) StopStepTimer(page);
    return 0;
}

LRESULT OnDrawItem(HWND page, WPARAM, LPARAM lParam)
{
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    PaintAnimation(page, item->hDC, false);
    return 1;
}

LRESULT OnTimer(HWND page, WPARAM timerId, LPARAM)
{
    if (timerId == kStepTimerId) PaintAnimation(page, nullptr, true);
    return 1;
}

LRESULT OnPrayerList(HWND page, WORD notifyCode, HWND list)
{
    if (notifyCode != CBN_SELENDOK) return 1;
    LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR) {
        Animation.row = 0;
        return 1;
    }
    Animation.row = static_cast<int>(index);
    StartPrayer(page);
    return 1;
}

LRESULT OnRestart(HWND page, WORD, HWND)
{
    StartPrayer(page);
    return 0;
}

// Before any prayer was started there is nothing to resume: the selected one starts.
LRESULT OnPauseOrResume(HWND page, WORD, HWND)
{
    if (AnimationPage.timerRunning != 0) {
        StopStepTimer(page);
        SetPauseCaption(page, kResumeCaption);
        return 1;
    }
    if (!AnimationPage.prayerBegun) {
        LRESULT index = SendDlgItemMessageA(page, IDC_ANIMATION_PRAYERS, CB_GETCURSEL, 0, 0);
        if (index != CB_ERR) Animation.row = static_cast<int>(index);
        StartPrayer(page);
        return 1;
    }
    StartStepTimer(page);
    if (AnimationPage.timerRunning != 0) SetPauseCaption(page, kPauseCaption);
    return 1;
}

// The delay in force is clamped to 10..5000 ms; the edit keeps what was typed.
LRESULT OnApplyDelay(HWND page, WORD, HWND)
{
    UINT typed = GetDlgItemInt(page, IDC_ANIMATION_DELAY, nullptr, FALSE);
    if (typed < kShortestStepDelay) typed = kShortestStepDelay;
    if (typed > kLongestStepDelay) typed = kLongestStepDelay;
    AnimationPage.stepDelay = typed;
    if (AnimationPage.timerRunning != 0) {
        StartStepTimer(page);   // the same identifier: the period is replaced
        if (AnimationPage.timerRunning != 0) SetPauseCaption(page, kPauseCaption);
    }
    return 1;
}

LRESULT OnIgnoredControl(HWND, WORD, HWND) { return 0; }

const MessageHandler kMessages[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_CLOSE, OnPageClose},
    {WM_DESTROY, OnDestroy},
    {WM_DRAWITEM, OnDrawItem},
    {WM_TIMER, OnTimer},
};
const CommandHandler kCommands[] = {
    {IDC_ANIMATION_PRAYERS, OnPrayerList},
    {IDC_ANIMATION_STRIP, OnIgnoredControl},
    {IDC_ANIMATION_RECITATION, OnIgnoredControl},
    {IDC_ANIMATION_MEANING, OnIgnoredControl},
    {IDC_ANIMATION_RESTART, OnRestart},
    {IDC_ANIMATION_PAUSE, OnPauseOrResume},
    {IDC_ANIMATION_DELAY, OnIgnoredControl},
    {IDC_ANIMATION_APPLY_DELAY, OnApplyDelay},
};
const DispatchTables kTables = MakeDispatchTables(kMessages, kCommands);

}  // namespace

INT_PTR CALLBACK AnimationPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DispatchPageMessage(kTables, page, message, wParam, lParam);
}
