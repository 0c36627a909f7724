// links: dovenar_animation
// The recitation texts and the article of the praying animation, read from the resource
// script and the article file as a resource compiler sees them, and the program's packed
// copy of them.
#include "dovenar/animation/lesson_pace.h"
#include "dovenar/animation/lesson_texts.h"
#include "dovenar/animation/panel_text.h"
#include "dovenar/animation/prayer_list.h"
#include "dovenar/animation/prayer_steps.h"
#include "common/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

const char* const kTextsScript = DOVENAR_SOURCE_DIR "/dovenar/resources/animation_texts.rc";
const char* const kArticle = DOVENAR_SOURCE_DIR "/dovenar/resources/ambrel.txt";

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One quoted literal of a resource script, escapes decoded ("" is a quote).
bool TakeLiteral(const std::string& line, size_t* at, std::string* out)
{
    size_t i = line.find('"', *at);
    if (i == std::string::npos) return false;
    for (++i; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                out->push_back('"');
                ++i;
                continue;
            }
            *at = i + 1;
            return true;
        }
        if (c == '\\' && i + 1 < line.size()) {
            char e = line[++i];
            out->push_back(e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e);
            continue;
        }
        out->push_back(c);
    }
    return false;
}

// The STRINGTABLE of the script: "  ID "text"" followed by continuation literals, which
// the resource compiler joins.
std::map<int, std::string> ReadStringTable(const std::string& script)
{
    std::map<int, std::string> table;
    std::istringstream lines(script);
    std::string line;
    bool inside = false;
    int current = -1;
    while (std::getline(lines, line)) {
        if (line.rfind("BEGIN", 0) == 0) { inside = true; continue; }
        if (line.rfind("END", 0) == 0) { inside = false; continue; }
        if (!inside) continue;
        size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) continue;
        if (line[at] != '"') {
            current = std::atoi(line.c_str() + at);
            table[current];
        }
        std::string& text = table[current];
        while (TakeLiteral(line, &at, &text)) {}
    }
    return table;
}

