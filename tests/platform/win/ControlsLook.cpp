// Shows the controls dialog on a real screen for looking at it (under Xvfb for screenshots);
// it stays open until it is closed.
#include "ControlsTestSupport.h"

#include "platform/core/afxlocale.h"

#include <QApplication>

namespace {
class CLookDlg : public CControlsDlg {
public:
    BOOL OnInitDialog() override
    {
        CControlsDlg::OnInitDialog();
        const char* const rows[][2] = {{"Brot", "2,50 € "}, {"Milch", "1,10 € "}, {"Käse", "4,80 € "}};
        for (const auto& row : rows) {
            const int n = m_list.InsertItem(m_list.GetItemCount(), row[0]);
            m_list.SetItemText(n, 1, row[1]);
        }
        m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        m_progress.SetPos(60);
        SetDlgItemText(IDC_WRAP, "Bitte liefern Sie die Ware an die neue Anschrift.");
        SetDlgItemText(IDC_FIELD, "Müller");
        return TRUE;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AfxUseCNumericLocale();
    RegisterControlsTemplate();
    CLookDlg dlg;
    dlg.DoModal();
    return 0;
}
