#include "common/calendar_names.h"

const char* const GregorianMonthNames[13] = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December",
};

const char* const HijriMonthNames[13] = {
    "",
    "MuHarram",
    "Safar",
    "Raby` al-awal",
    "Raby` al-THaany",
    "Jumaada al-awal",
    "Jumaada al-THaany",
    "Rajab",
    "SHa`baan",
    "RamaDHaan",
    "SHawwal",
    "Thw al-Qi`dah",
    "Thw al-Hijjah",
};

const char* const WeekdayNames[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};

const char* const WeekdayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