int LookupTable(int id, char* buffer, int size, void* context)
{
    const std::map<int, std::string>& table = *static_cast<const std::map<int, std::string>*>(context);
    auto found = table.find(id);
    if (found == table.end()) return 0;
    int length = static_cast<int>(found->second.size());
    if (length > size - 1) length = size - 1;
    std::memcpy(buffer, found->second.data(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

int LineCount(const std::string& text)
{
    int count = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++count;
    return count;
}

// Printable ASCII, lines joined by CR LF only.
bool IsPlainText(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') { ++i; continue; }
        if (c < 32 || c > 126) return false;
    }
    return true;
}

// The (first text, count) of every step of every prayer.
std::set<std::pair<int, int>> TextsOfEveryStep()
{
    std::set<std::pair<int, int>> shown;
    for (int row = 0; row < kPrayerRowCount; ++row) {
        AnimationState state = {};
        BeginPrayer(&state, row);
        for (int step = 0; step < 1000 && state.phase != kPhaseFinished; ++step) {
            AdvanceAnimation(&state);
            shown.insert({state.firstText, state.textCount});
        }
    }
    return shown;
}

}  // namespace

TEST(AnimationTexts, EveryTextInBothPanelsWithItsLines)
{
    std::map<int, std::string> table = ReadStringTable(ReadFile(kTextsScript));
    // Lines of each text, transliteration and meaning.
    const std::pair<int, int> kLines[19] = {
        {3, 1}, {2, 2}, {3, 3}, {1, 1}, {1, 2}, {1, 2}, {6, 6}, {1, 1}, {1, 1}, {1, 1},
        {5, 3}, {44, 46}, {5, 2}, {1, 1}, {1, 1}, {8, 7}, {8, 8}, {6, 6}, {5, 5},
    };
    for (int k = 0; k < 19; ++k) {
        for (int panel = 0; panel < 2; ++panel) {
            int id = 1000 + k + panel * 1000;
            SCOPED_TRACE("text " + std::to_string(id));
            ASSERT_EQ(table.count(id), 1u);
            const std::string& text = table[id];
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(IsPlainText(text));
            EXPECT_LT(text.size(), static_cast<size_t>(kPanelTextLimit));
            EXPECT_NE(text.substr(text.size() >= 2 ? text.size() - 2 : 0), "\r\n");   // the page adds it
            EXPECT_EQ(LineCount(text), panel == 0 ? kLines[k].first : kLines[k].second);
        }
    }
    EXPECT_EQ(table.size(), 38u);
    EXPECT_EQ(table[1007], "Allahu Akbar");
    EXPECT_EQ(table[2007], "Allah is the greatest");
    // Transliterated above, English below, for every text; one spelling of the takbir.
    for (int id = 1000; id <= 1018; ++id) {
        EXPECT_NE(table[id], table[id + 1000]) << id;
        EXPECT_EQ(table[id].find("Allah u Akbar"), std::string::npos) << id;
        EXPECT_EQ(table[id + 1000].find("Allah u Akbar"), std::string::npos) << id + 1000;
    }
    EXPECT_EQ(table[1017].find("Nawaytu"), 0u);              // the intention in Arabic
    EXPECT_EQ(table[2017].find("I intend to pray"), 0u);
    EXPECT_EQ(table[1006].find("Subhanallah"), 0u);          // the glorifications
    EXPECT_EQ(table[2006].find("Glory be to Allah"), 0u);
    EXPECT_EQ(table[2005].find("O Allah, You are Peace"), 0u);   // the meaning of antas-salam
    // The witr's qunut in its Hanafi wording, from its first words to its last.
    EXPECT_EQ(table[1018].find("Allahumma inna nasta'inuka wa nastaghfiruka"), 0u);
    EXPECT_NE(table[1018].find("inna 'adhabaka bil-kuffari mulhiq."), std::string::npos);
    EXPECT_EQ(table[2018].find("O Allah, we ask You for help"), 0u);
}

// Whatever texts a prayer shows fit the panels whole: no text of any step is dropped.
TEST(AnimationTexts, EveryStepOfEveryPrayerFitsBothPanels)
{
    std::map<int, std::string> table = ReadStringTable(ReadFile(kTextsScript));
    std::set<std::pair<int, int>> shown = TextsOfEveryStep();
    char panel[kPanelTextLimit + 1];
    for (const auto& texts : shown) {
        for (int offset : {0, kMeaningOffset}) {
            std::string expected;
            for (int id = texts.first; id < texts.first + texts.second && id <= 1018; ++id)
                expected += table[id + offset] + "\r\n";
            BuildPanelText(texts.first, texts.second, offset, LookupTable, &table, panel);
            EXPECT_EQ(panel, expected) << texts.first << " x " << texts.second << " offset " << offset;
        }
    }
    // The final sitting's three texts; the call to stand only inside the calls before an
    // obligatory prayer.
    EXPECT_EQ(shown.count({1012, 3}), 1u);
    for (const auto& texts : shown) {
        EXPECT_LE(texts.first + texts.second - 1, 1018) << texts.first << " x " << texts.second;
        EXPECT_NE(texts.first, 1016);
    }
}

// Each language of po/LINGUAS gives every recitation's meaning in its own words, and
// every step's meanings fit the lower panel whole in it: a translation takes more bytes of
// UTF-8 than the English (Bengali's letters three each), and a panel's text that does not
// fit is left out, not cut.
TEST(AnimationTexts, EveryLanguagesMeaningsFitTheLowerPanel)
{
    std::map<int, std::string> english = ReadStringTable(ReadFile(kTextsScript));
    std::set<std::pair<int, int>> shown = TextsOfEveryStep();
    std::istringstream languages(ReadFile(DOVENAR_SOURCE_DIR "/po/LINGUAS"));
    std::string code;
    int languageCount = 0;
    static char panel[kPanelTextLimit + 1];
    while (std::getline(languages, code)) {
        if (code.empty() || code[0] == '#') continue;
        SCOPED_TRACE(code);
        std::string catalogue = ReadFile((std::string(DOVENAR_BINARY_DIR) + "/lang/" + code + ".mo").c_str());
        ASSERT_FALSE(catalogue.empty());
        ++languageCount;
        std::map<int, std::string> table;
        for (int id = 2000; id <= 2018; ++id) {
            const char* meaning = FindInCatalogue(catalogue.data(), catalogue.size(), english[id].c_str());
            ASSERT_NE(meaning, nullptr) << id;
            EXPECT_STRNE(meaning, english[id].c_str()) << id;
            table[id] = meaning;
            for (size_t i = table[id].find('\n'); i != std::string::npos; i = table[id].find('\n', i + 1))
                EXPECT_TRUE(i > 0 && table[id][i - 1] == '\r') << id << ": a line not ended by CR LF";
        }
        for (const auto& texts : shown) {
            std::string expected;
            for (int id = texts.first; id < texts.first + texts.second && id <= 1018; ++id)
                expected += table[id + kMeaningOffset] + "\r\n";
            BuildPanelText(texts.first, texts.second, kMeaningOffset, LookupTable, &table, panel);
            EXPECT_EQ(panel, expected) << texts.first << " x " << texts.second;
        }
    }
    EXPECT_EQ(languageCount, 10);
}

// The list of prayers in each language: every line translated, with its four columns (three
// tabs) kept, so that the page lays it out at its column stops as in English.
TEST(AnimationTexts, EveryLanguagesPrayerListKeepsItsColumns)
{
    std::istringstream languages(ReadFile(DOVENAR_SOURCE_DIR "/po/LINGUAS"));
    std::string code;
    int languageCount = 0;
    while (std::getline(languages, code)) {
        if (code.empty() || code[0] == '#') continue;
        SCOPED_TRACE(code);
        std::string catalogue = ReadFile((std::string(DOVENAR_BINARY_DIR) + "/lang/" + code + ".mo").c_str());
        ASSERT_FALSE(catalogue.empty());
        ++languageCount;
        for (int row = 0; row < kPrayerRowCount; ++row) {
            const char* english = PrayerTable[row].listText;
            const char* line = FindInCatalogue(catalogue.data(), catalogue.size(), english);
            ASSERT_NE(line, nullptr) << english;
            EXPECT_STRNE(line, english);
            std::string text = line;
            EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), kPrayerListColumnCount - 1) << text;
        }
    }
    EXPECT_EQ(languageCount, 10);
}

