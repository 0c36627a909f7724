// The Hijri date box: today's date in universal time, from computed new moons.
#include "common/messages.h"
#include "varkel/companion_inputs.h"
#include "varkel/moon_hijri_calendar.h"
#include "varkel/varkel_state_win32.h"

void ShowHijriDate(HWND owner)
{
    SYSTEMTIME utc;
    GetSystemTime(&utc);
    HijriDateRecord hijri = GregorianToHijriByMoonPhases(utc.wYear, utc.wMonth, utc.wDay);
    char text[320];
    FormatHijriDateBox(hijri, text, sizeof text);
    CompanionMessageBox(owner, text, Tr(kHijriDateBoxCaption), MB_ICONINFORMATION | MB_OK);
}
