// The 40 places of the sun ephemeris table (latitudes -55 to +60), read from the table
// itself, with the table's sunrise and sunset of every day of 2026.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct EphemerisDay {
    std::string place;
    double latitude, longitude, zone;
    int year, month, day;
    double sunrise, sunset;   // hours after local midnight, NaN where there is none
};

inline std::vector<EphemerisDay> ReadEphemerisTable()
{
    std::vector<EphemerisDay> days;
    FILE* file = std::fopen(DOVENAR_SOURCE_DIR "/tests/unit/data/sun-ephemeris-2026.tsv", "r");
    if (file == nullptr) return days;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        if (line[0] == '#') continue;
        char* fields[7];
        int n = 0;
        for (char* token = std::strtok(line, "\t\n"); token && n < 7; token = std::strtok(nullptr, "\t\n"))
            fields[n++] = token;
        if (n != 7) continue;
        EphemerisDay d;
        d.place = fields[0];
        d.latitude = std::atof(fields[1]);
        d.longitude = std::atof(fields[2]);
        d.zone = std::atof(fields[3]);
        std::sscanf(fields[4], "%d-%d-%d", &d.year, &d.month, &d.day);
        double rise = std::atof(fields[5]), set = std::atof(fields[6]);
        d.sunrise = rise < 0 ? std::nan("") : rise / 3600.0;
        d.sunset = set < 0 ? std::nan("") : set / 3600.0;
        days.push_back(d);
    }
    std::fclose(file);
    return days;
}
