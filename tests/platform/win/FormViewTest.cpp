// The form view: a view whose client area is a dialog template's controls.
#include "platform/test/afxtestinput.h"

#include "platform/afx.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// SetUp registers the template under this ID before the view is created, since the view's
// constructor names it.
const UINT IDD_TEST_FORM = 310;
enum : int { IDC_FORM_EDIT = 1101, IDC_FORM_BUTTON = 1102, IDC_FORM_HIDDEN = 1103, IDC_FORM_COUNT = 1104 };

// The hidden edit lacks WS_VISIBLE and is WS_DISABLED, and the count edit has no WS_TABSTOP. The
// tests rely on both, for the visibility checks and for the tab-stop search.
const AFX_DLGITEMTEMPLATE kFormItems[] = {
    {AfxControlClass::Edit, IDC_FORM_EDIT, nullptr, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 40, 20, 100, 14},
    {AfxControlClass::Button, IDC_FORM_BUTTON, "Übernehmen", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 40, 50, 60, 14},
    {AfxControlClass::Edit, IDC_FORM_HIDDEN, nullptr, WS_DISABLED | WS_BORDER, 0, 4, 4, 20, 14},
    {AfxControlClass::Edit, IDC_FORM_COUNT, nullptr, WS_VISIBLE | WS_BORDER, 0, 150, 20, 30, 14},
};
// A captionless WS_CHILD template of 300 by 120 dialog units in an 8-point font, which gives the
// 450 by 195 pixel total size checked later: 300 * 6 / 4 = 450 and 120 * 13 / 8 = 195.
const AFX_DLGTEMPLATE kFormTemplate = {IDD_TEST_FORM, nullptr, WS_CHILD, 0, 0, 0, 300, 120, 8, 0, FALSE,
                                       "MS Shell Dlg", kFormItems, std::size(kFormItems)};

class CTestFormView : public CFormView {
public:
    CTestFormView() : CFormView(IDD_TEST_FORM) {}
    // The same DDX calls fill the controls from the members on initial update and read them back
    // on UpdateData(TRUE), including the text-to-int conversion of the count.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_FORM_EDIT, m_strText);
        DDX_Text(pDX, IDC_FORM_COUNT, m_nCount);
    }
    CString m_strText = "Anfang";
    int m_nCount = 7;
    // Each handler appends its own token, so the order in which notifications arrived shows in one
    // string.
    std::string m_strLog;

protected:
    afx_msg void OnButton() { m_strLog += "button;"; }
    afx_msg void OnEditChange() { m_strLog += "change;"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestFormView, CFormView)
    ON_BN_CLICKED(IDC_FORM_BUTTON, &CTestFormView::OnButton)
    ON_EN_CHANGE(IDC_FORM_EDIT, &CTestFormView::OnEditChange)
END_MESSAGE_MAP()

class FormViewTest : public ::testing::Test {
protected:
    // The template is registered first because view creation looks it up, as the missing-template
    // test shows. The parent is shown so that visibility and focus checks see real widgets.
    void SetUp() override
    {
        AfxRegisterDialogTemplates(&kFormTemplate, 1);
        ASSERT_TRUE(m_parent.CreateEx(0, NULL, "Formular", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, NULL, NULL));
        m_pView = new CTestFormView;   // a view deletes itself with its window
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &m_parent, AFX_IDW_PANE_FIRST));
        m_parent.ShowWindow(SW_SHOW);
    }
    // Destroying the parent takes the view window with it, and with that the view object, so
    // m_pView is not used after this.
    void TearDown() override { m_parent.DestroyWindow(); }

    // A control's rectangle in the view's client coordinates, the space the template positions
    // convert into.
    CRect ClientRectOf(int nID)
    {
        CRect rect;
        m_pView->GetDlgItem(nID)->GetWindowRect(&rect);
        m_pView->ScreenToClient(&rect);
        return rect;
    }

    CWnd m_parent;
    CTestFormView* m_pView = nullptr;
};

