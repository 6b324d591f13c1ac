#include "shell/VaroDoc.h"

namespace zentavo {

IMPLEMENT_DYNCREATE(CVaroDoc, CDocument)

BEGIN_MESSAGE_MAP(CVaroDoc, CDocument)
END_MESSAGE_MAP()

BOOL CVaroDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CVaroDoc::Serialize(CArchive& ar)
{
    // A saved file stays empty and an opened one changes nothing.
    if (ar.IsStoring()) {
    } else {
    }
}

}  // namespace zentavo
