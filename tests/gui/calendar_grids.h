// The calendar page as the GUI tests see it: the page opened, and the pixels of its month
// grids (in grid pixels, mapped into the coordinates of a capture of the main window).
#ifndef DOVENAR_TESTS_GUI_CALENDAR_GRIDS_H
#define DOVENAR_TESTS_GUI_CALENDAR_GRIDS_H

#include "tests/gui/gui_driver_win32.h"

#include "dovenar/resources/resource.h"

static const int kCalendarTab = 2;

// Opens the calendar tab of a running program and returns its page.
inline HWND OpenCalendarPage(HWND window)
{
    HWND tab = GetDlgItem(window, IDC_TAB);
    SelectTab(tab, kCalendarTab);
    HWND page = nullptr;
    WaitFor([&] {
        page = FindPage(tab);
        return page != nullptr && GetDlgItem(page, IDC_CALENDAR_GRID1) != nullptr;
    });
    return page;
}

// A rectangle of a grid's client area (grid pixels) in the coordinates of the capture.
inline RECT GridRect(HWND window, HWND page, int month, int left, int top, int right, int bottom)
{
    HWND grid = GetDlgItem(page, IDC_CALENDAR_GRID1 + month - 1);
    POINT origin = {0, 0};
    ClientToScreen(grid, &origin);
    RECT windowRect;
    GetWindowRect(window, &windowRect);
    RECT rect = {left, top, right, bottom};
    OffsetRect(&rect, origin.x - windowRect.left, origin.y - windowRect.top);
    return rect;
}

inline SIZE GridSize(HWND page, int month)
{
    RECT client;
    GetClientRect(GetDlgItem(page, IDC_CALENDAR_GRID1 + month - 1), &client);
    return SIZE{client.right, client.bottom};
}

// The cell of a day: its column's 18 pixels less the lines, its row's 12 pixels.
inline RECT CellRect(HWND window, HWND page, int month, int column, int row)
{
    return GridRect(window, page, month, 18 * column + 1, 12 * row + 6, 18 * column + 17, 12 * row + 18);
}

inline int CountColour(const Capture& capture, const RECT& rect, COLORREF colour)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) count += PixelAt(capture, x, y) == colour;
    return count;
}

#endif
