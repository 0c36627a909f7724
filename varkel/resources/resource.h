// Numeric identifiers of the companion tool's controls. The dialog template, the icon
// and the accelerator table are named by strings ("IDD_PTIMES", "IDI_APPICON",
// "VivadezAvizu").
#pragma once

// Buttons of the main window
#define IDC_CREATE_TIMES_BUTTON 50000
#define IDC_HIJRI_DATE_BUTTON 50001
#define IDC_PROGRAM_NAME 50002   // "Varkel", large
#define IDC_WHAT_IT_DOES 50003   // the line of what the tool does

// Input dialog IDD_PTIMES
#define IDC_CREATE_TIMES 1
#define IDC_CANCEL 2
#define IDC_HELP_BUTTON 9
#define IDC_TIME_ZONE 99
#define IDC_TOWN_NAME 100
#define IDC_MONTH_LIST 101
#define IDC_YEAR_LIST 102
#define IDC_SOUTH 103
#define IDC_NORTH 104
#define IDC_WEST 105
#define IDC_EAST 106
#define IDC_LATITUDE_DEGREES 107
#define IDC_LATITUDE_MINUTES 108
#define IDC_LONGITUDE_DEGREES 109
#define IDC_LONGITUDE_MINUTES 110
#define IDC_DAYLIGHT 111
#define IDC_GET_TIME_ZONE 112
#define IDC_DAYLIGHT_RULES 200   // whose summer-time rules the checked box applies
#define IDC_ZONE 113             // the place's tz zone, an editable combo box
#define IDC_HIGH_LATITUDE 114    // the rule where the twilight angle is not reached
