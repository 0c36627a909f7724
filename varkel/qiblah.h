// The Qiblah: the direction of the Kaaba in Mecca from the place of CompanionSettings,
// along the great circle.
#pragma once

// Initial bearing from the place (`latitude`, `westLongitude` of CompanionSettings) to
// the Kaaba, radians in -pi..pi, measured from north, positive toward the east.
double QiblahDirection();
