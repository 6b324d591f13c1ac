/*
 * Builds the about box from dialog template IDD_ABOUTBOX, nothing more.
 */
#include "customerdb/AboutDlg.h"

#include "resources/orvada/resource.h"

namespace orvada {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}

}  // namespace orvada
