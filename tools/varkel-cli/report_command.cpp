#include "tools/common/cli_args.h"
#include "tools/varkel-cli/commands.h"

int RunCompanionReportCommand(int, char**)
{
    return UsageError(kVarkelCliName, "report", "not built yet");
}
