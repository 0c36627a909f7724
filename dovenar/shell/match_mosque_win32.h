// "Match my mosque": the dialog, opened from the options page, where the user types or
// pastes their mosque's timetable and sees the convention that reproduces it; "Use it"
// keeps that convention in CurrentSettingsBlock, which every page, export and reminder
// then uses, and shows it in the page's Method and Asr boxes.
#ifndef DOVENAR_SHELL_MATCH_MOSQUE_WIN32_H
#define DOVENAR_SHELL_MATCH_MOSQUE_WIN32_H

#include <windows.h>

#include "dovenar/report/month_times.h"

// The place and clock are those the options page shows.
void OpenMatchMosqueDialog(HWND page, double latitude, double longitude, const TimesClock& clock);

#endif
