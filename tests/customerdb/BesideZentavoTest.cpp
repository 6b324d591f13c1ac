// Orvada's library and Zentavo's shell in one binary: both programs name their frame CMainFrame,
// and each keeps its own.
#include "customerdb/MainFrm.h"
#include "shell/MainFrm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CRuntimeClass* OrvadaFrame()
{
    using namespace orvada;
    return RUNTIME_CLASS(CMainFrame);
}

CRuntimeClass* ZentavoFrame()
{
    using namespace zentavo;
    return RUNTIME_CLASS(CMainFrame);
}

}  // namespace

TEST(BesideZentavo, EachProgramMakesItsOwnFrame)
{
    EXPECT_NE(OrvadaFrame(), ZentavoFrame());
    for (CRuntimeClass* pClass : {OrvadaFrame(), ZentavoFrame()}) {
        EXPECT_STREQ(pClass->m_lpszClassName, "CMainFrame");
        std::unique_ptr<CObject> pFrame(pClass->CreateObject());
        ASSERT_NE(pFrame, nullptr);
        EXPECT_EQ(pFrame->GetRuntimeClass(), pClass);
        EXPECT_TRUE(pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    }
}
