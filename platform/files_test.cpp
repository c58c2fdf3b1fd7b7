// Tests of the DOS-style file layer: text-mode line ends both ways, bounded line reads, names
// found without regard to case, DOS path spellings, and failures that leave errno.
#include "platform/files.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

// Every line dos_read_line gives for the file, read with a buffer of size bytes.
std::vector<std::string> read_lines(const char* name, int size = 256)
{
    std::vector<std::string> lines;
    DosFile* file = dos_open(name, DosMode::READ_TEXT);
    if (file == nullptr)
        return lines;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    while (dos_read_line(file, buffer.data(), size) > 0)
        lines.emplace_back(buffer.data());
    dos_close(file);
    return lines;
}

struct LineCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

const LineCase LINE_CASES[] = {
    {"CR LF line ends",        "one\r\ntwo\r\n",         {"one\n", "two\n"}            },
    {"bare LF line ends",      "one\ntwo\n",             {"one\n", "two\n"}            },
    {"both mixed",             "a\r\nb\nc\r\n",          {"a\n", "b\n", "c\n"}         },
    {"an empty line",          "a\r\n\r\nb\r\n",         {"a\n", "\n", "b\n"}          },
    {"no line end at the end", "a\r\nlast",              {"a\n", "last"}               },
    {"a CR alone is kept",     "a\rb\r\n",               {"a\rb\n"}                    },
    {"a CR at the very end",   "x\r",                    {"x\r"}                       },
    {"a form feed line",       "page 1\r\n\f\r\npage 2", {"page 1\n", "\f\n", "page 2"}},
    {"an empty file",          "",                       {}                            },
};

TEST(Files, TextModeReadsCrLfAndBareLfAsOneLineFeed)
{
    TempDir tmp;
    for (const LineCase& c : LINE_CASES) {
        SCOPED_TRACE(c.what);
        tmp.write("T.TXT", c.bytes);
        EXPECT_EQ(read_lines("T.TXT"), c.lines);
    }
}

TEST(Files, ALineLongerThanTheBufferComesInBoundedPieces)
{
    TempDir tmp;
    tmp.write("LONG.TXT", "abcdefgh\r\nij\r\n");
    EXPECT_EQ(read_lines("LONG.TXT", 4), (std::vector<std::string>{"abc", "def", "gh\n", "ij\n"}));
    // A buffer of one byte holds only the terminating zero: nothing is read, nothing overrun.
    DosFile* file = dos_open("LONG.TXT", DosMode::READ_TEXT);
    ASSERT_NE(file, nullptr);
    char one[2] = {'x', 'y'};
    EXPECT_EQ(dos_read_line(file, one, 1), 0);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(one[1], 'y');
    dos_close(file);
}

