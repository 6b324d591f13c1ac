/*
 * Turns a list of source file names into a googletest filter of Suite.Name entries, going by the
 * file each registered test was written in. Tests are kept when they are named, or when they are
 * not named after a leading '-'. Names that match no test are reported.
 */
#include "platform/test/sourcefilter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

bool AfxTestTakeOnlySources(const char* pszSources)
{
    // Any filter other than the default "*" came from the command line and is left alone.
    if (!pszSources || GTEST_FLAG_GET(filter) != "*")
        return true;
    const bool bAllBut = *pszSources == '-';
    std::set<std::string> named;
    std::istringstream names(pszSources + (bAllBut ? 1 : 0));
    for (std::string strName; std::getline(names, strName, ',');) {
        if (!strName.empty())
            named.insert(strName);
    }
    std::set<std::string> found;
    std::string strFilter;
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int nSuite = 0; nSuite < tests.total_test_suite_count(); ++nSuite) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(nSuite);
        for (int nTest = 0; nTest < suite.total_test_count(); ++nTest) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(nTest);
            const std::string strFile = std::filesystem::path(test.file()).filename().string();
            const bool bNamed = named.count(strFile) != 0;
            if (bNamed)
                found.insert(strFile);
            // A test is kept when whether it is named differs from bAllBut.
            if (bNamed == bAllBut)
                continue;
            strFilter += std::string(strFilter.empty() ? "" : ":") + test.test_suite_name() + "." + test.name();
        }
    }
    bool bAllFound = true;
    for (const std::string& strName : named) {
        if (found.count(strName) == 0) {
            std::fprintf(stderr, "No test is written in %s\n", strName.c_str());
            bAllFound = false;
        }
    }
    // An empty list becomes "-*", so no test runs.
    GTEST_FLAG_SET(filter, strFilter.empty() ? "-*" : strFilter);
    return bAllFound;
}
