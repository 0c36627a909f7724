// dovenar-cli qiblah: the direction of the Kaaba from a place in degrees east of north
// (negative toward the west) on the first line, the great-circle distance in kilometres
// on the second. The place is --lat and --lon, or --town.
#include "common/cli_args.h"
#include "engine/qiblah.h"
#include "tools/dovenar-cli/commands.h"
#include "tools/towns/town_option.h"

#include <cstdio>

static const char* const kCommand = "qiblah";

int RunQiblahCommand(int argc, char** argv)
{
    CliOption options[] = {{"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--town", false, nullptr}};
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kDovenarCliName, kCommand)) return kUsageError;

    double latitude, longitude;
    ShippedTown town;
    if (!RequirePlaceOptions(options, count, kDovenarCliName, kCommand, &latitude, &longitude, &town))
        return kUsageError;

    QiblahOfPlace qiblah;
    ComputeQiblah(latitude, longitude, &qiblah);
    std::printf("%.6f\n%.3f\n", qiblah.bearingDegrees, qiblah.distanceKm);
    return 0;
}
