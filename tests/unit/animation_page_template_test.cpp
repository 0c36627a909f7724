// links:
// The animation page's template: every control in template order with its identifier,
// text, class, place and the styles the page relies on; no identifier used twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadText(const char* path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::map<std::string, int> Defines()
{
    std::map<std::string, int> defines;
    std::string text = ReadText(DOVENAR_SOURCE_DIR "/dovenar/resources/page_animation_ids.h");
    std::regex define(R"(#define\s+(\w+)\s+(-?\d+))");
    for (std::sregex_iterator i(text.begin(), text.end(), define), end; i != end; ++i)
        defines[(*i)[1]] = std::atoi((*i)[2].str().c_str());
    return defines;
}

// The comma-separated fields of one control line, quotes kept, blanks trimmed.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            fields.emplace_back();
            continue;
        }
        fields.back().push_back(c);
    }
    for (std::string& f : fields) {
        f.erase(0, f.find_first_not_of(' '));
        f.erase(f.find_last_not_of(' ') + 1);
    }
    return fields;
}

struct Control {
    std::string kind, text, className, style;
    int id, x, y, width, height;
    std::string exStyle;
};

std::string Unquote(const std::string& s) { return s.size() >= 2 && s[0] == '"' ? s.substr(1, s.size() - 2) : s; }

std::vector<Control> TemplateControls(std::string* header)
{
    std::map<std::string, int> defines = Defines();
    std::string text = ReadText(DOVENAR_SOURCE_DIR "/dovenar/resources/page_animation.rc");
    size_t begin = text.find("IDD_PT_ANIMATION DIALOGEX");
    size_t body = text.find("\nBEGIN\n", begin);
    size_t end = text.find("\nEND", body);
    EXPECT_NE(begin, std::string::npos);
    *header = text.substr(begin, body - begin);
    std::istringstream lines(text.substr(body + 7, end - body - 7));
    std::vector<Control> controls;
    std::string line;
    while (std::getline(lines, line)) {
        size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) continue;
        size_t space = line.find(' ', at);
        Control c;
        c.kind = line.substr(at, space - at);
        std::vector<std::string> f = Fields(line.substr(space + 1));
        auto number = [&](const std::string& s) {
            if (defines.count(s)) return defines[s];
            EXPECT_TRUE(!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-')) << s;
            return std::atoi(s.c_str());
        };
        size_t k = 0;
        c.text = Unquote(f[k++]);
        c.id = number(f[k++]);
        if (c.kind == "CONTROL") {
            c.className = Unquote(f[k++]);
            c.style = f[k++];
        } else {
            c.className = "Static";
        }
        c.x = number(f[k++]);
        c.y = number(f[k++]);
        c.width = number(f[k++]);
        c.height = number(f[k++]);
        c.exStyle = k < f.size() ? f[k] : "";
        controls.push_back(c);
    }
    return controls;
}

bool HasStyles(const std::string& styles, const std::vector<const char*>& wanted)
{
    for (const char* w : wanted) {
        std::regex word(std::string("(^|[ |\\n])") + w + "($|[ |\\r\\n])");
        if (!std::regex_search(styles, word)) return false;
    }
    return true;
}

}  // namespace

TEST(AnimationPageTemplate, ControlsInTemplateOrder)
{
    struct Expected {
        int id;
        const char* text;
        const char* className;
        int x, y, width, height;
        std::vector<const char*> styles;
    } expected[] = {
        {301, "", "Static", 5, 27, 410, 74, {"SS_OWNERDRAW", "SS_SUNKEN"}},
        {-1, "MAN", "Static", 207, 17, 20, 8, {}},
        {-1, "WOMAN", "Static", 300, 17, 32, 8, {}},
        {-1, "Praying animation", "Static", 20, 17, 60, 9, {}},
        {304, "Re / Start", "Button", 8, 184, 80, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {305, "Pause", "Button", 109, 184, 80, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {307, "Apply delay time", "Button", 284, 184, 128, 14, {"BS_PUSHBUTTON", "BS_CENTER", "WS_TABSTOP"}},
        {306, "", "Edit", 247, 184, 34, 13, {"WS_BORDER", "WS_TABSTOP"}},
        {300, "", "ComboBox", 5, 3, 410, 118, {"CBS_DROPDOWNLIST", "WS_VSCROLL", "WS_TABSTOP"}},
        {302, "", "Edit", 5, 101, 410, 39,
         {"ES_MULTILINE", "ES_READONLY", "ES_AUTOHSCROLL", "ES_AUTOVSCROLL", "WS_BORDER", "WS_TABSTOP"}},
        {303, "", "Edit", 5, 140, 410, 42,
         {"ES_MULTILINE", "ES_READONLY", "ES_AUTOHSCROLL", "ES_AUTOVSCROLL", "WS_BORDER", "WS_TABSTOP"}},
    };
    std::string header;
    std::vector<Control> controls = TemplateControls(&header);
    EXPECT_NE(header.find("IDD_PT_ANIMATION DIALOGEX 0, 0, 420, 200"), std::string::npos);
    EXPECT_TRUE(HasStyles(header, {"WS_CHILD", "WS_VISIBLE"}));
    EXPECT_NE(header.find("FONT 8, \"MS Sans Serif\""), std::string::npos);
    ASSERT_EQ(controls.size(), sizeof expected / sizeof expected[0]);
    std::set<int> seen;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const Expected& e = expected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " (" + std::to_string(e.id) + ")");
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.className, e.className);
        EXPECT_EQ(c.x, e.x);
        EXPECT_EQ(c.y, e.y);
        EXPECT_EQ(c.width, e.width);
        EXPECT_EQ(c.height, e.height);
        EXPECT_TRUE(HasStyles(c.style, e.styles)) << c.style;
        EXPECT_EQ(c.style.find("CBS_SORT"), std::string::npos);
        if (c.id != -1) {
            EXPECT_TRUE(seen.insert(c.id).second) << "identifier used twice";
        }
    }
    EXPECT_EQ(controls[7].exStyle, "WS_EX_CLIENTEDGE");   // the delay edit's sunken edge
}