// The article: plain ASCII, every line ended by CR LF, no NUL, about 21 KB in about 550
// lines, each short enough for the panel.
TEST(AnimationTexts, ArticleIsPlainTextWithCrLfLines)
{
    std::string article = ReadFile(kArticle);
    ASSERT_FALSE(article.empty());
    EXPECT_GT(article.size(), 19000u);
    EXPECT_LT(article.size(), 24000u);
    EXPECT_TRUE(IsPlainText(article));
    EXPECT_EQ(article.find('\0'), std::string::npos);
    EXPECT_EQ(article.substr(article.size() - 2), "\r\n");
    int lines = LineCount(article) - 1;
    EXPECT_GT(lines, 500);
    EXPECT_LT(lines, 600);
    size_t longest = 0;
    for (size_t start = 0, end; (end = article.find("\r\n", start)) != std::string::npos; start = end + 2)
        longest = std::max(longest, end - start);
    EXPECT_LE(longest, 80u);
    // It says what the list says of the witr, and spells the takbir as the panels do.
    EXPECT_NE(article.find("wajib\r\n(necessary)"), std::string::npos);
    EXPECT_EQ(article.find("Allah u Akbar"), std::string::npos);
    EXPECT_NE(std::string(PrayerTable[11].listText).find("wajib (necessary)"), std::string::npos);
    // It teaches the prayer the animation shows, in numbered steps.
    for (const char* step : {"1)  The intention", "2)  The opening takbir", "9)  The first prostration",
                             "13) The testimony", "15) The greeting of peace"}) {
        EXPECT_NE(article.find(step), std::string::npos) << step;
    }
    // The program has the file as it is.
    std::size_t length = 0;
    const char* packed = LessonText(kArticleText, &length);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(std::string(packed, length), article);
    EXPECT_EQ(std::strlen(packed), length);
}

