#include "tools/common/cli_args.h"
#include "tools/varkel-cli/commands.h"

int RunTableCommand(int, char**)
{
    return UsageError(kVarkelCliName, "table", "not built yet");
}
