// The status panel in the main window as the screen the test runs on sizes it (1024 x 768,
// 1366 x 768 and 1920 x 1080, each in a process of its own): each value stands at its place, and
// its label ends at least a blank's width before it, drawn whole, in every form that shows it.
#include "ZentavoFixture.h"

#include "platform/gdi/afxdevicedesc.h"
#include "platform/gdi/afxrecorddc.h"

#include <algorithm>
#include <vector>

using namespace zentavo;

namespace {

using Calls = std::vector<AFX_DC_CALL>;

class StatusPanel : public ZentavoTest {
protected:
    void SetUp() override
    {
        ZentavoTest::SetUp();
        WriteFile(DataFile("RechnungenSpeichernJaNein.dat"), "Ein");
        AnswerWelcomeBox(m_script);
        ASSERT_NE(Start(), nullptr);
        m_pView->GetClientRect(&m_rectClient);
    }
    // A paint of the view at its size in the maximised main window.
    Calls Paint()
    {
        CRecordingDC dc(AFX_DEVICE_DESC::Screen(m_rectClient.Width(), m_rectClient.Height()));
        m_pView->OnPrepareDC(&dc);
        m_pView->OnDraw(&dc);
        return dc.GetCalls();
    }
    // The width of a blank in the call's font, in device pixels, as the paint maps the form.
    int BlankWidth(const AFX_DC_CALL& call) const
    {
        CRecordingDC dc(AFX_DEVICE_DESC::Screen(m_rectClient.Width(), m_rectClient.Height()));
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(1000, 1000);
        dc.SetViewportExt(m_rectClient.Width(), -m_rectClient.Height());
        LOGFONT font = call.font;
        font.lfWidth = 0;
        CFont blankFont;
        blankFont.CreateFontIndirect(&font);
        CFont* pOld = dc.SelectObject(&blankFont);
        CSize size = dc.GetTextExtent(" ");
        dc.SelectObject(pOld);
        dc.LPtoDP(&size);
        return size.cx;
    }

    CTestScript m_script;
    CRect m_rectClient;
};

const AFX_DC_CALL* TextAt(const Calls& calls, int x, int y)
{
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const AFX_DC_CALL& call) {
        return call.strCall == "TextOut" && call.args == std::vector<int>{x, y};
    });
    return found == calls.end() ? nullptr : &*found;
}

TEST_F(StatusPanel, EachValueStandsAtItsPlaceAfterItsLabel)
{
    // The main window fills the screen, so the form's scale is the screen's.
    EXPECT_GT(m_rectClient.Width(), 1000);
    g_strBackupState = "Ein";
    for (int nFormMode : {1, 2, 3, 4, 5, 6}) {
        g_nFormMode = nFormMode;
        const Calls calls = Paint();
        for (int y : {-300, -350, -400}) {
            const AFX_DC_CALL* pLabel = TextAt(calls, 220, y);
            const AFX_DC_CALL* pValue = TextAt(calls, 430, y);
            ASSERT_TRUE(pLabel && pValue) << "mode " << nFormMode << ", y " << y;
            const CRect& label = pLabel->rectDevice;
            EXPECT_TRUE(!pLabel->bClipped || (pLabel->rectClip.left <= label.left && label.right <= pLabel->rectClip.right))
                << pLabel->strText.GetString() << " is drawn whole";
            EXPECT_LE(label.right + BlankWidth(*pLabel), pValue->rectDevice.left)
                << pLabel->strText.GetString() << pValue->strText.GetString() << " in mode " << nFormMode;
        }
    }
}

}  // namespace
