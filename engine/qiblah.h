// The Qiblah of the main program: the direction of the Kaaba in Mecca from a place, along
// the great circle, and how far away it is. The companion tool computes its own; both take
// the Kaaba at the same point, so both give the same direction for the same place.
// Nothing keeps state or allocates.
#pragma once

struct QiblahOfPlace {
    double bearingDegrees;   // initial bearing, degrees from north, positive toward the east (-180..180)
    double distanceKm;       // great-circle distance on a sphere of the Earth's mean radius
};

// latitude north positive, longitude east positive, both degrees. At the Kaaba itself the
// bearing is 0 and the distance 0.
void ComputeQiblah(double latitudeDegrees, double longitudeDegrees, QiblahOfPlace* qiblah);
