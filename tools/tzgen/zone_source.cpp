/*
 * Reads tzdata.zi line by line, gathering rule lines by rule name and zone lines by zone, then
 * builds the zones, fingerprints and links from what it gathered. Rules are joined to zones only
 * after the whole file is read, so their order in the file does not matter. The maps deliver zones
 * and links sorted by name, and *source is written only on success.
 */
#include "tools/tzgen/zone_source.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

static const char kNotAPlace[] = "Factory";

static std::vector<std::string> Fields(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    std::string field;
    while (in >> field) fields.push_back(field);
    return fields;
}

// FNV-1a, 64 bits.
static std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    // Taken as unsigned so that a byte above 127 is not sign-extended into the high bits of the
    // hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The rules column names a rule set, or is "-" or a fixed saving such as "1:00".
static bool NamesRules(const std::string& field)
{
    // A leading minus also rules out negative savings such as "-1:00".
    return !field.empty() && field != "-" && !(field[0] >= '0' && field[0] <= '9') && field[0] != '-';
}

bool ReadTzdataSource(const std::string& zoneinfoDir, TzdataSource* source, std::string* error)
{
    std::string path = zoneinfoDir + "/tzdata.zi";
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    TzdataSource result;
    std::map<std::string, std::string> rules;                // rule name -> its lines
    std::map<std::string, std::string> zoneLines;            // zone name -> its lines
    std::map<std::string, std::vector<std::string>> zoneRules;
    std::map<std::string, std::string> links;
    std::string line, current;
    while (std::getline(in, line)) {
        // Must come before comment lines are skipped. The prefix is ten characters long, so "#
        // version 2025b" gives "2025b".
        if (line.rfind("# version ", 0) == 0) result.version = line.substr(10);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = Fields(line);
        if (f.empty()) continue;
        if (f[0] == "R" && f.size() > 1) {
            rules[f[1]] += line + "\n";
            // Ends the zone, so that a later line of another form is not taken for its
            // continuation.
            current.clear();
        } else if (f[0] == "L" && f.size() > 2) {
            // The line gives the target first and the link's name second; a repeated name keeps
            // its last target.
            links[f[2]] = f[1];
            current.clear();
        } else if (f[0] == "Z" && f.size() > 3) {
            current = f[1];
            zoneLines[current] += line + "\n";
            // The rules column is the fourth field here but the second on a continuation line,
            // which lacks the "Z" and the name.
            if (NamesRules(f[3])) zoneRules[current].push_back(f[3]);
        } else if (!current.empty()) {
            // A continuation line: offset, rules, format, until.
            zoneLines[current] += line + "\n";
            if (f.size() > 1 && NamesRules(f[1])) zoneRules[current].push_back(f[1]);
        }
    }
    if (result.version.empty() || zoneLines.empty()) {
        *error = path + " holds no version line or no zones";
        return false;
    }
    for (const auto& z : zoneLines) {
        if (z.first == kNotAPlace) continue;
        std::string text = z.second;
        std::vector<std::string> names = zoneRules[z.first];
        // Sorted and made unique, so each rule set is hashed once, in an order that does not
        // depend on which zone line names it first.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& r : names) text += rules[r];
        result.zones.push_back(z.first);
        result.fingerprints.push_back(Fingerprint(text));
    }
    for (const auto& l : links) {
        // A link to a link is followed to its zone.
        std::string target = l.second;
        // The limit of eight hops ends links that run in a circle; a target that is still no zone
        // is dropped below.
        for (int hop = 0; hop < 8 && !zoneLines.count(target) && links.count(target); ++hop) target = links[target];
        if (!zoneLines.count(target) || target == kNotAPlace) continue;
        result.links.push_back(std::make_pair(l.first, target));
    }
    *source = result;
    return true;
}
