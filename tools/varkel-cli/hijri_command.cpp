#include "tools/common/cli_args.h"
#include "tools/varkel-cli/commands.h"

int RunCompanionHijriCommand(int, char**)
{
    return UsageError(kVarkelCliName, "hijri", "not built yet");
}
