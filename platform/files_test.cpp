// Tests of the DOS-style file layer: text-mode line ends both ways, bounded line reads, names
// found without regard to case, DOS path spellings, failures that leave errno, and names in a
// shared directory that are no regular files or are links planted there, the lock file among
// them.
#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/locks.h"
#include "tests/support/lock_holder.h"
#include "tests/support/test_support.h"

namespace {

// Every line dos_read_line gives for the file, read with a buffer of size bytes.
std::vector<std::string> read_lines(const char* name, int size = 256)
{
    // The list stays empty when the open fails, so a file that cannot be opened gives the same
    // result as an empty one. A caller that must tell the two apart has to open the file itself.
    std::vector<std::string> lines;
    DosFile* file = dos_open(name, DosMode::READ_TEXT);
    if (file == nullptr)
        return lines;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    // The loop ends at the first 0, which stands for the end of the file or a read error. Each
    // piece is copied up to its first NUL, so this helper suits text without zero bytes.
    while (dos_read_line(file, buffer.data(), size) > 0)
        lines.emplace_back(buffer.data());
    dos_close(file);
    return lines;
}

// One row: the raw bytes put on disk and the strings read_lines must give back, in order. A last
// line without a line end is expected without a line feed too.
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
        // The same name is written for each row, so the expected lines hold only if the write
        // replaces what the row before left there.
        tmp.write("T.TXT", c.bytes);
        EXPECT_EQ(read_lines("T.TXT"), c.lines);
    }
}

TEST(Files, ALineLongerThanTheBufferComesInBoundedPieces)
{
    TempDir tmp;
    tmp.write("LONG.TXT", "abcdefgh\r\nij\r\n");
    // A buffer of 4 leaves room for 3 bytes and the NUL. "abcdefgh" CR LF therefore comes as
    // "abc", "def" and "gh" with its line feed; the dropped CR takes up no room, or the last piece
    // would have split again.
    EXPECT_EQ(read_lines("LONG.TXT", 4), (std::vector<std::string>{"abc", "def", "gh\n", "ij\n"}));
    // A buffer of one byte holds only the terminating zero: nothing is read, nothing overrun.
    DosFile* file = dos_open("LONG.TXT", DosMode::READ_TEXT);
    ASSERT_NE(file, nullptr);
    // Only the first byte is offered to dos_read_line. The second is a sentinel: if 'y' changes,
    // the call wrote past the size it was given.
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
    // The file holds 7 bytes. Only the CR directly before a line feed goes, so the one between b
    // and c stays and 6 bytes are left. The text is rebuilt with an explicit length because the
    // count returned, not a terminator, marks its end.
    EXPECT_EQ(dos_read(text, buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), "a\nb\rc\n");
    dos_close(text);

    DosFile* binary = dos_open("MIX.TXT", DosMode::READ_BINARY);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(dos_read(binary, buffer, sizeof buffer), 7u);
    EXPECT_EQ(std::string(buffer, 7), "a\r\nb\rc\n");
    dos_close(binary);
}

struct SmallCase {
    const char* what;
    std::size_t size;
    std::size_t most;
    DosSmallRead want;
};

// Sizes about the bound, and about the pieces the reader takes at a time (64 kB).
const SmallCase SMALL_CASES[] = {
    {"an empty file",                  0,             10,             DosSmallRead::WHOLE },
    {"shorter than the bound",         9,             10,             DosSmallRead::WHOLE },
    {"exactly the bound",              10,            10,             DosSmallRead::WHOLE },
    {"one byte over the bound",        11,            10,             DosSmallRead::LONGER},
    {"a bound of nothing",             1,             0,              DosSmallRead::LONGER},
    {"over many pieces, within",       200 * 1024,    300 * 1024,     DosSmallRead::WHOLE },
    {"exactly a piece's bound",        64 * 1024,     64 * 1024,      DosSmallRead::WHOLE },
    {"a piece and one over the bound", 64 * 1024 + 1, 64 * 1024,      DosSmallRead::LONGER},
    {"many pieces past the bound",     300 * 1024,    100 * 1024 + 7, DosSmallRead::LONGER},
};

