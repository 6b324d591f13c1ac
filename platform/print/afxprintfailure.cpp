/*
 * Builds the failure texts of a print job: the fixed sentence, then, after a blank line, the
 * reason the DC's surface reports, if it has one.
 */
#include "platform/print/afxprintfailure.h"
#include "platform/gdi/afxdc.h"
#include "platform/gdi/afxdevicecontext_p.h"
#include "platform/print/afxprinttexts_p.h"

namespace {
CString WithReason(const char* pszText, const CDC& dc)
{
    // A handle with no device context behind it gives the fixed sentence alone.
    const AfxDeviceContext* ctx = AfxDeviceContext::From(dc.m_hDC);
    const CString strReason = ctx ? ctx->surface->FailureText() : CString();
    return strReason.IsEmpty() ? CString(pszText) : CString(pszText) + "\n\n" + strReason;
}
} // namespace

CString AfxPrintStartFailedText(const CDC& dc)
{
    return WithReason(AFX_PRINT_FAILED_TO_START_TEXT, dc);
}

CString AfxPrintEndFailedText(const CDC& dc)
{
    return WithReason(AFX_PRINT_FAILED_TO_END_TEXT, dc);
}