TEST_F(FormViewTest, ControlsStandWhereTheTemplatePutsThem)
{
    struct Place {
        int nID;
        CRect rect;   // pixels: x * 6 / 4, y * 13 / 8 for "MS Shell Dlg" 8
    };
    // The expected values match converting position and size separately with rounding. For the
    // edit, the top 20 * 13 / 8 = 32.5 rounds to 33, and the height 14 * 13 / 8 = 22.75 rounds to
    // 23, which gives a bottom of 56.
    const Place places[] = {
        {IDC_FORM_EDIT, CRect(60, 33, 210, 56)},
        {IDC_FORM_BUTTON, CRect(60, 81, 150, 104)},
        {IDC_FORM_COUNT, CRect(225, 33, 270, 56)},
    };
    for (const Place& place : places) {
        ASSERT_NE(m_pView->GetDlgItem(place.nID), nullptr) << place.nID;
        EXPECT_EQ(m_pView->GetDlgItem(place.nID)->GetParent(), m_pView) << place.nID;
        EXPECT_EQ(ClientRectOf(place.nID), place.rect) << place.nID;
    }
    // The hidden edit still exists as a child of the view; it is only invisible and disabled.
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_FORM_HIDDEN)->IsWindowVisible());
    EXPECT_FALSE(m_pView->GetDlgItem(IDC_FORM_HIDDEN)->IsWindowEnabled());
    EXPECT_EQ(m_pView->GetTotalSize(), CSize(450, 195));
}

TEST_F(FormViewTest, InitialUpdateShowsTheMembersAndUpdateDataReadsThemBack)
{
    // Called by hand, since no document template drives this view.
    m_pView->OnInitialUpdate();
    CString text;
    m_pView->GetDlgItemText(IDC_FORM_EDIT, text);
    EXPECT_EQ(text, "Anfang");
    m_pView->GetDlgItemText(IDC_FORM_COUNT, text);
    EXPECT_EQ(text, "7");
    // Showing the members sends no change notification, as MFC's lockout does.
    EXPECT_EQ(m_pView->m_strLog, "");

    m_pView->SetDlgItemText(IDC_FORM_EDIT, "Kunde");
    m_pView->SetDlgItemText(IDC_FORM_COUNT, "42");
    // A TRUE result means every exchange succeeded, the conversion of "42" to the int member
    // included.
    EXPECT_TRUE(m_pView->UpdateData(TRUE));
    EXPECT_EQ(m_pView->m_strText, "Kunde");
    EXPECT_EQ(m_pView->m_nCount, 42);
}

TEST_F(FormViewTest, NotificationsReachTheViewsMessageMap)
{
    m_pView->OnInitialUpdate();
    // Typing reaches ON_EN_CHANGE before the click reaches ON_BN_CLICKED, so the log keeps that
    // order.
    AfxTestType(m_pView, IDC_FORM_EDIT, "x");
    AfxTestClick(m_pView, IDC_FORM_BUTTON);
    EXPECT_EQ(m_pView->m_strLog, "change;button;");
}

TEST_F(FormViewTest, ActivationFocusesTheFirstTabStop)
{
    // With the edit disabled, the first control both enabled and tab-stopped is the button.
    m_pView->GetDlgItem(IDC_FORM_EDIT)->EnableWindow(FALSE);
    m_pView->OnActivateView(TRUE, m_pView, m_pView);
    // The disabled edit and the control without a tab stop are passed over.
    EXPECT_EQ(AfxWidgetOf(m_pView)->window()->focusWidget(), AfxWidgetOf(m_pView->GetDlgItem(IDC_FORM_BUTTON)));
}

TEST(FormViewMissingTemplate, CreationFails)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "Formular", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, NULL, NULL));
    // Template 399 is never registered, so Create must fail and leave no pane child in the parent.
    struct CNoTemplateView : CFormView {
        CNoTemplateView() : CFormView(UINT(399)) {}
    };
    auto* pView = new CNoTemplateView;   // deletes itself when creation fails
    EXPECT_FALSE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parent, AFX_IDW_PANE_FIRST));
    EXPECT_EQ(parent.GetDlgItem(AFX_IDW_PANE_FIRST), nullptr);
    parent.DestroyWindow();
}

} // namespace
