// Tests of the profile folder: --dir taken out of the arguments wherever it stands, the folder
// chosen from --dir, KEYLOOM_DIR or the current directory, and the one-line refusals of a
// folder that cannot be used.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "shell/startup.h"
#include "shell/state.h"
#include "student/record.h"
#include "tests/support/test_support.h"

namespace {

// Checks the two steps that settle where profiles are kept: startup_take_dir edits the argument
// array in place and hands back the name, then startup_use_folder turns a name into
// g_student.folder or into one error line. The first step runs from a table without touching
// program state. The folder tests share the global g_student, so their fixture resets it around
// each test and gives them a temporary directory in which the relative names "class" and "plain"
// resolve.
struct TakeCase {
    const char* what;
    std::vector<const char*> args; // after the program's name
    std::vector<const char*> left;
    const char* dir; // nullptr: none named
};

// Traced for "-u --dir class": "-u" stays in slot 1, "--dir" swallows "class", two arguments are
// left and slot 2 becomes null. The word after the option is taken whatever it looks like, hence
// "--help" as a folder. "--directory" shares the first five characters, but its sixth is 'e' and
// not '=', so it stays.
const TakeCase TAKE_CASES[] = {
    {"none",                  {"b"},                         {"b"},  nullptr},
    {"before the first",      {"--dir", "class", "b"},       {"b"},  "class"},
    {"after the first",       {"-u", "--dir", "class"},      {"-u"}, "class"},
    {"with =",                {"--dir=class room", "b"},     {"b"},  "class room"},
    {"the last one wins",     {"--dir", "a", "--dir=b"},     {},     "b"},
    {"without its folder",    {"--dir"},                     {},     ""},
    {"an empty one",          {"--dir="},                    {},     ""},
    {"a folder named --help", {"--dir", "--help"},           {},     "--help"},
    {"--directory is not it", {"--directory", "x"},          {"--directory", "x"}, nullptr},
};

TEST(StartupDir, TakesDirOutOfTheArgumentsWhereverItStands)
{
    for (const TakeCase& c : TAKE_CASES) {
        SCOPED_TRACE(c.what);
        std::vector<char*> argv = {const_cast<char*>("keyloom")};
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        // The terminator is in the vector but not in argc, hence size() - 1 below. When nothing is
        // taken out the function writes no null itself, so the check on argv[argc] relies on this
        // one.
        argv.push_back(nullptr);
        // A non-null start value shows that the function sets the pointer to null itself when the
        // option is absent.
        const char* dir = "untouched";
        int argc = startup_take_dir(static_cast<int>(argv.size()) - 1, argv.data(), &dir);
        // Fatal, because the loop below indexes argv by the expected count.
        ASSERT_EQ(argc, static_cast<int>(c.left.size()) + 1);
        EXPECT_STREQ(argv[0], "keyloom");
        for (std::size_t i = 0; i < c.left.size(); ++i)
            EXPECT_STREQ(argv[i + 1], c.left[i]);
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
        if (c.dir == nullptr)
            EXPECT_EQ(dir, nullptr);
        else
            EXPECT_STREQ(dir, c.dir);
    }
}

class StartupFolder : public ::testing::Test {
  protected:
    void SetUp() override
    {
        reset_program_state();
        std::filesystem::create_directory(dir.path() + "/class");
        // A plain file provokes the "Not a directory" refusal; the temporary stream closes, and so
        // writes its text, at the end of the statement.
        std::ofstream(dir.path() + "/plain") << "a file";
    }
    void TearDown() override { reset_program_state(); }
    TempDir dir;
};

TEST_F(StartupFolder, DirComesBeforeTheVariableAndEitherBeforeHere)
{
    // The stored folder is absolute with links resolved, so the expectation is made canonical too.
    // It ends in a slash because the profile name is appended directly.
    std::string class_folder = std::filesystem::canonical(dir.path() + "/class").string() + "/";
    EXPECT_EQ(startup_use_folder(nullptr, nullptr), "");
    EXPECT_EQ(g_student.folder, "") << "the current directory, as always";
    EXPECT_EQ(startup_use_folder(nullptr, ""), "");
    EXPECT_EQ(g_student.folder, "") << "an empty variable is no folder";
    EXPECT_EQ(startup_use_folder(nullptr, "class"), "");
    EXPECT_EQ(g_student.folder, class_folder);
    // "plain" would be refused if it were looked at, so success proves the variable is skipped
    // once --dir is given. The slash already typed after "class" must not be doubled.
    EXPECT_EQ(startup_use_folder("class/", "plain"), "");
    EXPECT_EQ(g_student.folder, class_folder);
    EXPECT_EQ(student_path("Ann.pro"), class_folder + "Ann.pro");
}

TEST_F(StartupFolder, AFolderThatCannotBeUsedGetsOneLine)
{
    // An empty --dir is refused even though the variable names a usable folder: only a null
    // argument falls through to the variable.
    const struct {
        const char* dir;
        const char* env;
        const char* line;
    } cases[] = {
        {"missing", nullptr,
         "keyloom: cannot keep profiles in missing (--dir): No such file or directory\n"},
        {"plain", nullptr, "keyloom: cannot keep profiles in plain (--dir): Not a directory\n"},
        {nullptr, "missing/x",
         "keyloom: cannot keep profiles in missing/x (KEYLOOM_DIR): No such file or directory\n"},
        {"", "class", "keyloom: --dir needs the name of a folder\n"},
        {"$(touch made)", nullptr,
         "keyloom: cannot keep profiles in $(touch made) (--dir): No such file or directory\n"},
        // What the name holds is shown, never acted on, and the line stays one line.
        {"bad\xFF\x1B[2J", nullptr,
         "keyloom: cannot keep profiles in bad??[2J (--dir): No such file or directory\n"},
        {nullptr, "a\nkeyloom: forged",
         "keyloom: cannot keep profiles in a?keyloom: forged (KEYLOOM_DIR): No such file or "
         "directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(startup_use_folder(c.dir, c.env), c.line);
        // The folder is cleared before any check, so a refusal leaves it empty.
        EXPECT_EQ(g_student.folder, "");
    }
    EXPECT_FALSE(dir.exists("made")) << "the name is a path, never a command";
}

TEST_F(StartupFolder, AFolderThisUserCannotWriteIsRefused)
{
    std::string folder = dir.path() + "/class";
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) == 0) {
        // Restored here as well, because GTEST_SKIP returns from the test at once.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable (running with privileges)";
    }
    // EXPECT and not ASSERT, so that the permissions are put back even when the text differs.
    EXPECT_EQ(startup_use_folder("class", nullptr),
              "keyloom: cannot keep profiles in class (--dir): Permission denied\n");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

} // namespace
