// links: varkel_cli_commands
// varkel-cli run in-process on any command line: every command ends with one of its
// exit statuses and never crashes, hangs or overflows, whatever its words.
// fuzz-options: -max_len=512
#include "fuzz/cli_argv.h"

CLI_FUZZ_TARGET("varkel-cli", VarkelCliMain)
