// varkel-cli: the companion tool's engine, Hijri calendar and report on the command line.
#include "common/cli_main.h"
#include "common/messages.h"
#include "common/cli_args.h"
#include "tools/catalogues/cli_language.h"
#include "tools/cli-batch/cli_batch.h"
#include "tools/varkel-cli/commands.h"

const char* const kVarkelCliName = "varkel-cli";
static const char* const kVersion = "1.10";

static const CliCommand kCommands[] = {
    {"table", RunTableCommand,
     "table {--lat DEG --lon DEG | --town NAME} --tz H --year Y --first N --end N [--no-dst | --zone ZONE]"},
    {"qiblah", RunQiblahCommand, "qiblah {--lat DEG --lon DEG | --town NAME}"},
    {"hijri", RunCompanionHijriCommand, "hijri [YYYY-MM-DD]"},
    {"report", RunCompanionReportCommand,
     "report --town NAME [--lat D:MM{N|S} --lon D:MM{E|W}] --tz H --date YYYY-MM-DD [--no-dst | --zone ZONE]\n"
     "         [--out FILE]"},
};

static const char* const kConventions =
    N_("Latitude north positive, longitude east positive, time zone in hours east of Greenwich.");

int main(int argc, char** argv)
{
    if (!TakeLanguageOptions(&argc, argv, kVarkelCliName)) return kUsageError;
    return RunCliToolOrBatch(MakeCliTool(kVarkelCliName, kVersion, kCommands, kConventions, kHelpNotes, CommandHelp), argc,
                      argv);
}
