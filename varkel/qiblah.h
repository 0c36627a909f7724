// The Qiblah: the direction of the Kaaba in Mecca from a place, along the great circle.
#pragma once

// Initial bearing from the place (latitude, north positive, and longitude, positive WEST
// of Greenwich, both radians) to the Kaaba, radians in -pi..pi, measured from north,
// positive toward the east.
double QiblahDirection(double latitude, double westLongitude);
