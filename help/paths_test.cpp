// Path helpers: splitting with the flag sums, bounded joining, the current drive.
#include "help/paths.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// One path and what split_path must make of it. The drive keeps its colon, the directory its
// slashes and the extension its dot, so the four parts joined give the path again.
struct SplitCase {
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
    // Sum of the PATH_HAS_ values: 0x1E is drive 0x10, directory 0x08, name 0x04 and extension
    // 0x02; a wildcard adds 0x01.
    int flags;
};

// clang-format off
constexpr SplitCase SPLIT_CASES[] = {
    {"C:\\DOS\\VKLM.HLP",   "C:", "\\DOS\\",      "VKLM",  ".HLP", 0x1E},
    {"VKLM.HLP",            "",   "",             "VKLM",  ".HLP", 0x06},
    {"C:",                  "C:", "",             "",      "",     0x10},
    {"C:/games/data/",      "C:", "/games/data/", "",      "",     0x18},
    {"a.b/c\\name",         "",   "a.b/c\\",      "name",  "",     0x0C},
    {"*.txt",               "",   "",             "*",     ".txt", 0x07},
    {"C:x?.y",              "C:", "",             "x?",    ".y",   0x17},
    {"file.",               "",   "",             "file",  ".",    0x06},
    {"arc.tar.gz",          "",   "",             "arc.tar", ".gz", 0x06},
    {".profile",            "",   "",             "",      ".profile", 0x02},
    {"",                    "",   "",             "",      "",     0x00},
};
// clang-format on

TEST(Paths, SplitGivesThePartsAndTheirFlags)
{
    for (const SplitCase& c : SPLIT_CASES) {
        SCOPED_TRACE(c.path);
        // Filled beforehand, so an absent part passes only if split_path writes an empty string
        // over the filler.
        char drive[3] = "?", dir[80] = "?", name[80] = "?", ext[80] = "?";
        EXPECT_EQ(split_path(c.path, drive, dir, name, ext), c.flags);
        EXPECT_STREQ(drive, c.drive);
        EXPECT_STREQ(dir, c.dir);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(ext, c.ext);
        // The flags come from the path alone, so they hold when no part is copied out.
        EXPECT_EQ(split_path(c.path, nullptr, nullptr, nullptr, nullptr), c.flags);
    }
}

TEST(Paths, SplitCutsPartsToTheirDestinations)
{
    // The directory is 122 characters with both slashes and the name 100, against room for 79 and
    // the terminator.
    std::string path = "C:\\" + std::string(120, 'd') + "\\" + std::string(100, 'n') + ".e";
    char drive[3], dir[80], name[80], ext[80];
    EXPECT_EQ(split_path(path.c_str(), drive, dir, name, ext), 0x1E);
    EXPECT_EQ(std::strlen(dir), 79u);
    // The cut drops the tail, closing backslash included.
    EXPECT_EQ(std::string(dir), "\\" + std::string(78, 'd'));
    EXPECT_EQ(std::strlen(name), 79u);
    EXPECT_STREQ(ext, ".e");
}

TEST(Paths, MakeJoinsInOrderWithinTheDestination)
{
    char path[80];
    make_path(path, sizeof path, "C:", "\\DOS\\", "VKLM", ".HDX");
    EXPECT_STREQ(path, "C:\\DOS\\VKLM.HDX");
    make_path(path, sizeof path, nullptr, nullptr, "VKLM", ".HLP");
    EXPECT_STREQ(path, "VKLM.HLP");
    // Drive (2) and directory (5) use up the seven usable bytes, so name and extension add
    // nothing.
    char small[8] = "xxxxxxx";
    make_path(small, sizeof small, "C:", "\\DOS\\", "VKLM", ".HDX");
    EXPECT_STREQ(small, "C:\\DOS\\");
}

TEST(Paths, CurrentDriveIsCUnlessATestSaysOtherwise)
{
    paths_set_drive(-1);
    EXPECT_EQ(current_drive(), 2);
    paths_set_drive(0);
    EXPECT_EQ(current_drive(), 0);
    // The override is a global that outlives the test, so it is put back to -1.
    paths_set_drive(-1);
    EXPECT_EQ(current_drive(), 2);
}

} // namespace
