// The today page's Qiblah: its two lines and the compass rose, drawn from the portable
// layout (qiblah_panel.h) with GDI.
#pragma once

#include "dovenar/shell/today_view.h"

#include <windows.h>

// Shows the direction and distance for the texts' place (none for a place the settings
// reader refused) and redraws the rose when the place changed or the sun has moved a
// degree since it was drawn.
void ShowQiblah(HWND page, const TodayTexts& today);

// WM_DRAWITEM of the page: draws the rose into its owner-drawn box.
LRESULT OnDrawCompass(HWND page, WPARAM wParam, LPARAM lParam);
