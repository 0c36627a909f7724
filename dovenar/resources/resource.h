// Numeric identifiers of the main program's resources. Templates, icons and raw data
// are named by strings ("IDD_PT", "IDI_APPICON", ...), not by numbers.
#ifndef DOVENAR_RESOURCES_RESOURCE_H
#define DOVENAR_RESOURCES_RESOURCE_H

// Main window (IDD_PT)
#define IDC_TAB 80

// String table
#define IDS_PRODUCT_NAME 44581

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Options page (IDD_PT_OPTIONS)
#define IDC_LATITUDE 100
#define IDC_LONGITUDE 101
#define IDC_MONTH 102
#define IDC_YEAR 103
#define IDC_GET_TIME_ZONE 105
#define IDC_TIME_ZONE 106
#define IDC_CREATE_REPORT 108
#define IDC_TOWN_NAME 110
#define IDC_TOWN_LIST 111
#define IDC_SAVE_TOWN 112
#define IDC_ZONE 1200            // the tz zone chooser, an editable combo box
#define IDC_ZONE_STATUS 1201     // whether summer time is in force now
// The calculation convention, on the options page and in its "More..." dialog
// (IDD_PT_CONVENTION).
#define IDC_METHOD 1220
#define IDC_ASR_SCHOOL 1221
#define IDC_CONVENTION_MORE 1222
#define IDC_HIGH_LATITUDE 1223
#define IDC_ADJUST_FAJR 1224
#define IDC_ADJUST_SUNRISE 1225
#define IDC_ADJUST_DHUHR 1226
#define IDC_ADJUST_ASR 1227
#define IDC_ADJUST_MAGHRIB 1228
#define IDC_ADJUST_ISHA 1229
#define IDC_ELEVATION 1230
// "Match my mosque" (IDD_PT_MATCH), opened from the options page.
#define IDC_MATCH_MOSQUE 1231
#define IDC_MATCH_TIMES 1232
#define IDC_MATCH_FIT 1233
#define IDC_MATCH_RESULT 1234
#define IDC_SAVED_TOWN 1250      // "Saved: NAME" once a town was added
#define IDC_PLACE_PROMPT 1251    // how to choose a town; asks for the place until one is chosen
#define IDC_LANGUAGE 1252        // the windows' language: Windows' own, English or one of ours
#define IDC_CONGREGATION 1380    // "Congregation..." opens IDD_PT_CONGREGATION

// Congregation dialog (IDD_PT_CONGREGATION): a rule per prayer, the rounding, the Friday prayers.
#define IDC_IQAMAH_FIRST 1381    // fajr, dhuhr, asr, maghrib, isha: IDC_IQAMAH_FIRST + 0..4
#define IDC_IQAMAH_ROUND 1386
#define IDC_JUMUAH_TIMES 1387
#define IDC_MOSQUE_NAME 1388     // the mosque's lines on the printed timetable
#define IDC_MOSQUE_ADDRESS 1389
#define IDC_MOSQUE_NOTES 1390

// View page (IDD_PT_TEXT)
#define IDC_REPORT_TEXT 99
#define IDC_PRINT_TIMETABLE 1306
#define IDC_SAVE_TIMETABLE 1307
#define IDC_RAMADAN_TIMETABLE 1308   // "Ramadan timetable...": the coming Ramadan, printed

