// Every caption of every dialog template of the three programs fits its control in the installed
// stand-in face, laid out as the button or static draws it: broken between words where the control
// breaks words, each line no wider than the control's room for it and all lines within its height.
#include "platform/afx.h"
#include "resources/orvada/OrvadaResources.h"
#include "resources/rozora/RozoraResources.h"
#include "resources/zentavo/ZentavoResources.h"

#include "platform/test/afxtestcaptions.h"

#include <gtest/gtest.h>

namespace {

// The programs share ids, so each registers its templates and has them checked before the next.
TEST(DialogCaptions, FitTheirControlsInEveryProgram)
{
    for (void (*pRegister)() : {RegisterZentavoResources, RegisterOrvadaResources, RegisterRozoraResources}) {
        pRegister();
        for (const AFX_DLGTEMPLATE* pTemplate : AfxRegisteredDialogTemplates())
            EXPECT_EQ(AfxTestCaptionsThatDoNotFit(*pTemplate), "") << "template " << pTemplate->nID;
    }
}

}  // namespace
