// Any bytes as the maker's update page, whole or cut short: the joined text is the page without its
// line ends, and the marker found is the smallest one the text holds.
#include "FuzzFiles.h"
#include "platform/net/afxinetexcept.h"
#include "platform/net/afxinetfile.h"
#include "shell/UpdatePage.h"
#include "suite/VersionMarker.h"

#include <string>

using namespace zentavo;

namespace {

CString WithoutLineEnds(const uint8_t* pData, size_t nSize)
{
    std::string text;
    for (size_t n = 0; n < nSize; ++n)
        if (pData[n] != '\r' && pData[n] != '\n')
            text += char(pData[n]);
    return CString(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize == 0)
        return 0;
    // The first byte says whether the connection broke after the body.
    const DWORD dwErrorAfterBody = pData[0] & 1 ? ERROR_INTERNET_TIMEOUT : 0;
    CInternetFile page(std::string(reinterpret_cast<const char*>(pData + 1), nSize - 1), "http://fuzz/", 1,
                       dwErrorAfterBody);
    CString strLine, strText = "vorher:";
    try {
        JoinPageLines(&page, strLine, strText);
        FUZZ_EXPECT(dwErrorAfterBody == 0);
    } catch (CInternetException* pError) {
        FUZZ_EXPECT(dwErrorAfterBody != 0);
        pError->Delete();
    }
    FUZZ_EXPECT(FuzzSame(strText, "vorher:" + WithoutLineEnds(pData + 1, nSize - 1)));

    CString strMarker;
    const BOOL bFound = FindVersionMarker(strText, strMarker);
    FUZZ_EXPECT(bFound ? strText.Find(strMarker) >= 0 : strMarker == "XXX500XXX");
    const int nFound = atoi(strMarker.Mid(3));
    for (int n = 1; n < (bFound ? nFound : 501); ++n) {
        CString strSmaller;
        strSmaller.Format("XXX%dXXX", n);
        FUZZ_EXPECT(strText.Find(strSmaller) < 0);
    }
    return 0;
}
