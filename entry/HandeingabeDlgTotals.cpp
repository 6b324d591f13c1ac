// Line totals, net, VAT and gross from the shown page's store, in exact decimals and cents.
#include "entry/HandeingabeDlg.h"

namespace zentavo {

namespace {

// Commas become points in the store itself; the store keeps them.
void RewriteWithPoints(CString (&store)[CHandeingabeDlg::kRows])
{
    for (CString& text : store) {
        g_nEntryFindPos = text.Find(',');
        if (g_nEntryFindPos != -1)
            text = DecimalCommaToPoint(text);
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
                m_dLineTotalPage2[i] = Money();
        }
    }
    CString (&qty)[kRows] = bPage2 ? m_strQtyPage2 : m_strQtyPage1;
    CString (&price)[kRows] = bPage2 ? m_strUnitPricePage2 : m_strUnitPricePage1;
    Decimal (&qtyValue)[kRows] = bPage2 ? m_dQtyPage2 : m_dQtyPage1;
    Decimal (&priceValue)[kRows] = bPage2 ? m_dUnitPricePage2 : m_dUnitPricePage1;
    Money (&lineTotal)[kRows] = bPage2 ? m_dLineTotalPage2 : m_dLineTotalPage1;
    CString (&lineTotalText)[kRows] = bPage2 ? m_strLineTotalPage2 : m_strLineTotalPage1;
    RewriteWithPoints(qty);
    RewriteWithPoints(price);
    for (int i = 0; i < kRows; ++i) {
        ReadLineAmount(qty[i], qtyValue[i]);
        ReadUnitPrice(price[i], priceValue[i]);
        lineTotal[i] = Money::Product(qtyValue[i], priceValue[i]);
    }
    if (!bPage2) {
        for (int i = 0; i < kRows; ++i) {
            if (m_strDescriptionPage2[i].IsEmpty())
                m_strLineTotalPage2[i] = "0.00 €";
        }
    }

    // The net is the sum of the rounded line totals, so the lines of the invoice add up to it.
    Money net;
    for (const Money& amount : m_dLineTotalPage1)
        net += amount;
    for (const Money& amount : m_dLineTotalPage2)
        net += amount;
    m_dNetTotal = net;
    m_dVatAmount = m_dNetTotal.PercentOf(m_dVatRate);
    m_dGrossTotal = m_dNetTotal + m_dVatAmount;

    for (int i = 0; i < kRows; ++i) {
        m_strRowLineTotal[i] = lineTotal[i].Text();
        lineTotalText[i] = m_strRowLineTotal[i];
    }
    m_strNetTotal = m_dNetTotal.Text();
    m_strVatAmount = m_dVatAmount.Text();
    m_strGrossTotal = m_dGrossTotal.Text();
    UpdateData(FALSE);
}

}  // namespace zentavo
