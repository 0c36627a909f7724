// The today page's congregation column, without the window system: each prayer's
// congregation time as "HH:MM" beside its time, and on Fridays the Friday prayer beside
// Dhuhr.
#pragma once

#include "dovenar/report/iqamah.h"
#include "dovenar/shell/today_view.h"

// Fills texts->iqamah and texts->hasIqamah for today (`day`) on its clock: "" where a
// prayer has no rule, "--:--" where a fixed time fell before the time began; on a Friday
// with Friday prayers, Dhuhr's is the first of them, "13:15+" when there are more.
void BuildTodayIqamahTexts(const DayTimes& day, const TimesClock& clock, const IqamahRules& rules, TodayTexts* texts);
