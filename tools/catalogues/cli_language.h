// --lang CODE and --western-digits of the command-line tools: the language of the human
// outputs (help, today, next, the HTML timetable). The machine outputs (report, day, CSV,
// JSON, iCalendar) never change with them.
#pragma once

// Takes "--lang CODE" and "--western-digits" out of the words (wherever they stand) and
// switches to that language; without --lang the language is English. An unknown code
// prints "TOOL: unknown language 'CODE' (one of: en ar ...)" on stderr and returns false.
bool TakeLanguageOptions(int* argc, char** argv, const char* tool);
