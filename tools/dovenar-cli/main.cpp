// dovenar-cli: the main program's engine, report and prayer steps on the command line.
#include "common/cli_main.h"
#include "common/messages.h"
#include "common/cli_args.h"
#include "tools/catalogues/cli_language.h"
#include "tools/cli-batch/cli_batch.h"
#include "tools/dovenar-cli/commands.h"

const char* const kDovenarCliName = "dovenar-cli";
static const char* const kVersion = "1.10";

static const CliCommand kCommands[] = {
    {"day", RunDayCommand,
     "day {--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} [--date YYYY-MM-DD]\n"
     "            [--format text|json] [--extra [FURTHER]] [CONGREGATION] [CONVENTION]"},
    {"hijri", RunHijriCommand, "hijri [YYYY-MM-DD] [--format numbers|iso|label] [--hijri-adjust N]"},
    {"gregorian", RunGregorianCommand, "gregorian HY HM HD [--format numbers|iso|label] [--hijri-adjust N]"},
    {"report", RunReportCommand,
     "report [{--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} --year Y --month M] [--out FILE]\n"
     "            [--format text|csv|json|ics|html] [--hijri-adjust N] [CONVENTION]"},
    {"steps", RunStepsCommand, "steps ROW [--text]"},
    {"timetable", RunTimetableCommand,
     "timetable {--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} --year Y [--month M] [--title TEXT]\n"
     "            [--format html|csv|json|ics] [--hijri-adjust N] [--out FILE] [CONVENTION]\n"
     "            [--extra [FURTHER]] [CONGREGATION] [MOSQUE]\n"
     "  dovenar-cli timetable {--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} --ramadan YEAR\n"
     "            [--gregorian-year] [--format html|csv|json|ics] [--hijri-adjust N] [--title TEXT] [--out FILE]\n"
     "            [--imsak MINUTES] [CONGREGATION] [CONVENTION] [MOSQUE]"},
    {"today", RunTodayCommand,
     "today [{--lat DEG --lon DEG | --town NAME} [--tz H | --zone ZONE]] [--at YYYY-MM-DDTHH:MM]\n"
     "            [--hijri-adjust N] [CONVENTION]"},
    {"next", RunNextCommand,
     "next [{--lat DEG --lon DEG | --town NAME} [--tz H | --zone ZONE]] [--at YYYY-MM-DDTHH:MM] [CONVENTION]"},
    {"chart", RunChartCommand,
     "chart {--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} --year Y [--title TEXT] [--out FILE.svg]\n"
     "            [CONVENTION]"},
    {"zone", RunZoneCommand, "zone ZONE --date YYYY-MM-DD"},
    {"zones", RunZonesCommand, "zones"},
    {"fit", RunFitCommand, "fit {--lat DEG --lon DEG | --town NAME} {--tz H | --zone ZONE} --times FILE.csv"},
    {"qiblah", RunQiblahCommand, "qiblah {--lat DEG --lon DEG | --town NAME}"},
};

static const char* const kConventions =
    N_("Latitude north positive, longitude east positive, time zone in hours east of Greenwich\n"
    "(5, 5.5, 5:30, +05:30, -3:30) or a zone of the tz database (Asia/Kolkata).");

int main(int argc, char** argv)
{
    if (!TakeLanguageOptions(&argc, argv, kDovenarCliName)) return kUsageError;
    return RunCliToolOrBatch(MakeCliTool(kDovenarCliName, kVersion, kCommands, kConventions, kHelpNotes, CommandHelp), argc,
                      argv);
}
