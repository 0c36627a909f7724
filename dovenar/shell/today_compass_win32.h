// The today page's Qiblah: its two lines and the compass rose, drawn from the portable
// layout (qiblah_panel.h) with GDI.
#pragma once

#include <windows.h>

#include <cstdint>

// Shows the direction and distance for the place in use and redraws the rose when the
// sun has moved a degree since it was drawn (`now`: UTC seconds since 1970).
void ShowQiblah(HWND page, std::int64_t now);

// WM_DRAWITEM of the page: draws the rose into its owner-drawn box.
LRESULT OnDrawCompass(HWND page, WPARAM wParam, LPARAM lParam);
