#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

int RunStepsCommand(int, char**)
{
    return UsageError(kDovenarCliName, "steps", "not built yet");
}
