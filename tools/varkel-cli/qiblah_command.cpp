#include "tools/common/cli_args.h"
#include "tools/varkel-cli/commands.h"

int RunQiblahCommand(int, char**)
{
    return UsageError(kVarkelCliName, "qiblah", "not built yet");
}
