/*
 * Checks the registered dialog templates and string table of the customer database program. The
 * suite registers images and resources once, then each test looks a template up by ID and inspects
 * its size, font, control IDs, styles, texts and image references. FindItem is the linear lookup
 * shared by the tests that read single controls.
 */
#include "resources/orvada/OrvadaResources.h"
#include "resources/orvada/images.h"
#include "resources/orvada/resource.h"

#include "platform/afx.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class OrvadaResources : public ::testing::Test {
protected:
    // Registration runs once before the first test of the suite, not before each test, so every
    // test reads the same registered data.
    static void SetUpTestSuite()
    {
        RegisterOrvadaImages();
        RegisterOrvadaResources();
    }
};

// Returns the first item whose nID matches, scanning the nItems entries in order, or nullptr when
// no control has that ID.
const AFX_DLGITEMTEMPLATE* FindItem(const AFX_DLGTEMPLATE& tmpl, UINT nID)
{
    for (size_t i = 0; i < tmpl.nItems; ++i)
        if (tmpl.pItems[i].nID == nID)
            return &tmpl.pItems[i];
    return nullptr;
}

TEST_F(OrvadaResources, TheFormHasItsSizeFontAndDistinctControls)
{
    const AFX_DLGTEMPLATE* pForm = AfxFindDialogTemplate(IDD_ORVADA_FORM);
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->cx, 667);
    EXPECT_EQ(pForm->cy, 418);
    EXPECT_STREQ(pForm->pszFaceName, "MS Shell Dlg");
    EXPECT_EQ(pForm->wPointSize, 8);
    std::set<UINT> ids;
    // insert's second member is false for an ID already in the set, so each duplicate control ID
    // fails once, with the ID in the message.
    for (size_t i = 0; i < pForm->nItems; ++i)
        EXPECT_TRUE(ids.insert(pForm->pItems[i].nID).second) << pForm->pItems[i].nID;
    // The form's controls are numbered without a gap but one: the number between "clear search"
    // and the status picture belongs to no control.
    constexpr UINT nUnassigned = IDC_CLEAR_SEARCH + 1;
    static_assert(nUnassigned + 1 == IDC_STATUS_PICTURE);
    // Every ID from the hand-over button to the take-search button must occur exactly once, except
    // nUnassigned, whose expected count is 0.
    for (UINT nID = IDC_HAND_OVER_ADDRESS; nID <= IDC_TAKE_SEARCH_INTO_FORM; ++nID)
        EXPECT_EQ(ids.count(nID), nID == nUnassigned ? 0u : 1u) << nID;
}

TEST_F(OrvadaResources, EveryPictureAndIconOfTheTemplatesIsDrawn)
{
    for (UINT nTemplate : {IDD_ORVADA_FORM, IDD_ABOUTBOX}) {
        const AFX_DLGTEMPLATE* pTemplate = AfxFindDialogTemplate(nTemplate);
        ASSERT_TRUE(pTemplate);
        for (size_t i = 0; i < pTemplate->nItems; ++i) {
            const AFX_DLGITEMTEMPLATE& item = pTemplate->pItems[i];
            // SS_TYPEMASK isolates the static control's type field, because SS_BITMAP and SS_ICON
            // are values within that field, not independent flags that a plain AND could test.
            DWORD dwType = item.dwStyle & SS_TYPEMASK;
            if (item.kind != AfxControlClass::Static || (dwType != SS_BITMAP && dwType != SS_ICON))
                continue;
            AfxResourceType type = dwType == SS_BITMAP ? AfxResourceType::Bitmap : AfxResourceType::Icon;
            // A bitmap static needs a Bitmap resource under its nImageID and an icon static an
            // Icon resource; a missing one fails with its ID in the message.
            EXPECT_TRUE(AfxFindResourceData(type, item.nImageID)) << item.nImageID;
        }
    }
}

TEST_F(OrvadaResources, ButtonTextsAndTheHiddenNumberEdit)
{
    const AFX_DLGTEMPLATE* pForm = AfxFindDialogTemplate(IDD_ORVADA_FORM);
    ASSERT_TRUE(pForm);
    EXPECT_STREQ(FindItem(*pForm, IDC_HAND_OVER_ADDRESS)->pszText, "  Adresse in Rechnung übernehmen");
    EXPECT_STREQ(FindItem(*pForm, IDC_CANCEL_HAND_OVER)->pszText, "  Abbrechen");
    EXPECT_STREQ(FindItem(*pForm, IDC_SAVE_CUSTOMER)->pszText, "Geänderte Kundendaten \r übernehmen");
    EXPECT_TRUE(FindItem(*pForm, IDC_SAVE_CUSTOMER)->dwStyle & BS_MULTILINE);
    const AFX_DLGITEMTEMPLATE* pNumber = FindItem(*pForm, IDC_CUSTOMER_NUMBER);
    EXPECT_TRUE(pNumber->dwStyle & WS_DISABLED);
    EXPECT_FALSE(pNumber->dwStyle & WS_VISIBLE);
}

TEST_F(OrvadaResources, TheTitleAndTheOleMessageStandInTheStringTable)
{
    CString title;
    ASSERT_TRUE(title.LoadString(IDR_MAINFRAME));
    // The main-frame string holds newline-separated parts; only the part before the first newline
    // is compared as the window title.
    EXPECT_EQ(title.Left(title.Find('\n')), CString("Orvada - Datenbank Bereit"));
    CString message;
    ASSERT_TRUE(message.LoadString(IDP_OLE_INIT_FAILED));
    EXPECT_EQ(message, CString("OLE-Initialisierungsfehler. Stellen Sie sicher, dass die OLE-Bibliotheken in der richtigen Version vorliegen."));
}

} // namespace
