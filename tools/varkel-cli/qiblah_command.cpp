// varkel-cli qiblah: the bearing of the Kaaba from a place, degrees east of north
// (negative toward the west), printf "%.17g".
#include "common/cli_args.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/degrees_minutes.h"
#include "varkel/qiblah.h"

#include <cstdio>

static const char* const kCommand = "qiblah";
static const double kLatitudeLimit = 90.0;    // degrees
static const double kLongitudeLimit = 180.0;  // degrees

int RunQiblahCommand(int argc, char** argv)
{
    CliOption options[] = {{"--lat", false, nullptr}, {"--lon", false, nullptr}};
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kVarkelCliName, kCommand)) return kUsageError;

    double latitude, longitude;
    if (!RequireNumberOption(options, count, "--lat", kLatitudeLimit, kVarkelCliName, kCommand, &latitude) ||
        !RequireNumberOption(options, count, "--lon", kLongitudeLimit, kVarkelCliName, kCommand, &longitude))
        return kUsageError;

    double bearing = QiblahDirection(DegreesToRadians(latitude), DegreesToRadians(-longitude));
    std::printf("%.17g\n", RadiansToDegrees(bearing));
    return 0;
}
