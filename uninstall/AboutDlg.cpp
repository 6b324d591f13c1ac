/*
 * Binds the about box to template IDD_ABOUTBOX; its empty message map adds no handlers.
 */
#include "uninstall/AboutDlg.h"

#include "resources/rozora/resource.h"

namespace rozora {

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}

CAboutDlg::~CAboutDlg() = default;

}  // namespace rozora