// The program's packed texts are the script's, every one, and nothing else; the panels'
// lookup cuts a text to its buffer.
TEST(AnimationTexts, TheProgramHasEveryTextOfTheScript)
{
    std::map<int, std::string> table = ReadStringTable(ReadFile(kTextsScript));
    ASSERT_EQ(table.size(), 38u);
    for (const auto& entry : table) {
        std::size_t length = 0;
        const char* text = LessonText(entry.first, &length);
        ASSERT_NE(text, nullptr) << entry.first;
        EXPECT_EQ(std::string(text, length), entry.second) << entry.first;
    }
    for (int id : {-1, 0, 999, 1019, 1999, 2019, 3000}) EXPECT_EQ(LessonText(id, nullptr), nullptr) << id;
    char cut[8];
    EXPECT_EQ(LessonTextLookup(2007, cut, sizeof cut, nullptr), 7);
    EXPECT_STREQ(cut, "Allah i");
    EXPECT_EQ(LessonTextLookup(1019, cut, sizeof cut, nullptr), 0);
    EXPECT_STREQ(cut, "");
}

// How long each kind of text stays up at each speed: its words (the longer panel's,
// counted with wc -w on the texts as the resource compiler joins them) at 2.5 words a
// second at Normal, twice as long at Slow, half at Fast.
TEST(AnimationTexts, ReadingTimeOfEachKindOfTextAtEachSpeed)
{
    std::map<int, std::string> table = ReadStringTable(ReadFile(kTextsScript));
    struct Case { const char* kind; int first, count; unsigned slowMs, normalMs, fastMs; } cases[] = {
        {"takbir (4 words)", 1007, 1, 3200, 1600, 800},
        {"glorification in prostration (14)", 1000, 1, 11200, 5600, 2800},
        {"greeting (30)", 1004, 1, 24000, 12000, 6000},
        {"intention (67)", 1017, 1, 53600, 26800, 13400},
        {"middle sitting's testimony (71)", 1012, 1, 56800, 28400, 14200},
        {"opening chapter alone, later rakats (82)", 1009, 2, 65600, 32800, 16400},
        {"supplication and glorifications (107)", 1005, 2, 85600, 42800, 21400},
        {"qunut (111)", 1018, 1, 88800, 44400, 22200},
        {"final sitting (142)", 1012, 3, 113600, 56800, 28400},
        {"calls and intention (185)", 1015, 3, 148000, 74000, 37000},
        {"recitation with the short chapters (460)", 1009, 3, 368000, 184000, 92000},
        {"first recitation (486)", 1008, 4, 388800, 194400, 97200},
    };
    ASSERT_EQ(kLessonSpeedCount, 3);
    EXPECT_STREQ(LessonSpeeds[0].label, "Slow");
    EXPECT_STREQ(LessonSpeeds[1].label, "Normal");
    EXPECT_STREQ(LessonSpeeds[2].label, "Fast");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int words = WordsToRead(c.first, c.count, LookupTable, &table);
        EXPECT_EQ(ReadingTimeMs(words, LessonSpeeds[0].stepDelayMs), c.slowMs);
        EXPECT_EQ(ReadingTimeMs(words, LessonSpeeds[1].stepDelayMs), c.normalMs);
        EXPECT_EQ(ReadingTimeMs(words, LessonSpeeds[2].stepDelayMs), c.fastMs);
    }
    // The 55-line standing recitation that stayed 3.1 s now holds for minutes at Normal.
    EXPECT_GE(ReadingTimeMs(WordsToRead(1008, 4, LookupTable, &table), 100), 242u * 400u);
}
