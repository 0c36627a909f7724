// The reminders at the prayer times while the program runs: an icon in the notification
// area whose tip names the next prayer, a balloon (and, if the user wants, a sound) at
// each chosen time, and the today page kept current. They live on the main window: its
// timer looks at the clock every few seconds and after a clock change or a wake-up.
#ifndef DOVENAR_SHELL_REMINDERS_WIN32_H
#define DOVENAR_SHELL_REMINDERS_WIN32_H

#include <windows.h>

// The main window's messages for the reminders.
const UINT kTrayMessage = WM_APP + 20;   // from the notification area's icon
const UINT_PTR kReminderTimer = 3647;
const UINT kReminderPeriodMs = 5000;

// Adds the icon and starts the timer; the first look shows nothing that was due before.
void StartReminders(HWND mainWindow);
// Removes the icon and stops the timer.
void StopReminders(HWND mainWindow);

// A look at the clock now: the tip, the today page, and any reminder due. Also after the
// settings changed.
void LookAtTheClock(HWND mainWindow);

// The today page while it is shown (it registers itself), so that a look refreshes it.
extern HWND TodayPageWindow;
// Asks the today page to show the present texts (it is sent when they change).
const UINT kTodayRefreshMessage = WM_APP + 21;

// The reminders shown since the program started, for the today page: "Reminded: Asr
// 15:28, Maghrib 18:10" (the latest ones when they do not all fit).
extern char RemindedText[480];

// Plays the chosen sound of the reminders now (the today page's "Play").
bool PlayReminderSound();   // false when the sound chosen cannot be played

// "The reminder sound FILE cannot be played: ..." for a message.
void FormatSoundFailure(char* text, int size);

// The notification area's icon: a click shows the window, the menu has "Exit".
LRESULT OnTrayMessage(HWND mainWindow, WPARAM wParam, LPARAM lParam);

// True once the user chose "Exit" in the icon's menu: closing then ends the program even
// when it is kept in the notification area.
extern bool ExitRequested;

#endif
