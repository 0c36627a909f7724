#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

int RunDayCommand(int, char**)
{
    return UsageError(kDovenarCliName, "day", "not built yet");
}
