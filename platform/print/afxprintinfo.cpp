/*
 * Owns the job's print dialog and the printer DC stored in it.
 */
#include "platform/print/afxprintinfo.h"
#include "platform/print/afxprintdlg.h"

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE)) {}

CPrintInfo::~CPrintInfo()
{
    if (m_pPD->m_pd.hDC)
        ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}
