#include "customerdb/AboutDlg.h"

#include "orvada/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}
