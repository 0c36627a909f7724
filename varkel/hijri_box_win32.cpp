// The Hijri date box: today's date in universal time, from computed new moons.
#include "varkel/companion_inputs.h"
#include "varkel/moon_hijri_calendar.h"
#include "varkel/varkel_state_win32.h"

void ShowHijriDate(HWND owner)
{
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    HijriDateRecord hijri = GregorianToHijriByMoonPhases(utc.wYear, utc.wMonth, utc.wDay);
    char text[160];
    FormatHijriDateBox(hijri, text, sizeof text);
    MessageBoxA(owner, text, kHijriDateBoxCaption, MB_ICONINFORMATION | MB_OK);
}
