// Numeric identifiers of the main program's resources. Templates, icons and raw data
// are named by strings ("IDD_PT", "IDI_APPICON", ...), not by numbers.
#ifndef DOVENAR_RESOURCES_RESOURCE_H
#define DOVENAR_RESOURCES_RESOURCE_H

// Main window (IDD_PT)
#define IDC_TAB 80

// String table
#define IDS_PRODUCT_NAME 44581

#endif
