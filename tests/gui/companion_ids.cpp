#include "tests/gui/companion_ids.h"

#include "varkel/resources/resource.h"

const int kCompanionCreateTimesButton = IDC_CREATE_TIMES_BUTTON;
const int kCompanionCreateTimes = IDC_CREATE_TIMES;
