// Reading dialog templates out of the resource scripts, for the tests that check every
// control's identifier, kind, caption, place and styles against what the pages expect.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The text of a file of the source tree, "" when it cannot be read.
inline std::string ReadSourceText(const std::string& relativePath)
{
    std::ifstream file(std::string(DOVENAR_SOURCE_DIR "/") + relativePath);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The numeric #defines of a header: NAME -> value ("(5)" reads as 5).
inline std::map<std::string, int> ReadDefines(const std::string& relativePath)
{
    std::map<std::string, int> defines;
    std::string text = ReadSourceText(relativePath);
    std::regex define(R"(#define\s+(\w+)\s+\(?(-?\d+)\)?)");
    for (std::sregex_iterator i(text.begin(), text.end(), define), end; i != end; ++i)
        defines[(*i)[1]] = std::atoi((*i)[2].str().c_str());
    return defines;
}

// The comma-separated fields of one statement, quotes kept, blanks trimmed.
inline std::vector<std::string> RcFields(const std::string& statement)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : statement) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            fields.emplace_back();
            continue;
        }
        fields.back().push_back(c);
    }
    for (std::string& f : fields) {
        f.erase(0, f.find_first_not_of(" \t"));
        f.erase(f.find_last_not_of(" \t") + 1);
    }
    return fields;
}

inline std::string RcUnquote(const std::string& s)
{
    return s.size() >= 2 && s[0] == '"' ? s.substr(1, s.size() - 2) : s;
}

// Whether a style expression ("A | B | C") names `word`.
inline bool HasWord(const std::string& styles, const std::string& word)
{
    return std::regex_search(styles, std::regex("(^|[ |\\n])" + word + "($|[ |\\r\\n])"));
}

struct RcControl {
    std::string kind;        // the statement: LTEXT, EDITTEXT, CONTROL, ...
    std::string text;        // caption ("" for edit, combo and list boxes)
    std::string className;   // the window class, also for the short statements
    std::string style;       // the style words written in the template
    std::string exStyle;     // the extended style words, "" when none are written
    int id, x, y, width, height;
};

struct RcTemplate {
    std::string header;      // from the name to BEGIN
    std::vector<RcControl> controls;
};

// The window class behind a short control statement.
inline std::string RcClassOfKind(const std::string& kind)
{
    if (kind == "EDITTEXT") return "Edit";
    if (kind == "COMBOBOX") return "ComboBox";
    if (kind == "LISTBOX") return "ListBox";
    if (kind == "LTEXT" || kind == "RTEXT" || kind == "CTEXT" || kind == "ICON") return "Static";
    return "Button";   // PUSHBUTTON, DEFPUSHBUTTON, GROUPBOX, CHECKBOX, RADIOBUTTON, ...
}

// Reads the template `name` of a resource script; identifiers are resolved through the
// header `definesPath`. A statement that ends in ',' goes on in the next line; comment
// lines are passed over.
inline RcTemplate ReadRcTemplate(const std::string& rcPath, const std::string& name,
                                 const std::string& definesPath)
{
    std::map<std::string, int> defines = ReadDefines(definesPath);
    defines["IDOK"] = 1;       // the dialog button identifiers of windows.h
    defines["IDCANCEL"] = 2;
    std::string text = ReadSourceText(rcPath);
    RcTemplate t;
    size_t begin = text.find(name + " DIALOGEX");
    EXPECT_NE(begin, std::string::npos) << name;
    if (begin == std::string::npos) return t;
    size_t body = text.find("\nBEGIN", begin);
    size_t end = text.find("\nEND", body);
    t.header = text.substr(begin, body - begin);

    std::vector<std::string> statements;
    std::istringstream lines(text.substr(body + 6, end - body - 6));
    std::string line;
    bool goesOn = false;
    while (std::getline(lines, line)) {
        size_t at = line.find_first_not_of(" \t\r");
        if (at == std::string::npos || line.compare(at, 2, "//") == 0) continue;
        line = line.substr(at);
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (goesOn) statements.back() += " " + line;
        else statements.push_back(line);
        goesOn = !line.empty() && line.back() == ',';
    }

    auto number = [&](const std::string& s) {
        if (defines.count(s)) return defines[s];
        EXPECT_TRUE(!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-')) << s;
        return std::atoi(s.c_str());
    };
    for (const std::string& statement : statements) {
        size_t space = statement.find_first_of(" \t");
        RcControl c;
        c.kind = statement.substr(0, space);
        std::vector<std::string> f = RcFields(statement.substr(space + 1));
        bool captioned = c.kind != "EDITTEXT" && c.kind != "COMBOBOX" && c.kind != "LISTBOX";
        size_t k = 0;
        c.text = captioned ? RcUnquote(f[k++]) : "";
        c.id = number(f[k++]);
        if (c.kind == "CONTROL") {
            c.className = RcUnquote(f[k++]);
            c.style = f[k++];
        } else {
            c.className = RcClassOfKind(c.kind);
        }
        c.x = number(f[k++]);
        c.y = number(f[k++]);
        c.width = number(f[k++]);
        c.height = number(f[k++]);
        if (c.kind != "CONTROL" && k < f.size()) c.style = f[k++];
        if (k < f.size()) c.exStyle = f[k];
        t.controls.push_back(c);
    }
    return t;
}
