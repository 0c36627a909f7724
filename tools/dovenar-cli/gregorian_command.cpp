#include "tools/common/cli_args.h"
#include "tools/dovenar-cli/commands.h"

int RunGregorianCommand(int, char**)
{
    return UsageError(kDovenarCliName, "gregorian", "not built yet");
}
