/*
 * Checks how ReadLogoPosition turns the lines of LogoKor.dat under the base path into the logo's
 * screen and print points. A missing file keeps both points as they were, and two lines set only
 * the screen point. Any value that is no int, or lies beyond ±1000 on screen or ±5000 on paper,
 * gives the defaults for both points.
 */
#include "settings/LogoPosition.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace zentavo;

namespace {

// Positions in memory before the read, other than the defaults, so that a kept value shows.
const CPoint kScreenBefore{-100, 450};
const CPoint kPrintBefore{490, -40};

struct LogoFileCase {
    const char* pszName;
    std::optional<std::string> content;   // nothing: the file is missing
    CPoint ptScreen;
    CPoint ptPrint;
};

class LogoPositionFile : public ::testing::TestWithParam<LogoFileCase> {};

TEST_P(LogoPositionFile, ReadsPositionsOnASheetAndTakesTheDefaultsForOthers)
{
    const LogoFileCase& c = GetParam();
    if (c.content)
        Put(InData("LogoKor.dat"), *c.content);
    CPoint ptScreen = kScreenBefore, ptPrint = kPrintBefore;
    ReadLogoPosition(kBasePath, ptScreen, ptPrint);
    EXPECT_EQ(ptScreen, c.ptScreen);
    EXPECT_EQ(ptPrint, c.ptPrint);
}

// Values are read as screen y, screen x, print y, print x, so "430, -20" gives the screen point
// (-20, 430); -2147483648 fits an int but is off the screen form, so the defaults follow.
INSTANTIATE_TEST_SUITE_P(Table, LogoPositionFile, ::testing::Values(
    LogoFileCase{"missing", std::nullopt, kScreenBefore, kPrintBefore},
    LogoFileCase{"four_lines", "430\r\n-20\r\n-80\r\n610\r\n", {-20, 430}, {610, -80}},
    LogoFileCase{"two_lines_keep_the_paper", "480\r\n-30\r\n", {-30, 480}, kPrintBefore},
    LogoFileCase{"edges_of_the_sheets", "-1000\r\n1000\r\n5000\r\n-5000\r\n", {1000, -1000}, {-5000, 5000}},
    LogoFileCase{"beyond_every_int", "999999999999 -5 abc 2147483648", kDefaultLogoScreen, kDefaultLogoPrint},
    LogoFileCase{"smallest_int", "-2147483648\r\n-40\r\n-40\r\n550\r\n", kDefaultLogoScreen, kDefaultLogoPrint},
    LogoFileCase{"off_the_screen_form", "470\r\n1001\r\n-40\r\n550\r\n", kDefaultLogoScreen, kDefaultLogoPrint},
    LogoFileCase{"off_the_paper", "470\r\n-40\r\n-5001\r\n550\r\n", kDefaultLogoScreen, kDefaultLogoPrint}),
    [](const ::testing::TestParamInfo<LogoFileCase>& info) { return std::string(info.param.pszName); });

}  // namespace
