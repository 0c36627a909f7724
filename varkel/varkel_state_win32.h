// What the companion tool's windows share for the run.
#pragma once

#include "varkel/companion_location.h"

#include <windows.h>

static const int kStartDirectorySize = 512;

// The current directory when the tool started; the report is written there.
extern char StartDirectory[kStartDirectorySize];

extern HINSTANCE ProgramInstance;
extern HWND MainWindow;

// The place in use; starts as the built-in one and keeps the last accepted inputs.
extern CompanionLocationRecord CompanionLocation;
// The date the report is made for (its month is the report's month).
extern CompanionDate CompanionReportDate;

LRESULT CALLBACK CompanionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CompanionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows today's Hijri date (from the UTC date) in a message box owned by `owner`.
void ShowHijriDate(HWND owner);

// Reads the input dialog into CompanionLocation, checks it and writes the report. False
// when the inputs were refused (their warnings shown); the dialog then stays open.
bool ApplyDialogInputs(HWND dialog);
