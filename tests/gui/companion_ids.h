// The companion tool's control identifiers, for the drivers that work both programs.
// Its resource.h and the main program's use some names for different controls
// (IDC_TIME_ZONE, IDC_TOWN_NAME), so a driver includes the main program's and takes the
// companion's from here; the values come from varkel/resources/resource.h.
#ifndef DOVENAR_TESTS_GUI_COMPANION_IDS_H
#define DOVENAR_TESTS_GUI_COMPANION_IDS_H

extern const int kCompanionCreateTimesButton;   // IDC_CREATE_TIMES_BUTTON: opens the input dialog
extern const int kCompanionCreateTimes;         // IDC_CREATE_TIMES: the dialog's "Create Times"

#endif
