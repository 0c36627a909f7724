#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

int RunHijriCommand(int, char**)
{
    return UsageError(kDovenarCliName, "hijri", "not built yet");
}
