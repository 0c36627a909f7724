// The calendar page's drawing objects: made when the main window opens (the page is made
// anew at every visit, its objects only once) and left to the system at exit.
#pragma once

#include <windows.h>

extern HFONT SmallFont;
extern HBRUSH MauveBrush;
extern HBRUSH GreenBrush;
extern COLORREF LightColor;
extern HBRUSH LightBrush;
extern COLORREF MenuColor;
extern COLORREF HighlightColor;
extern COLORREF DarkShadowColor;
extern COLORREF RedColor;

// Makes the fonts and brushes and takes the system colours.
void MakeCalendarDrawingObjects();

// Takes the four system colours (fixed values on Windows NT 4) and makes LightBrush anew.
void InitCalendarColors();