// The descriptors this process holds open.
std::size_t open_descriptors()
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST(Files, ASmallFileIsReadWholeOrToItsBoundAndToldWhichThenClosed)
{
    TempDir tmp;
    std::size_t held = open_descriptors();
    for (const SmallCase& c : SMALL_CASES) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        for (std::size_t i = 0; i < c.size; ++i)
            bytes += static_cast<char>(i % 251 == 0 ? '\r' : 'a' + i % 23);
        tmp.write("SMALL.DAT", bytes);
        std::string text = "left over";
        EXPECT_EQ(dos_read_small(dos_open("SMALL.DAT", DosMode::READ_BINARY), c.most, &text),
                  c.want);
        EXPECT_EQ(text, bytes.substr(0, c.most));
        EXPECT_EQ(open_descriptors(), held);
    }
    std::string text = "left over";
    EXPECT_EQ(dos_read_small(nullptr, 10, &text), DosSmallRead::NOT_OPEN);
    EXPECT_EQ(text, "");
}

TEST(Files, ThePositionCountsTheHostsBytes)
{
    TempDir tmp;
    tmp.write("POS.TXT", "one\r\ntwo\r\n");
    DosFile* file = dos_open("POS.TXT", DosMode::READ_TEXT);
    ASSERT_NE(file, nullptr);
    char line[16];
    dos_read_line(file, line, sizeof line);
    // The line just read is 4 characters in memory ("one" and a line feed) but took 5 bytes on
    // disk. The position must follow the disk, otherwise a value from dos_tell could not be handed
    // back to dos_seek.
    EXPECT_EQ(dos_tell(file), 5);
    EXPECT_EQ(dos_seek(file, 0), 0);
    // Reading 'o' again shows that the seek also discards whatever was read ahead; a stale buffer
    // would go on with the second line.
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
    // The result of closing is checked as well, since buffered output may reach the file only now
    // and a failed write would show up here first.
    EXPECT_EQ(dos_close(text), 0);
    EXPECT_EQ(tmp.read("OUT.TXT"), "a\r\nb\r\n");

    DosFile* binary = dos_open("OUT.BIN", DosMode::WRITE_BINARY);
    ASSERT_NE(binary, nullptr);
    // The zero byte in the middle shows that dos_write goes by the size and not by a terminator.
    // The leading line feed must come out without a CR in binary mode.
    const char bytes[] = {'\n', '\0', '\r', 'x'};
    EXPECT_EQ(dos_write(binary, bytes, sizeof bytes), sizeof bytes);
    EXPECT_EQ(dos_close(binary), 0);
    EXPECT_EQ(tmp.read("OUT.BIN"), std::string(bytes, sizeof bytes));
}

// One row: a name as a caller might spell it, and whether it must lead to a regular file.
// dos_exists and dos_open are both held to the same answer, so a change to the matching in one
// must be made in the other.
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
    // The new bytes went into the existing file under its old spelling. This check needs a host
    // file system that tells the two spellings apart.
    EXPECT_FALSE(tmp.exists("anna.pro"));
}

