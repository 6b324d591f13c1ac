// The letterhead, bank and tax lines the forms draw, built from the settings' values.
#include "settings/LetterheadLines.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

TEST(LetterheadLines, Formats)
{
    // Each label is followed by two spaces. Mobile and e-mail give an empty line, label and all,
    // for an empty value, and the BIC and IBAN lines end in a space.
    EXPECT_EQ(PhoneLine("0711 123"), CString("Telefon:  0711 123"));
    EXPECT_EQ(MobileLine("0170 9"), CString("Mobil:  0170 9"));
    EXPECT_EQ(MobileLine(""), CString(""));
    EXPECT_EQ(EmailLine("a@b.de"), CString("E - Mail:  a@b.de"));
    EXPECT_EQ(EmailLine(""), CString(""));
    EXPECT_EQ(BicLine("GENODEF1"), CString("BIC:  GENODEF1 "));
    EXPECT_EQ(IbanLine("DE12"), CString("IBAN:  DE12 "));
}

TEST(LetterheadLines, TaxLineByOption)
{
    // The line starts as "vorher" to show that BuildTaxLine replaces it; option 0 gives the tax
    // number, and options 1 and 2 both give the VAT ID.
    CString strLine = "vorher";
    BuildTaxLine(0, "12/345", "DE999", strLine);
    EXPECT_EQ(strLine, CString("Steuernummer: 12/345"));
    BuildTaxLine(1, "12/345", "DE999", strLine);
    EXPECT_EQ(strLine, CString("USt-Id-Nr.: DE999"));
    BuildTaxLine(2, "12/345", "DE999", strLine);
    EXPECT_EQ(strLine, CString("USt-Id-Nr.: DE999"));
}

}  // namespace
