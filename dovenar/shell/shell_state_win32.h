// State of the main program shared by the shell and its pages; one instance, alive for
// the whole run. What must outlive a page (pages are re-created on every tab change)
// lives here.
#ifndef DOVENAR_SHELL_SHELL_STATE_WIN32_H
#define DOVENAR_SHELL_SHELL_STATE_WIN32_H

#include <windows.h>

#include "common/settings_block.h"
#include "common/location.h"
#include "dovenar/shell/report_request.h"
#include "common/safe_file.h"

const int kShellPathSize = MAX_PATH;  // 259 characters and the NUL
const int kProductNameSize = 20;      // 19 characters and the NUL

extern char ProgramDirectory[kShellPathSize];  // where the data files live
extern char ProductName[kProductNameSize];     // string IDS_PRODUCT_NAME: class name, captions
extern char ReportPath[kShellPathSize];        // ProgramDirectory "\VivadezAvizu.txt"
extern char TownListPath[kShellPathSize];      // ProgramDirectory "\ptdata.txt"
extern HWND MainWindow;                        // the main dialog
extern HWND CurrentPage;                       // the page under the tab control, or NULL
extern Location CurrentLocation;               // the place in use
extern SettingsBlock CurrentSettingsBlock;     // what the settings file keeps after the place
extern ReportRequest LastReport;               // what the report of this run was made from
extern bool IsWindowsNT4;

// A draft-quality stroke font of the Swiss family, variable pitch; faceName may be NULL.
HFONT CreateShellFont(int weight, int width, int height, BYTE charSet, const char* faceName);

// Puts a page at its place in the tab control, on top, keeping its size. Every page
// calls it first when it is created.
void PlacePage(HWND page);

// Destroys the current page and creates the page of the selected tab.
void ShowSelectedPage();

// The settings file "varkel.cfg" in ProgramDirectory, read into and written from
// CurrentLocation and CurrentSettingsBlock. A save writes only what the user changed in
// this run since the last save, over what the file holds by then (another copy of the
// program may have saved since), or everything when there is no file yet; it returns
// kSafeFileWritten also when there was nothing to write.
void LoadSettings();
// The language of the windows from the settings (else Windows'), before any window is made.
void StartLanguageOfSettings();
SafeFileStatus SaveSettings();

// SaveSettings when the main window closes; a failure is told to the user, once.
void SaveSettingsAtClose(HWND owner);

#endif
