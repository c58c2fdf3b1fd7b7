// The critical-error handler: the message of every DOS code with its drive letter, character
// devices that record nothing, and codes above the table.
#include "help/critical.h"

#include <gtest/gtest.h>

namespace {

struct CriticalCase {
    std::uint16_t device_word;
    std::uint16_t code;
    const char* text; // nullptr: nothing recorded
};

// clang-format off
constexpr CriticalCase CRITICAL_CASES[] = {
    {2,      0,      "Disk in drive C is write protected"},
    {2,      1,      "Unknown drive C"},
    {2,      2,      "Drive C is not ready"},
    {2,      3,      "3"},
    {2,      4,      "Data error on drive C"},
    {2,      5,      "5"},
    {2,      6,      "Seek error on drive C"},
    {2,      7,      "Unknown disk format on drive C"},
    {2,      8,      "Sector not found on drive C"},
    {2,      9,      "9"},
    {2,      10,     "Write error on drive C"},
    {2,      11,     "Read error on drive C"},
    {2,      12,     "General failure accessing drive C"},
    {0,      2,      "Drive A is not ready"},
    {1,      0,      "Disk in drive B is write protected"},
    {0x0702, 0x0302, "Drive C is not ready"},            // only the low byte is the code
    {0x0080, 4,      "Data error on drive A"},           // the drive is the low 7 bits
    {2,      13,     "Disk error 13 on drive C"},        // beyond the table: code and drive
    {25,     255,    "Disk error 255 on drive Z"},
    {0x8002, 2,      nullptr},                           // character device: the printer
    {0x8000, 9,      nullptr},
};
// clang-format on

TEST(CriticalError, RecordsTheDriveMessageOfEachCode)
{
    for (const CriticalCase& c : CRITICAL_CASES) {
        SCOPED_TRACE(testing::Message() << "word " << c.device_word << " code " << c.code);
        critical_reset();
        critical_error_handler(c.device_word, c.code);
        if (c.text == nullptr) {
            EXPECT_FALSE(g_critical.pending);
            EXPECT_STREQ(g_critical.text, "");
        } else {
            EXPECT_TRUE(g_critical.pending);
            EXPECT_STREQ(g_critical.text, c.text);
        }
    }
}

TEST(CriticalError, ALaterErrorReplacesOneNotYetShown)
{
    critical_reset();
    critical_error_handler(0, 2);
    critical_error_handler(1, 0);
    EXPECT_TRUE(g_critical.pending);
    EXPECT_STREQ(g_critical.text, "Disk in drive B is write protected");
    // A printer fault afterwards leaves the disk message waiting.
    critical_error_handler(0x8000, 10);
    EXPECT_STREQ(g_critical.text, "Disk in drive B is write protected");
    critical_reset();
    EXPECT_FALSE(g_critical.pending);
}

} // namespace
