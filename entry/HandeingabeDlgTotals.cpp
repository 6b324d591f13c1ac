// Line totals, net, VAT and gross from the shown page's store.
#include "entry/HandeingabeDlg.h"

#include "entry/EntryRows.h"

#include <cstdlib>

namespace {

// Cents by formatting with "%.2f" and reading the text back.
double RoundToCents(double dAmount)
{
    CString text;
    text.Format("%.2f", dAmount);
    return std::atof(text);
}

// Commas become points in the store itself, then the text is read as a number.
void ParseStore(CString (&store)[CHandeingabeDlg::kRows], double (&numbers)[CHandeingabeDlg::kRows])
{
    for (int i = 0; i < CHandeingabeDlg::kRows; ++i) {
        g_nEntryFindPos = store[i].Find(',');
        if (g_nEntryFindPos != -1)
            store[i].Replace(',', '.');
        numbers[i] = std::atof(store[i]);
    }
    g_nEntryFindPos = 0;
}

}  // namespace

void CHandeingabeDlg::RecalcTotals()
{
    const BOOL bPage2 = m_nPage == 2;
    if (!bPage2) {
        for (int i = 0; i < kRows; ++i) {
            if (m_strQtyPage2[i].IsEmpty() && m_strUnitPricePage2[i].IsEmpty())
                m_dLineTotalPage2[i] = 0;
        }
    }
    CString (&qty)[kRows] = bPage2 ? m_strQtyPage2 : m_strQtyPage1;
    CString (&price)[kRows] = bPage2 ? m_strUnitPricePage2 : m_strUnitPricePage1;
    double (&qtyValue)[kRows] = bPage2 ? m_dQtyPage2 : m_dQtyPage1;
    double (&priceValue)[kRows] = bPage2 ? m_dUnitPricePage2 : m_dUnitPricePage1;
    double (&lineTotal)[kRows] = bPage2 ? m_dLineTotalPage2 : m_dLineTotalPage1;
    CString (&lineTotalText)[kRows] = bPage2 ? m_strLineTotalPage2 : m_strLineTotalPage1;
    ParseStore(qty, qtyValue);
    ParseStore(price, priceValue);
    for (int i = 0; i < kRows; ++i)
        lineTotal[i] = qtyValue[i] * priceValue[i];
    if (!bPage2) {
        for (int i = 0; i < kRows; ++i) {
            if (m_strDescriptionPage2[i].IsEmpty())
                m_strLineTotalPage2[i] = "0.00 €";
        }
    }

    double dSum = 0;
    for (double d : m_dLineTotalPage1)
        dSum += d;
    for (double d : m_dLineTotalPage2)
        dSum += d;
    m_dNetTotal = RoundToCents(dSum);
    m_dVatAmount = RoundToCents(m_dNetTotal / 100 * m_dVatRate);
    m_dGrossTotal = m_dNetTotal + m_dVatAmount;

    for (int i = 0; i < kRows; ++i) {
        m_strRowLineTotal[i] = EntryMoneyText(lineTotal[i]);
        lineTotalText[i] = m_strRowLineTotal[i];
    }
    m_strNetTotal = EntryMoneyText(m_dNetTotal);
    m_strVatAmount = EntryMoneyText(m_dVatAmount);
    m_strGrossTotal = EntryMoneyText(m_dGrossTotal);
    UpdateData(FALSE);
}
