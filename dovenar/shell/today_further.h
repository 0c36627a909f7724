// The today page's further times, without the window system: Imsak, midnight, the last
// third of the night, Ishraq, and the three windows without voluntary prayer as
// "start–end", each "HH:MM" on the clock in force at its moment (the page titles them).
#pragma once

#include "dovenar/shell/today_view.h"

// Fills texts->further and texts->hasFurther for today (`today`, with `tomorrow` for the
// night) by the convention's own further rules; a time that does not exist is "--:--".
void BuildTodayFurtherTexts(double latitude, double longitude, const TimesClock& clock,
                            const ConventionChoice& convention, const DayTimes& today, const DayTimes& tomorrow,
                            TodayTexts* texts);