TEST(Files, FailuresReturnNothingAndLeaveErrno)
{
    TempDir tmp;
    // Calls that succeed need not reset errno, so it is cleared first; otherwise a value left by
    // earlier work could satisfy the check below.
    errno = 0;
    EXPECT_EQ(dos_open("MISSING.TXT", DosMode::READ_TEXT), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(dos_open("", DosMode::READ_TEXT), nullptr);
    std::filesystem::create_directory("dir");
    errno = 0;
    EXPECT_EQ(dos_open("dir", DosMode::READ_TEXT), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_STRNE(dos_error_text(ENOENT), "");
    // A null file is accepted and gives the end-of-file result. With size 0 there is not even room
    // for the NUL, so the null buffer must not be touched.
    EXPECT_EQ(dos_read_line(nullptr, nullptr, 0), 0);
    EXPECT_EQ(dos_close(nullptr), -1);
}

TEST(Files, ReplaceSwapsTheFileInOneStep)
{
    TempDir tmp;
    tmp.write("REC.PRO", "old");
    tmp.write("REC.TMP", "new");
    // The target is spelled in another case than on disk, so the replacement has to land on
    // REC.PRO. The source name is gone afterwards because the file is moved, not copied.
    EXPECT_EQ(dos_replace("REC.TMP", "rec.pro"), 0);
    EXPECT_EQ(tmp.read("REC.PRO"), "new");
    EXPECT_FALSE(tmp.exists("REC.TMP"));
}

// The hook is a plain function pointer and cannot carry state, so the count lives in a global. A
// test that uses it has to set it to zero first.
int g_critical_calls = 0;

void count_critical(std::uint16_t, std::uint16_t)
{
    ++g_critical_calls;
}

// Plants name in the current directory as kind: "fifo", or "link:TARGET" for a symbolic link.
void plant(const std::string& name, const std::string& kind)
{
    // A failed ASSERT leaves only this function, not the test that called it. For links, substr(5)
    // cuts off "link:", so "link:/dev/null" gives "/dev/null". The target need not exist, and a
    // relative one is resolved from the directory that holds the link.
    if (kind == "fifo")
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    else
        std::filesystem::create_symlink(kind.substr(5), name);
}

// Names that are there but no regular file: each read open fails at once as for a missing file
// (a FIFO without a writer would otherwise wait for ever, a device give bytes for ever), and the
// critical-error hook hears nothing.
constexpr const char* NOT_REGULAR[] = {"fifo", "link:/dev/null", "link:/dev/zero",
                                       "link:/dev/urandom", "link:/dev/tty"};

TEST(Files, NamesThatAreNoRegularFileReadAsMissing)
{
    TempDir tmp;
    // The hook stays installed until it is replaced, so it is taken out again at the end. The
    // checks in this test are EXPECTs, which lets a failed one still reach that reset.
    dos_set_critical_handler(count_critical);
    g_critical_calls = 0;
    for (const char* kind : NOT_REGULAR) {
        SCOPED_TRACE(kind);
        // Neither mkfifo nor create_symlink accepts a name already in use, so the previous entry
        // has to go first. Removing a link leaves its target alone, and removing a missing name,
        // as in the first round, is no error.
        std::filesystem::remove("VKLM.LSN");
        plant("VKLM.LSN", kind);
        for (DosMode mode : {DosMode::READ_TEXT, DosMode::READ_BINARY}) {
            errno = 0;
            // The lower-case spelling makes the open go through the case-insensitive match first,
            // so an entry found that way must pass the same regular-file test.
            EXPECT_EQ(dos_open("vklm.lsn", mode), nullptr);
            EXPECT_EQ(errno, ENOENT);
        }
        EXPECT_FALSE(dos_exists("VKLM.LSN"));
    }
    EXPECT_EQ(g_critical_calls, 0);
    dos_set_critical_handler(nullptr);
}

// What reads as missing is told apart from what is missing: anything there that is no regular
// file, a link to nothing included, and not a regular file or a link to one.
TEST(Files, ANameThatIsThereButNoRegularFileIsToldApartFromAMissingOne)
{
    TempDir tmp;
    tmp.write("plain.txt", "text");
    std::filesystem::create_directory("folder");
    const struct {
        const char* kind;
        bool other;
    } cases[] = {
        {"fifo", true},          {"link:/dev/null", true}, {"link:nowhere", true},
        {"link:folder", true},   {"link:plain.txt", false}, {"missing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::filesystem::remove("Ann.opt");
        if (std::string(c.kind) != "missing")
            plant("Ann.opt", c.kind);
        EXPECT_EQ(dos_exists_not_regular("ann.OPT"), c.other);
    }
    EXPECT_TRUE(dos_exists_not_regular("folder"));
    EXPECT_FALSE(dos_exists_not_regular("plain.txt"));
}

TEST(Files, DataFilesThatAreNoRegularFileGiveWayToTheDataDirectory)
{
    TempDir tmp;
    std::filesystem::create_directory("data");
    tmp.write("data/VKLM.DOC", "the manual\n");
    dos_set_data_directory((tmp.path() + "/data/").c_str());
    for (const char* kind : {"fifo", "link:/dev/zero"}) {
        SCOPED_TRACE(kind);
        std::filesystem::remove("VKLM.DOC");
        plant("VKLM.DOC", kind);
        DosFile* file = dos_open_data("VKLM.DOC", DosMode::READ_TEXT);
        ASSERT_NE(file, nullptr);
        char line[32];
        // The 11 is the ten characters of "the manual" plus the line feed, which proves that the
        // text came from the data directory and not from the entry planted in the current one.
        EXPECT_EQ(dos_read_line(file, line, sizeof line), 11);
        EXPECT_STREQ(line, "the manual\n");
        dos_close(file);
    }
    // The empty string means no data directory at all, which is what later tests in this process
    // will see; nullptr would bring back the search for one.
    dos_set_data_directory("");
}

TEST(Files, FolderFilesAreTheRegularFilesOfAnEndingSorted)
{
    TempDir tmp;
    std::filesystem::create_directory("kb");
    for (const char* name : {"kb/us.kbd", "kb/de.kbd", "kb/iso.board", "kb/.kbd", "kb/x.kbd~"})
        tmp.write(name, "text");
    std::filesystem::create_directory("kb/dir.kbd");
    // The target is absolute because a relative "kb/us.kbd" would be looked up from inside kb, as
    // kb/kb/us.kbd, and the link would dangle.
    std::filesystem::create_symlink(tmp.path() + "/kb/us.kbd", "kb/link.kbd");
    std::filesystem::create_symlink("/nowhere", "kb/dangling.kbd");
    // Left out are the directory, the dangling link, the name with a trailing "~" and ".kbd"
    // itself, which has nothing before the ending.
    const std::vector<std::string> expected = {"de.kbd", "link.kbd", "us.kbd"};
    EXPECT_EQ(dos_folder_files(tmp.path() + "/kb/", ".kbd"), expected);
    EXPECT_EQ(dos_folder_files("kb", ".board"), std::vector<std::string>{"iso.board"});
    EXPECT_TRUE(dos_folder_files("missing/", ".kbd").empty());
    EXPECT_TRUE(dos_folder_files("kb/us.kbd", ".kbd").empty()); // a file is no folder
}

TEST(Files, AFileIsReadNoFurtherThanItWasLongWhenOpened)
{
    TempDir tmp;
    // The length is 9 bytes and the last is a CR. The line feed appended after the open would
    // complete a CR LF pair, so a text read that looked past the bound would drop that CR.
    tmp.write("GROW.TXT", "one\r\ntwo\r");
    for (DosMode mode : {DosMode::READ_TEXT, DosMode::READ_BINARY}) {
        DosFile* file = dos_open("GROW.TXT", mode);
        ASSERT_NE(file, nullptr);
        // Another process keeps writing to it.
        std::ofstream(tmp.path() + "/GROW.TXT", std::ios::app) << "\nthree\r\n";
        std::string all;
        char buffer[64];
        for (std::size_t n; (n = dos_read(file, buffer, sizeof buffer)) > 0;)
            all.append(buffer, n);
        EXPECT_EQ(all, mode == DosMode::READ_TEXT ? "one\ntwo\r" : "one\r\ntwo\r");
        // Back to the start and through again: the same bound, line by line.
        ASSERT_EQ(dos_seek(file, 5), 0);
        // Position 5 is just after the first CR LF, leaving "two" and the CR, 4 bytes in either
        // mode. The next read must report the end although the file on disk now goes on.
        EXPECT_EQ(dos_read_line(file, buffer, sizeof buffer), 4);
        EXPECT_EQ(dos_read_line(file, buffer, sizeof buffer), 0);
        EXPECT_EQ(dos_read_char(file), -1);
        dos_close(file);
        // The append made the file longer, so the second mode needs the original 9 bytes back
        // before its own open fixes the bound.
        tmp.write("GROW.TXT", "one\r\ntwo\r");
    }
}

// A write open never goes through a link at the name or opens what is not a regular file.
TEST(Files, WritesNeverGoThroughALinkOrIntoAFifo)
{
    TempDir tmp;
    std::filesystem::create_directory("outside");
    tmp.write("outside/victim", "keep");
    struct WriteCase {
        const char* name;
        const char* kind;
    };
    const WriteCase cases[] = {
        {"to.txt",   "link:outside/victim"},
        {"new.txt",  "link:outside/new"   }, // dangling: nothing may be created through it
        {"fifo.txt", "fifo"               },
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        plant(c.name, c.kind);
        // Both modes can share one planted entry because a refused open leaves it in place. A FIFO
        // without a reader would block an ordinary open for writing, so a wrong change here may
        // show as a hang.
        for (DosMode mode : {DosMode::WRITE_TEXT, DosMode::WRITE_BINARY})
            EXPECT_EQ(dos_open(c.name, mode), nullptr);
    }
    EXPECT_EQ(tmp.read("outside/victim"), "keep");
    EXPECT_FALSE(tmp.exists("outside/new"));
}

TEST(Files, AppendsGoOnlyToARegularFileThatBeginsWithTheHead)
{
    TempDir tmp;
    std::filesystem::create_directory("outside");
    tmp.write("outside/victim", "HEAD\nkeep\n");
    tmp.write("other.csv", "not ours\n");
    tmp.write("torn.csv", "HEAD\nhalf a li");
    tmp.write("empty.csv", "");
    tmp.write("head.csv", "HEAD\n");
    tmp.write("short.csv", "HEA");
    plant("link.csv", "link:outside/victim");
    plant("dangling.csv", "link:outside/new");
    plant("fifo.csv", "fifo");
    struct AppendCase {
        const char* name;
        DosAppend done;
        const char* after; // the file's bytes afterwards
    };
    const AppendCase cases[] = {
        {"new.csv",   DosAppend::CREATED,  "HEAD\nline\n"             },
        {"new.csv",   DosAppend::APPENDED, "HEAD\nline\nline\n"       },
        {"NEW.CSV",   DosAppend::APPENDED, "HEAD\nline\nline\nline\n"}, // found in any case
        {"empty.csv", DosAppend::CREATED,  "HEAD\nline\n"             },
        {"torn.csv",  DosAppend::APPENDED, "HEAD\nhalf a li\nline\n"  },
        {"other.csv", DosAppend::FOREIGN,  "not ours\n"                },
        {"head.csv",  DosAppend::APPENDED, "HEAD\nline\n"             }, // the head alone
        {"short.csv", DosAppend::FOREIGN,  "HEA"                      }, // shorter than it
    };
    for (const AppendCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dos_append_line(c.name, "HEAD\n", "line\n"), c.done);
        EXPECT_EQ(tmp.read(std::strcmp(c.name, "NEW.CSV") == 0 ? "new.csv" : c.name), c.after);
    }
    for (const char* name : {"link.csv", "dangling.csv", "fifo.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_append_line(name, "HEAD\n", "line\n"), DosAppend::FAILED);
    }
    EXPECT_EQ(tmp.read("outside/victim"), "HEAD\nkeep\n");
    EXPECT_FALSE(tmp.exists("outside/new"));
}

// What dos_append_line did in a child whose files may grow to limit bytes at most, and the errno
// it left (a write past the limit fails with SIGXFSZ ignored, as the program has it).
std::pair<DosAppend, int> append_limited(const char* name, const std::string& line, rlim_t limit)
{
    int report[2];
    if (::pipe(report) != 0)
        return {DosAppend::FAILED, -1};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = {limit, limit};
        int result[2] = {-1, -1};
        if (::setrlimit(RLIMIT_FSIZE, &small) == 0) {
            errno = 0;
            result[0] = static_cast<int>(dos_append_line(name, "HEAD\n", line));
            result[1] = errno;
        }
        ssize_t n = ::write(report[1], result, sizeof result);
        ::_exit(n == sizeof result ? 0 : 1);
    }
    ::close(report[1]);
    int result[2] = {-1, -1};
    ssize_t n = child > 0 ? ::read(report[0], result, sizeof result) : -1;
    ::close(report[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (n != sizeof result || result[0] < 0)
        return {DosAppend::FOREIGN, -1}; // the child could not report: no outcome the cases expect
    return {static_cast<DosAppend>(result[0]), result[1]};
}

// A line that does not fit under the file-size limit leaves the file as it was, to the byte:
// what part of it was written is cut off again, and the next append with room lands whole. The
// limits sit at the exact size the line needs, one byte short of it and at the old size.
TEST(Files, AnAppendThatDoesNotFitIsCutBackAndTheNextOneLandsWhole)
{
    TempDir tmp;
    struct LimitCase {
        const char* what;
        std::string before; // the file's bytes ("" with exists false: no file)
        bool exists;
        rlim_t limit;
        DosAppend done;
        std::string after; // the file's bytes after the limited append
    };
    using enum DosAppend;
    const std::string old = "HEAD\nold\n"; // 9 bytes; "line\n" takes 5 more
    const LimitCase cases[] = {
        {"room for exactly the line",      old,          true,  14, APPENDED, old + "line\n"      },
        {"one byte short",                 old,          true,  13, FAILED,   old                 },
        {"room for one byte",              old,          true,  10, FAILED,   old                 },
        {"no room at all",                 old,          true,  9,  FAILED,   old                 },
        {"only the line break fits",       "HEAD\nhalf", true,  10, FAILED,   "HEAD\nhalf"        },
        {"a torn last line, exactly",      "HEAD\nhalf", true,  15, APPENDED, "HEAD\nhalf\nline\n"},
        {"a new file: only part of head",  "",           false, 3,  FAILED,   ""                  },
        {"a new file: head, not the line", "",           false, 7,  FAILED,   ""                  },
        {"a new file, exactly",            "",           false, 10, CREATED,  "HEAD\nline\n"      },
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("h.csv");
        if (c.exists)
            tmp.write("h.csv", c.before);
        auto [done, error] = append_limited("h.csv", "line\n", c.limit);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(tmp.read("h.csv"), c.after);
        if (c.done != DosAppend::FAILED)
            continue;
        EXPECT_TRUE(error == ENOSPC || error == EFBIG) << std::strerror(error);
        // With room again the line lands whole after what was there.
        EXPECT_EQ(dos_append_line("h.csv", "HEAD\n", "next\n"),
                  c.after.empty() ? DosAppend::CREATED : DosAppend::APPENDED);
        std::string whole = c.after.empty()          ? "HEAD\n"
                            : c.after.back() == '\n' ? c.after
                                                     : c.after + "\n";
        EXPECT_EQ(tmp.read("h.csv"), whole + "next\n");
    }
}

// "<stem>.$$$" and eight letters, beside the file.
bool is_temp_name(const std::string& name, const std::string& prefix)
{
    // The length is tested first, which fixes the number of letters after the prefix: "ann.$$$"
    // has 7 characters, so a full name has 15.
    if (name.size() != prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isalpha(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

TEST(Files, TemporaryFilesAreNewFilesOfNamesNotUsedBefore)
{
    TempDir tmp;
    std::filesystem::create_directory("sub");
    std::vector<std::string> names;
    for (const char* name : {"ann.pro", "ann.pro", "sub/ann.pro", "C:sub\\ann.pro"}) {
        std::string temp;
        DosFile* file = dos_create_temp(name, &temp);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(dos_write_text(file, "x\n"), 0);
        EXPECT_EQ(dos_sync(file), 0);
        EXPECT_EQ(dos_close(file), 0);
        // The drive letter and the backslash are expected to be gone from the name handed back:
        // "C:sub\ann.pro" must give a name that starts with "sub/ann.$$$".
        std::string prefix =
            std::string(name).find("sub") != std::string::npos ? "sub/ann.$$$" : "ann.$$$";
        EXPECT_TRUE(is_temp_name(temp, prefix)) << temp;
        EXPECT_EQ(tmp.read(temp), "x\n") << "written in binary";
        for (const std::string& earlier : names)
            EXPECT_NE(temp, earlier);
        names.push_back(temp);
    }
    // A value other than empty is put in first, so that the check below shows the failed call
    // clearing it.
    std::string temp = "unchanged";
    EXPECT_EQ(dos_create_temp("missing/ann.pro", &temp), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(temp, "");
}

struct LeftoverCase {
    const char* name;
    const char* kind; // "file", "dir", "fifo", "link:TARGET"
    bool removed;
};

// Leftovers of interrupted saves of ann.pro go; nothing else does.
const LeftoverCase LEFTOVER_CASES[] = {
    {"ann.$$$",          "file",                true },
    {"ANN.$$$",          "file",                true }, // the stem in any case
    {"ann.$$$AbCdEfGh",  "file",                true },
    {"ann.$$$ABCDEFG",   "file",                false}, // seven letters: not one of ours
    {"ann.$$$ABCDEFG1",  "file",                false},
    {"ann.$$$ABCDEFGHI", "file",                false},
    {"ann.pro",          "file",                false},
    {"anna.$$$",         "file",                false},
    {"bob.$$$",          "file",                false},
    {"ann.$$$QWERTYUI",  "link:outside/victim", false}, // a link is never the program's own
    {"ann.$$$ZXCVBNMA",  "fifo",                false},
    {"ann.$$$POIUYTRE",  "dir",                 false},
};

TEST(Files, OnlyTheProgramsOwnLeftoversAreRemoved)
{
    TempDir tmp;
    std::filesystem::create_directory("outside");
    tmp.write("outside/victim", "keep");
    for (const LeftoverCase& c : LEFTOVER_CASES) {
        std::string kind = c.kind;
        if (kind == "file")
            tmp.write(c.name, "left");
        else if (kind == "dir")
            std::filesystem::create_directory(c.name);
        else
            plant(c.name, kind);
    }
    // The expected count is taken from the table, so a new row needs no change here. The present
    // rows give 3, which needs a file system where ann.$$$ and ANN.$$$ are two files.
    int expected = 0;
    for (const LeftoverCase& c : LEFTOVER_CASES)
        expected += c.removed ? 1 : 0;
    EXPECT_EQ(dos_remove_temp_leftovers("ann.pro"), expected);
    for (const LeftoverCase& c : LEFTOVER_CASES) {
        SCOPED_TRACE(c.name);
        // symlink_status looks at the entry itself, so a link counts as present whatever its
        // target is.
        EXPECT_EQ(std::filesystem::symlink_status(c.name).type() ==
                      std::filesystem::file_type::not_found,
                  c.removed);
    }
    EXPECT_EQ(tmp.read("outside/victim"), "keep");
}

TEST(Files, ALeftoverOfAnotherUserIsLeftAlone)
{
    // Only root may give a file away. Root could also delete it, so the file surviving below
    // depends on the ownership test and not on the host's permissions.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another user needs privileges";
    TempDir tmp;
    tmp.write("ann.$$$", "theirs");
    ASSERT_EQ(::chown("ann.$$$", 65534, 65534), 0);
    EXPECT_EQ(dos_remove_temp_leftovers("ann.pro"), 0);
    EXPECT_EQ(tmp.read("ann.$$$"), "theirs");
}

TEST(Files, ReplacingALinkReplacesTheLinkNotWhatItPointsAt)
{
    TempDir tmp;
    std::filesystem::create_directory("outside");
    tmp.write("outside/victim", "keep");
    // The targets are an existing file, a missing one and a device, so that writing through the
    // link would show as changed bytes, a new file or lost output.
    for (const char* target : {"outside/victim", "outside/new", "/dev/null"}) {
        SCOPED_TRACE(target);
        std::filesystem::remove("rec.pro");
        std::filesystem::create_symlink(target, "rec.pro");
        // The source is written anew in each round because a successful replacement uses it up.
        tmp.write("REC.TMP", "new");
        EXPECT_EQ(dos_replace("REC.TMP", "rec.pro"), 0);
        EXPECT_EQ(std::filesystem::symlink_status("rec.pro").type(),
                  std::filesystem::file_type::regular);
        EXPECT_EQ(tmp.read("rec.pro"), "new");
    }
    EXPECT_EQ(tmp.read("outside/victim"), "keep");
    EXPECT_FALSE(tmp.exists("outside/new"));
}

// The lock file this process holds, linked at a student's file names: no read, write, append
// or listing reaches it, the lock stays held throughout, and a replacement of a hard link's
// name leaves the lock file as it was.
TEST(Files, TheLockFileHeldHereIsNoFileUnderAnyName)
{
    TempDir tmp;
    dos_lock_reset();
    ASSERT_EQ(dos_lock_name("VKLM.LCK", "Ann"), DosLock::TAKEN);
    struct LinkCase {
        const char* name;
        bool hard;
    };
    constexpr LinkCase cases[] = {
        {"Ann.pro", false}, {"Ann.opt", true}, {"Ann.csv", false}, {"Bob.pro", true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.hard ? ::link("VKLM.LCK", c.name) : ::symlink("VKLM.LCK", c.name), 0);
        for (DosMode mode : {DosMode::READ_TEXT, DosMode::READ_BINARY}) {
            errno = 0;
            EXPECT_EQ(dos_open(c.name, mode), nullptr);
            EXPECT_EQ(errno, ENOENT);
        }
        for (DosMode mode : {DosMode::WRITE_TEXT, DosMode::WRITE_BINARY})
            EXPECT_EQ(dos_open(c.name, mode), nullptr);
        EXPECT_EQ(dos_append_line(c.name, "head\n", "line\n"), DosAppend::FAILED);
        EXPECT_FALSE(dos_exists(c.name));
        EXPECT_EQ(lock_in_child("VKLM.LCK", "ann"), DosLock::IN_USE);
    }
    EXPECT_TRUE(dos_folder_files("", ".pro").empty());
    EXPECT_EQ(tmp.read("VKLM.LCK"), "");

    tmp.write("Bob.$$$", "saved");
    EXPECT_EQ(dos_replace("Bob.$$$", "Bob.pro"), 0);
    EXPECT_EQ(tmp.read("Bob.pro"), "saved");
    EXPECT_EQ(tmp.read("VKLM.LCK"), "");
    EXPECT_EQ(lock_in_child("VKLM.LCK", "ann"), DosLock::IN_USE);
    dos_lock_reset();
}

TEST(Files, TheCurrentDirectoryIsReportedOnDriveC)
{
    TempDir tmp;
    std::string dir = dos_current_directory();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(dir.rfind("C:", 0), 0u);
    EXPECT_NE(dir.find(tmp.path()), std::string::npos);
}

} // namespace

// The index of a folder finds each name as dos_open would, without reading the folder again.
TEST(Files, AFolderIndexFindsNamesAsOpeningDoes)
{
    TempDir tmp;
    std::filesystem::create_directory("class");
    tmp.write("class/Dee.csv", "dee");
    tmp.write("class/PAT.OPT", "pat");
    tmp.write("class/Jos\xc3\xa9.pro", "jose"); // José, as the host spells it
    tmp.write("class/bad\xff.csv", "not a name of the code page");
    DosFolderIndex index;
    int error = -1;
    ASSERT_TRUE(dos_folder_index("class/", &index, &error));
    EXPECT_EQ(error, 0);
    // Columns: name looked up (code page 437), the name found ("" for none).
    const std::pair<const char*, const char*> cases[] = {
        {"Dee.csv",        "Dee.csv"       },
        {"DEE.CSV",        "Dee.csv"       },
        {"pat.opt",        "PAT.OPT"       },
        {"JOS\x90.PRO",    "Jos\x82.pro"   }, // É folds to é
        {"Rex.csv",        ""              },
        {"bad?.csv",       ""              },
    };
    for (const auto& [name, found] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_folder_find(index, name), found);
        DosFile* file = dos_open((std::string("class/") + name).c_str(), DosMode::READ_BINARY);
        EXPECT_EQ(file != nullptr, *found != '\0') << "the index and dos_open agree";
        if (file != nullptr)
            dos_close(file);
    }
    EXPECT_EQ(index.names.size(), 6u) << "every entry, . and .. included";
    EXPECT_FALSE(dos_folder_index("missing/", &index, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_TRUE(index.names.empty());
}
