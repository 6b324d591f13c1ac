// The running program with a print server of the test's own as its only printer; skipped where
// CUPS is not installed.
#pragma once

#include "PrivateCups.h"
#include "ZentavoFixture.h"

class PrintingTest : public ZentavoTest {
protected:
    void SetUp() override
    {
        const std::string strMissing = PrivateCups::MissingProgram();
        if (!strMissing.empty())
            GTEST_SKIP() << "CUPS is not installed (" << strMissing << " is missing); scripts/setup.sh installs it";
        ZentavoTest::SetUp();
        std::string strFailure;
        ASSERT_TRUE(m_cups.StartAsTheOnlyPrinter(strFailure)) << strFailure;
    }
    void TearDown() override
    {
        if (!PrivateCups::MissingProgram().empty())
            return;
        ZentavoTest::TearDown();
    }

    PrivateCups m_cups;
};
