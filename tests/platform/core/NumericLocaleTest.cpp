#include "platform/afx.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

// Runs under LANG=de_DE.UTF-8: Qt takes the German locale, numbers must stay in the C locale.
TEST(NumericLocale, NumbersUseAPointUnderAGermanDesktop)
{
    std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    EXPECT_NE(ctype.find("de_DE"), std::string::npos) << "the German locale was not taken: " << ctype;
    CString text;
    text.Format("%.2f", 7.5);
    EXPECT_EQ(text, CString("7.50"));
    EXPECT_EQ(std::atof("7.5"), 7.5);
    EXPECT_EQ(std::strtod("19.25", nullptr), 19.25);
}
