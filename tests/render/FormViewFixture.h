// A main view with its document in a window of a chosen size, a data folder with the settings
// the forms read, and paints into a recording DC whose calls the tests look up.
#pragma once

#include "settings/DialogBrush.h"
#include "shell/VaroView.h"

#include "platform/gdi/afxrecorddc.h"

#include <gtest/gtest.h>

#include <vector>

using Calls = std::vector<AFX_DC_CALL>;

class FormViewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window of that client size for the view; the first is 1000 x 1000 (a form unit is a pixel).
    void ResizeView(int cx, int cy);
    // OnPrepareDC and OnDraw on a fresh recording DC, as a paint does.
    Calls Paint();

    // Writes a file of the data folder byte for byte; Remove deletes it.
    static void WriteDataFile(const char* pszName, const CString& strContent);
    static void RemoveDataFile(const char* pszName);
    static BOOL DataFileExists(const char* pszName);
    static CString ReadDataFile(const char* pszName);

    // A three-line invoice with letterhead, totals and every option text switched on.
    void FillInvoice();
    // The amounts and the due date as the reminder dialog leaves them.
    void FillReminderValues();
    // A logo of that size in the data folder, read into the view as the start reads Logo.bmp.
    void LoadLogo(int nWidth, int nHeight);

    zentavo::CVaroView* m_pView = nullptr;
    CDocument* m_pDoc = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

// The TextOut calls drawing exactly that text, in order.
std::vector<AFX_DC_CALL> TextCalls(const Calls& calls, const CString& strText);
// The first TextOut of that text; fails the test when there is none.
AFX_DC_CALL TextCall(const Calls& calls, const CString& strText);
BOOL HasText(const Calls& calls, const CString& strText);
// Calls of that kind ("BitBlt", "LineTo", ...), in order.
std::vector<AFX_DC_CALL> CallsOf(const Calls& calls, const char* pszCall);
// The lower-left corners of the BitBlt calls, with the bitmap's size.
struct Blit {
    int x, y, cx, cy;
    bool operator==(const Blit&) const = default;
};
std::vector<Blit> Blits(const Calls& calls);
// The y of every rule (MoveTo and LineTo at one height from x -490 to x 185).
std::vector<int> RuleHeights(const Calls& calls);

// The font role that drew a text, by face, height and weight.
const char* FontRoleOf(const AFX_DC_CALL& call);

// A customer's name, first and last name fields together, too long for the address area.
inline constexpr char kLongCustomerName[] = "Dr. med. Friederike von Hohenzollern-Sigmaringen Immobilien GmbH";

// The piece repeated until the text is at least that long.
CString LongText(const char* pszPiece, int nBytes);

// The alignments the forms draw their texts with.
constexpr UINT kLeftBaseline = TA_LEFT | TA_BASELINE;
constexpr UINT kRightBaseline = TA_RIGHT | TA_BASELINE;
