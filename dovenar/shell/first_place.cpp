#include "dovenar/shell/first_place.h"

#include "common/time_zone.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include "common/messages.h"

#include <cstring>

const char kChooseYourPlacePrompt[] =
    N_("Welcome! Where do you pray? A town of your computer's time zone is proposed: check "
       "it, or choose or type yours, then click Create Praying Times. Reminders start then.");

bool IsBuiltInPlace(const Location& location)
{
    return location.latitude == kDefaultLatitude && location.longitude == kDefaultLongitude &&
           std::strcmp(location.townName, kDefaultTownName) == 0;
}

bool PlaceIsChosen(const Location& location, const SettingsBlock& block)
{
    return !IsBuiltInPlace(location) || block.placeConfirmed;
}

void ConfirmPlace(const Location& location, SettingsBlock* block)
{
    block->placeConfirmed = IsBuiltInPlace(location);
}

// The zones' centres by zone number, and by name for the few old names zone.tab lists;
// numbers and offsets, not pointers: 8 bytes a zone and no relocations.
struct CentrePlace {
    std::int32_t latitude;    // ten-thousandths of a degree north, or kNoCentre
    std::int32_t longitude;   // ten-thousandths of a degree east, or kNoCentre
};
struct OldNameCentre {
    std::uint16_t name;       // offset into kOldNameCentreTexts
    CentrePlace place;
};
static const std::int32_t kNoCentre = INT32_MIN;   // a zone that zone.tab lacks
#include "common/zone_centres.inc"

static const double kCentreUnitsPerDegree = 10000.0;

static bool TakeCentre(const CentrePlace& place, double* latitude, double* longitude)
{
    if (place.latitude == kNoCentre) return false;
    *latitude = place.latitude / kCentreUnitsPerDegree;
    *longitude = place.longitude / kCentreUnitsPerDegree;
    return true;
}

bool ZoneCentre(const char* zoneName, double* latitude, double* longitude)
{
    for (const OldNameCentre& row : kOldNameCentres)
        if (std::strcmp(kOldNameCentreTexts + row.name, zoneName) == 0) return TakeCentre(row.place, latitude, longitude);
    int zone = FindZone(zoneName);
    // An old name that leads to a zone is not that zone's own name: it has no centre.
    if (zone < 0 || zone >= (int)(sizeof kZoneCentres / sizeof kZoneCentres[0]) ||
        std::strcmp(ZoneName(zone), zoneName) != 0)
        return false;
    return TakeCentre(kZoneCentres[zone], latitude, longitude);
}

static const double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// The angle between two places seen from the Earth's centre, in radians (haversine).
static double CentralAngle(double latitude1, double longitude1, double latitude2, double longitude2)
{
    double p1 = latitude1 * kRadiansPerDegree, p2 = latitude2 * kRadiansPerDegree;
    double dp = p2 - p1, dl = (longitude2 - longitude1) * kRadiansPerDegree;
    double h = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * std::asin(std::sqrt(h < 1.0 ? h : 1.0));
}

struct NearestSearch {
    int zone;
    double latitude, longitude;
    bool found;
    double angle;
    TownEntry best;
};

static bool VisitTown(const TownEntry& entry, void* context)
{
    NearestSearch* search = static_cast<NearestSearch*>(context);
    if (entry.zone[0] == '\0' || FindZone(entry.zone) != search->zone) return true;
    double angle = CentralAngle(search->latitude, search->longitude, entry.latitude, entry.longitude);
    if (!search->found || angle < search->angle) {
        search->found = true;
        search->angle = angle;
        search->best = entry;
    }
    return true;
}

bool NearestTownOfZone(const char* townListPath, const char* zoneName, TownEntry* town)
{
    static NearestSearch search;   // a TownEntry is large: not on the stack
    std::memset(&search, 0, sizeof search);
    search.zone = FindZone(zoneName);
    if (search.zone < 0 || !ZoneCentre(ZoneName(search.zone), &search.latitude, &search.longitude)) return false;
    if (!ReadTownList(townListPath, VisitTown, &search) || !search.found) return false;
    *town = search.best;
    return true;
}