TEST(Files, TextReadsDropTheCrOfCrLfWhileBinaryReadsKeepEveryByte)
{
    TempDir tmp;
    tmp.write("MIX.TXT", "a\r\nb\rc\n");
    char buffer[16] = {};
    DosFile* text = dos_open("MIX.TXT", DosMode::READ_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(dos_read(text, buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), "a\nb\rc\n");
    dos_close(text);

    DosFile* binary = dos_open("MIX.TXT", DosMode::READ_BINARY);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(dos_read(binary, buffer, sizeof buffer), 7u);
    EXPECT_EQ(std::string(buffer, 7), "a\r\nb\rc\n");
    dos_close(binary);
}

TEST(Files, ThePositionCountsTheHostsBytes)
{
    TempDir tmp;
    tmp.write("POS.TXT", "one\r\ntwo\r\n");
    DosFile* file = dos_open("POS.TXT", DosMode::READ_TEXT);
    ASSERT_NE(file, nullptr);
    char line[16];
    dos_read_line(file, line, sizeof line);
    EXPECT_EQ(dos_tell(file), 5);
    EXPECT_EQ(dos_seek(file, 0), 0);
    EXPECT_EQ(dos_read_char(file), 'o');
    EXPECT_EQ(dos_seek(file, -1), -1);
    dos_close(file);
}

TEST(Files, TextWritesGoOutAsCrLfAndBinaryWritesAsGiven)
{
    TempDir tmp;
    DosFile* text = dos_open("OUT.TXT", DosMode::WRITE_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(dos_write_text(text, "a\nb\n"), 0);
    EXPECT_EQ(dos_close(text), 0);
    EXPECT_EQ(tmp.read("OUT.TXT"), "a\r\nb\r\n");

    DosFile* binary = dos_open("OUT.BIN", DosMode::WRITE_BINARY);
    ASSERT_NE(binary, nullptr);
    const char bytes[] = {'\n', '\0', '\r', 'x'};
    EXPECT_EQ(dos_write(binary, bytes, sizeof bytes), sizeof bytes);
    EXPECT_EQ(dos_close(binary), 0);
    EXPECT_EQ(tmp.read("OUT.BIN"), std::string(bytes, sizeof bytes));
}

struct NameCase {
    const char* spelled;
    bool found;
};

// The files on disk are "VKLM.LSN" and "sub/Help.Txt".
constexpr NameCase NAME_CASES[] = {
    {"VKLM.LSN",          true },
    {"vklm.lsn",          true },
    {"Vklm.Lsn",          true },
    {"C:VKLM.LSN",        true }, // a drive letter is this host's file system
    {"sub/help.txt",      true }, // the name is matched in its directory
    {"sub\\HELP.TXT",     true }, // backslashes separate directories
    {"C:\\sub\\help.TXT", false}, // from the root: there is no /sub
    {"SUB/help.txt",      false}, // the directory itself must be spelled as it is
    {"vklm.ls",           false},
    {"sub",               false}, // a directory is not a file
};

TEST(Files, NamesAreFoundWithoutRegardToCaseInTheirDirectory)
{
    TempDir tmp;
    tmp.write("VKLM.LSN", "lessons");
    std::filesystem::create_directory("sub");
    tmp.write("sub/Help.Txt", "help");
    for (const NameCase& c : NAME_CASES) {
        SCOPED_TRACE(c.spelled);
        EXPECT_EQ(dos_exists(c.spelled), c.found);
        DosFile* file = dos_open(c.spelled, DosMode::READ_BINARY);
        EXPECT_EQ(file != nullptr, c.found);
        if (file != nullptr)
            dos_close(file);
    }
}

TEST(Files, WritingToAnExistingNameInAnotherCaseReplacesThatFile)
{
    TempDir tmp;
    tmp.write("ANNA.PRO", "old");
    DosFile* file = dos_open("anna.pro", DosMode::WRITE_BINARY);
    ASSERT_NE(file, nullptr);
    dos_write_text(file, "new");
    dos_close(file);
    EXPECT_EQ(tmp.read("ANNA.PRO"), "new");
    EXPECT_FALSE(tmp.exists("anna.pro"));
}

TEST(Files, FailuresReturnNothingAndLeaveErrno)
{
    TempDir tmp;
    errno = 0;
    EXPECT_EQ(dos_open("MISSING.TXT", DosMode::READ_TEXT), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(dos_open("", DosMode::READ_TEXT), nullptr);
    std::filesystem::create_directory("dir");
    errno = 0;
    EXPECT_EQ(dos_open("dir", DosMode::READ_TEXT), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_STRNE(dos_error_text(ENOENT), "");
    EXPECT_EQ(dos_read_line(nullptr, nullptr, 0), 0);
    EXPECT_EQ(dos_close(nullptr), -1);
}

TEST(Files, ReplaceSwapsTheFileInOneStep)
{
    TempDir tmp;
    tmp.write("REC.PRO", "old");
    tmp.write("REC.TMP", "new");
    EXPECT_EQ(dos_replace("REC.TMP", "rec.pro"), 0);
    EXPECT_EQ(tmp.read("REC.PRO"), "new");
    EXPECT_FALSE(tmp.exists("REC.TMP"));
}

TEST(Files, TheCurrentDirectoryIsReportedOnDriveC)
{
    TempDir tmp;
    std::string dir = dos_current_directory();
    EXPECT_EQ(dir.rfind("C:", 0), 0u);
    EXPECT_NE(dir.find(tmp.path()), std::string::npos);
}

} // namespace
