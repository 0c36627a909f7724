// links: varkel_cli_commands
// varkel-cli run in-process on any command line: every command ends with one of its
// exit statuses and never crashes, hangs or overflows, whatever its words.
// fuzz-options: -max_len=512
#include "fuzz/cli_argv.h"

int VarkelCliMain(int argc, char** argv);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietenTool();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzCommandLine line;
    MakeCommandLine(data, size, "varkel-cli", &line);
    int status = VarkelCliMain((int)line.words.size(), line.argv.data());
    FUZZ_CHECK(status >= 0 && status <= 2);
    return 0;
}
