// What the companion tool's windows share for the run.
#pragma once

#include "varkel/companion_location.h"

#include <windows.h>

static const int kStartDirectorySize = 512;

// The main window's client area, pixels: the icon, the name and a line of what the
// tool does, then its two buttons, all centred.
static const int kClientWidth = 360;
static const int kClientHeight = 204;

// The current directory when the tool started; the report is written there.
extern char StartDirectory[kStartDirectorySize];

extern HINSTANCE ProgramInstance;
extern HWND MainWindow;

// The place in use; starts as the one remembered from the last run (else the built-in
// one) and keeps the last accepted inputs.
extern CompanionLocationRecord CompanionLocation;
// The zone chosen with it, a tz database name, or "" for none.
extern char CompanionZoneName[64];
// The date the report is made for (its month is the report's month).
extern CompanionDate CompanionReportDate;

LRESULT CALLBACK CompanionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CompanionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Chooses the language of the windows (before the first is made): the main program's
// choice in its settings file, else Windows' own; mirrors them for right-to-left ones.
void StartCompanionLanguage();

// A message box of UTF-8 texts, read from the right in right-to-left languages.
int CompanionMessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// DialogBoxParamW of the program's template `name`, mirrored in right-to-left languages.
INT_PTR CompanionDialogBox(HWND owner, const wchar_t* name, DLGPROC procedure);

// Shows today's Hijri date (from the UTC date) in a message box owned by `owner`.
void ShowHijriDate(HWND owner);

// Reads the input dialog into CompanionLocation, checks it and writes the report. False
// when the inputs were refused (their warnings shown); the dialog then stays open.
bool ApplyDialogInputs(HWND dialog);
