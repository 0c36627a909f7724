// links:
// The committed icons are what tools/icongen draws: a change to a picture is made in
// the generator, and its output committed with it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so callers see it as a size or
// content mismatch.
static std::vector<unsigned char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

TEST(Icongen, CommittedIconsAreTheGeneratorsOutput)
{
    fs::path out = fs::path(DOVENAR_BINARY_DIR) / "test-output" / "icongen";
    // Icons left by an earlier run would otherwise pass for output the generator no longer writes.
    fs::remove_all(out);
    fs::create_directories(out);
    std::string command = std::string(DOVENAR_BINARY_DIR) + "/tools/icongen/icongen " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    struct Icon {
        const char* file;
        int images;
        int firstSide;
    };
    const Icon icons[] = {
        {"app.ico", 2, 32},          {"tab_calculate.ico", 1, 16}, {"tab_text.ico", 1, 16},
        {"tab_calendar.ico", 1, 16}, {"tab_animation.ico", 1, 16}, {"tab_author.ico", 1, 16},
        {"tab_today.ico", 1, 16},
    };
    for (const Icon& icon : icons) {
        SCOPED_TRACE(icon.file);
        std::vector<unsigned char> made = ReadBytes(out / icon.file);
        // An .ico file starts with a 6-byte header and a 16-byte entry per image, so 22 bytes
        // cover every index read below; a shorter file ends the whole test here.
        ASSERT_GE(made.size(), 22u);
        EXPECT_EQ(made[2], 1);  // icon resource type
        // Low byte of the little-endian image count: 2 for app.ico.
        EXPECT_EQ(made[4], icon.images);
        // Width of the first entry, so the order of images matters.
        EXPECT_EQ(made[6], icon.firstSide);
        EXPECT_EQ(made[8], 16);  // 16 colours
        EXPECT_EQ(made, ReadBytes(fs::path(DOVENAR_SOURCE_DIR) / "dovenar" / "resources" / icon.file));
    }
}
