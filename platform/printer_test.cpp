// The spooler stream of lpt1 on a host without a parallel port: a spooler that takes nothing,
// one that never ends, one that ends at once, and the stops a waiting write must heed (the
// student's cancel, the host's request to end). Each wait must end within its bound, and the
// spooler must be gone afterwards.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "platform/machine.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

int g_cancel_after = -1; // looks at the cancel check before it says yes; -1 never
int g_cancel_looks = 0;

bool test_cancel_check()
{
    ++g_cancel_looks;
    return g_cancel_after >= 0 && g_cancel_looks > g_cancel_after;
}

class Spooler : public ::testing::Test {
  protected:
    void SetUp() override
    {
        struct stat st;
        if (::stat("/dev/lp0", &st) == 0)
            GTEST_SKIP() << "this host has a parallel printer port; nothing is sent to it";
        const char* path = std::getenv("PATH");
        saved_path_ = path ? path : "";
        fs::create_directory(dir_.path() + "/bin");
        g_cancel_after = -1;
        g_cancel_looks = 0;
        machine_clear_shutdown();
    }
    void TearDown() override
    {
        ::setenv("PATH", saved_path_.c_str(), 1);
        printer_set_cancel_check(nullptr);
        machine_clear_shutdown();
    }

    // Opens lpt1 on a stand-in spooler that writes its process id, then runs the script body.
    std::FILE* open(const std::string& body)
    {
        std::string name = dir_.path() + "/bin/lp";
        dir_.write("bin/lp", "#!/bin/sh\necho $$ > \"" + dir_.path() + "/pid\"\n" + body + "\n");
        fs::permissions(name, fs::perms::owner_all);
        ::setenv("PATH", (dir_.path() + "/bin:" + saved_path_).c_str(), 1);
        return printer_open_stream("lpt1");
    }
    // The spooler (a process group of its own) has been ended and reaped.
    bool spooler_gone() const
    {
        std::string text = dir_.read("pid");
        int pid = std::atoi(text.c_str());
        return pid > 0 && ::kill(-pid, 0) != 0 && errno == ESRCH;
    }

    TempDir dir_;
    std::string saved_path_;
};

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Writes a megabyte, more than any pipe holds; errno of the failure, or 0.
int write_a_lot(std::FILE* stream)
{
    std::string block(4096, 'x');
    for (int i = 0; i < 256; ++i)
        if (std::fwrite(block.data(), 1, block.size(), stream) != block.size())
            return errno;
    return std::fflush(stream) == 0 ? 0 : errno;
}

TEST_F(Spooler, AFullPipeWaitsButHeedsEveryStop)
{
    struct Case {
        const char* what;
        int cancel_after; // -1: the host's request to end instead
        int error;
        double at_most; // seconds
    };
    const Case CASES[] = {
        {"the student cancels at the third look", 2,  ECANCELED, 1.0},
        {"the program is to end",                 -1, EINTR,     0.5},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        std::FILE* stream = open("exec sleep 60"); // never reads its input
        ASSERT_NE(stream, nullptr);
        g_cancel_looks = 0;
        g_cancel_after = c.cancel_after;
        printer_set_cancel_check(test_cancel_check);
        if (c.cancel_after < 0)
            machine_request_shutdown(SIGTERM);
        auto start = Clock::now();
        EXPECT_EQ(write_a_lot(stream), c.error);
        EXPECT_LT(seconds_since(start), c.at_most);
        // Closing does not wait for a spooler no longer wanted, and is no failure of it.
        start = Clock::now();
        EXPECT_EQ(std::fclose(stream), 0);
        EXPECT_LT(seconds_since(start), 1.5);
        EXPECT_TRUE(spooler_gone());
        machine_clear_shutdown();
    }
}

TEST_F(Spooler, TheVerdictComesWithinItsBound)
{
    struct Case {
        const char* what;
        const char* body;
        int result;
        double at_least; // seconds
        double at_most;
    };
    const Case CASES[] = {
        {"takes the job and succeeds",   "cat > /dev/null",                0,  0.0, 1.0},
        {"takes the job and fails",      "cat > /dev/null; exit 3",        -1, 0.0, 1.0},
        {"takes the job and never ends", "cat > /dev/null; exec sleep 60", -1, 4.5, 7.0},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        std::FILE* stream = open(c.body);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(write_a_lot(stream), 0);
        auto start = Clock::now();
        EXPECT_EQ(std::fclose(stream), c.result);
        double took = seconds_since(start);
        EXPECT_GE(took, c.at_least);
        EXPECT_LT(took, c.at_most);
        EXPECT_TRUE(spooler_gone());
    }
}

TEST_F(Spooler, ACancelDuringTheWaitForTheVerdictEndsTheSpoolerAtOnce)
{
    std::FILE* stream = open("cat > /dev/null; exec sleep 60");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(write_a_lot(stream), 0);
    g_cancel_after = 3;
    printer_set_cancel_check(test_cancel_check);
    auto start = Clock::now();
    EXPECT_EQ(std::fclose(stream), 0);
    EXPECT_LT(seconds_since(start), 1.5);
    EXPECT_TRUE(spooler_gone());
}

TEST_F(Spooler, ASpoolerThatEndsAtOnceMakesTheWritesFail)
{
    // Without a handler of its own the broken pipe's signal would end this test program.
    std::FILE* stream = open("exit 0");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(write_a_lot(stream), EPIPE);
    std::fclose(stream);
    EXPECT_TRUE(spooler_gone());
}

} // namespace