// Today page (IDD_PT_TODAY): today's dates and times, the next prayer, the reminders.
#define IDC_TODAY_GREGORIAN 1310
#define IDC_TODAY_HIJRI 1311
#define IDC_TODAY_PLACE 1312
#define IDC_TODAY_NEXT 1313
#define IDC_TODAY_TIME1 1314     // the six times: IDC_TODAY_TIME1 + slot (0 fajr .. 5 isha)
#define IDC_TODAY_MARK1 1320     // "next" beside the next one: IDC_TODAY_MARK1 + slot
#define IDC_REMIND1 1326         // remind at a time: IDC_REMIND1 + slot
#define IDC_REMIND_MINUTES 1332
#define IDC_REMIND_SOUND 1333
#define IDC_REMIND_CHOOSE 1334
#define IDC_REMIND_FILE 1335
#define IDC_REMIND_PLAY 1336
#define IDC_REMIND_CONGREGATION 1391   // remind at the congregation times too
#define IDC_KEEP_IN_TRAY 1337
#define IDC_TODAY_REMINDED 1338
#define IDC_TODAY_CONVENTION 1339   // the method and Asr school the times follow
#define IDC_TODAY_COMPASS 1360    // the compass rose: north up, the Qiblah's needle, the sun's mark
#define IDC_TODAY_QIBLAH 1361     // "Qiblah 119.0 deg E"
#define IDC_TODAY_MECCA 1362      // "Mecca 4,791 km"
#define IDC_TODAY_BEGINS 1363     // the column titles "Begins" and "Jama'ah", when congregation times are set
#define IDC_TODAY_JAMAAH 1364
#define IDC_TODAY_IQAMAH1 1365    // the congregation times: IDC_TODAY_IQAMAH1 + slot (0 fajr .. 5 isha)
#define IDC_TODAY_SHOW_FURTHER 1371   // "Show the further times"
#define IDC_TODAY_FURTHER1 1372   // the further times: IDC_TODAY_FURTHER1 + 0..6 (Imsak .. the sunset window)
#define IDC_TODAY_FURTHER_TITLE1 1420   // their titles: IDC_TODAY_FURTHER_TITLE1 + 0..6
#define IDC_REMIND_GROUP 1427     // "Reminders", or "Further times of the day" while those are shown
#define IDC_REMIND_ALSO 1428      // the labels of the reminders' boxes, hidden with them
#define IDC_REMIND_BEFORE 1429
#define IDC_REMIND_SOUND_LABEL 1430

// Author page (IDD_PT_AUTHOR)
#define IDC_SUITE_LIST 400
#define IDC_MANUAL_BUTTON 401
#define IDC_TIMES_PAGE_BUTTON 402

// Calendar page (IDD_PT_CALENDAR): month m is drawn in IDC_CALENDAR_GRID1 + m - 1 and
// titled in IDC_CALENDAR_TITLE1 + m - 1.
#define IDC_CALENDAR_GREGORIAN_YEAR 200
#define IDC_CALENDAR_HIJRI_YEAR 201
#define IDC_CALENDAR_GREGORIAN 202
#define IDC_CALENDAR_HIJRI 203
#define IDC_CALENDAR_TITLE1 220
#define IDC_CALENDAR_TITLE2 221
#define IDC_CALENDAR_TITLE3 222
#define IDC_CALENDAR_TITLE4 223
#define IDC_CALENDAR_TITLE5 224
#define IDC_CALENDAR_TITLE6 225
#define IDC_CALENDAR_TITLE7 226
#define IDC_CALENDAR_TITLE8 227
#define IDC_CALENDAR_TITLE9 228
#define IDC_CALENDAR_TITLE10 229
#define IDC_CALENDAR_TITLE11 230
#define IDC_CALENDAR_TITLE12 231
#define IDC_CALENDAR_GRID1 240
#define IDC_CALENDAR_GRID2 241
#define IDC_CALENDAR_GRID3 242
#define IDC_CALENDAR_GRID4 243
#define IDC_CALENDAR_GRID5 244
#define IDC_CALENDAR_GRID6 245
#define IDC_CALENDAR_GRID7 246
#define IDC_CALENDAR_GRID8 247
#define IDC_CALENDAR_GRID9 248
#define IDC_CALENDAR_GRID10 249
#define IDC_CALENDAR_GRID11 250
#define IDC_CALENDAR_GRID12 251
// The year shown and its choices, under the frame on the right.
#define IDC_CALENDAR_PREVIOUS_YEAR 1300
#define IDC_CALENDAR_YEAR 1301
#define IDC_CALENDAR_NEXT_YEAR 1302
#define IDC_CALENDAR_THIS_YEAR 1303
#define IDC_CALENDAR_OTHER_DAYS 1304
#define IDC_CALENDAR_HIJRI_ADJUST 1305

#endif
