// CVaroDoc: the program's one document. It holds no data; the invoice lives in the view.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CVaroDoc : public CDocument {
    DECLARE_DYNCREATE(CVaroDoc)
protected:
    CVaroDoc() = default;

public:
    ~CVaroDoc() override = default;
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;

protected:
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
