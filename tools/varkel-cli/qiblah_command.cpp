// varkel-cli qiblah: the bearing of the Kaaba from a place, degrees east of north
// (negative toward the west), printf "%.17g".
#include "common/cli_args.h"
#include "tools/towns/town_option.h"
#include "tools/varkel-cli/commands.h"
#include "varkel/degrees_minutes.h"
#include "varkel/qiblah.h"

#include <cstdio>

static const char* const kCommand = "qiblah";

int RunQiblahCommand(int argc, char** argv)
{
    CliOption options[] = {{"--lat", false, nullptr}, {"--lon", false, nullptr}, {"--town", false, nullptr}};
    const int count = sizeof options / sizeof options[0];
    if (!CollectOptions(argc, argv, 1, options, count, kVarkelCliName, kCommand)) return kUsageError;

    double latitude, longitude;
    ShippedTown town;
    if (!RequirePlaceOptions(options, count, kVarkelCliName, kCommand, &latitude, &longitude, &town))
        return kUsageError;

    double bearing = QiblahDirection(DegreesToRadians(latitude), DegreesToRadians(-longitude));
    std::printf("%.17g\n", RadiansToDegrees(bearing));
    return 0;
}
