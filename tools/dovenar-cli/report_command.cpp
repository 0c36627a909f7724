#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

int RunReportCommand(int, char**)
{
    return UsageError(kDovenarCliName, "report", "not built yet");
}
