/*
 * Runs the life of documents, their views and the single-document template. The template creates
 * the document from its runtime class and the frame through LoadFrame with a CCreateContext, and
 * each view joins its document in OnCreate from that context. A document keeps raw pointers to its
 * views and to its template, and the template keeps one to its only document; destructors clear
 * these links on both sides. Closing destroys the views' frames, then deletes the document when
 * m_bAutoDelete is set. Views paint and print through the same OnPrepareDC and OnDraw, and the
 * archive passes reads and writes straight to its file.
 */
#include "platform/win/docview.h"
#include "platform/win/app.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/gdi/afxgdi.h"
#include "platform/print/afxprintinfo.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    {WM_INITIALUPDATE, 0, 0, 0,
     AFX_MSG_THUNK(call.lResult = pThis->OnInitialUpdateMessage(call.wParam, call.lParam))},
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

// Documents.

CDocument::~CDocument()
{
    // Clears the template's link, so a single-document template drops its m_pOnlyDoc before this
    // object is gone.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    // A null title is stored as empty; every frame showing a view of this document then redraws
    // its title.
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    // The title is the file's name with its extension, as the shell shows it.
    int iName = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/')) + 1;
    // For "C:\\data\\a.txt" the last separator is at 7, so the title is "a.txt"; with no separator
    // both searches give -1 and the whole path is the title.
    SetTitle(m_strPathName.Mid(iName));
    if (bAddToMRU)
        if (CWinApp* pApp = AfxGetApp())
            pApp->AddToRecentFileList(m_strPathName);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // With no path, the next save goes through the file-name prompt.
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveModified()
{
    // Nothing in the suite ever marks a document modified; an unmodified one closes at once.
    return !IsModified() || DoFileSave();
}

BOOL CDocument::DoFileSave()
{
    // An empty path is passed as nullptr, which makes DoSave ask for a name.
    return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    // Always prompts, even when the document already has a path.
    DoSave(nullptr);
}

void CDocument::OnCloseDocument()
{
    // Views must not delete the document while their frames go.
    BOOL bAutoDelete = m_bAutoDelete;
    // While frames are destroyed, each view's destructor calls RemoveView; with auto-delete still
    // on, the last one would close and delete this document in the middle of the loop.
    m_bAutoDelete = FALSE;
    while (!m_views.empty()) {
        CView* pView = m_views.front();
        CFrameWnd* pFrame = pView->GetParentFrame();
        if (pFrame && pFrame->m_hWnd)
            pFrame->DestroyWindow();   // destroys the view as well
        else
            pView->DestroyWindow();
        // Removing the front view here as well keeps the loop moving when destroying a window did
        // not detach its view.
        std::erase(m_views, pView);
    }
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    // After this the document is deleted; a caller must not touch it once OnCloseDocument returns.
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own map answers first, then the template, making the third step of view,
    // document, template routing.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::AddView(CView* pView)
{
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    std::erase(m_views, pView);
    pView->m_pDocument = nullptr;
    // Removing the last view of an auto-delete document closes and deletes it.
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CDocument::UpdateFrameCounts()
{
    for (CView* pView : m_views)
        if (CFrameWnd* pFrame = pView->GetParentFrame())
            pFrame->OnUpdateFrameTitle(TRUE);
}

// Templates.

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    // The whole string resource is loaded once; GetDocString picks its parts out later.
    AfxLoadStringText(nIDResource, m_strDocStrings);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // The index counts the parts separated by "\n": filterExt, value 4, takes the fifth part.
    return AfxExtractSubString(rString, m_strDocStrings, int(index));
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* pDocument = dynamic_cast<CDocument*>(pObject);
    // An object that is not a CDocument is deleted, and a missing class gives nullptr as well.
    if (!pDocument) {
        delete pObject;
        return nullptr;
    }
    // Called virtually, so a single-document template also records the new document as its only
    // one.
    AddDocument(pDocument);
    return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    // The context carries the document and view class into LoadFrame, so the frame can create the
    // view and the view's OnCreate can join this document.
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* pObject = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* pFrame = dynamic_cast<CFrameWnd*>(pObject);
    if (!pFrame) {
        delete pObject;
        return nullptr;
    }
    if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;   // the frame deleted itself
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    // The base template keeps no list of documents; it only sets the document's back-pointer.
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

// The document and its frame stay as they are at the program's end (no window is destroyed after a quit).
CSingleDocTemplate::~CSingleDocTemplate()
{
    // Clearing the back-pointer keeps the document's destructor from calling into this template
    // once it is destroyed.
    if (m_pOnlyDoc)
        CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // Only the tracked document clears m_pOnlyDoc; removing another one leaves it in place.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString strDocName;
    // A missing or empty docName part falls back to a fixed default name.
    if (!GetDocString(strDocName, docName) || strDocName.IsEmpty())
        strDocName = "Unbenannt";
    pDocument->SetTitle(strDocName);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* pDocument = m_pOnlyDoc;
    CFrameWnd* pFrame = nullptr;
    BOOL bCreated = FALSE;
    if (pDocument) {
        // The one document is used again, in the frame it has.
        if (!pDocument->SaveModified())
            return nullptr;
        // The reused document's frame is the main window; if that is not a CFrameWnd, a new frame
        // is created below.
        pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    } else {
        pDocument = CreateNewDocument();
        if (!pDocument)
            return nullptr;
        bCreated = TRUE;
    }
    if (!pFrame) {
        BOOL bAutoDelete = pDocument->m_bAutoDelete;
        // Auto-delete is off while the frame is built, so a view created and destroyed in a failed
        // creation cannot delete the document through RemoveView.
        pDocument->m_bAutoDelete = FALSE;
        pFrame = CreateNewFrame(pDocument, nullptr);
        pDocument->m_bAutoDelete = bAutoDelete;
        if (!pFrame) {
            delete pDocument;
            return nullptr;
        }
    }
    if (!lpszPathName) {
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            // Only when this call created the document is the frame destroyed; a reused document
            // keeps its frame.
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
    } else {
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            if (bCreated)
                pFrame->DestroyWindow();
            return nullptr;
        }
        // The path is set only after a successful load; this also sets the title and adds the file
        // to the recent list.
        pDocument->SetPathName(lpszPathName);
    }
    // The first frame created becomes the main window, and later calls find it again through
    // AfxGetMainWnd.
    if (CWinApp* pApp = AfxGetApp(); bCreated && pApp && !pApp->m_pMainWnd)
        pApp->m_pMainWnd = pFrame;
    InitialUpdateFrame(pFrame, pDocument, bMakeVisible);
    return pDocument;
}

// Views.

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // lpCreateParams carries the CCreateContext from CreateNewFrame, and through it the view
    // registers with its document.
    if (auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams); pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    if (QWidget* pWidget = AfxWidgetOf(this)) {
        // A view takes the keyboard and paints on the window colour.
        pWidget->setFocusPolicy(Qt::StrongFocus);
        // With auto-fill and a white Window colour, Qt clears the background to white before each
        // paint.
        pWidget->setAutoFillBackground(true);
        QPalette palette = pWidget->palette();
        palette.setColor(QPalette::Window, Qt::white);
        pWidget->setPalette(palette);
    }
    return 0;
}

void CView::OnDestroy()
{
    // The frame's active-view pointer is cleared so it does not point at a destroyed view.
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // The view deletes itself after its last message, so no owner may delete it.
    delete this;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Commands not handled by the window go to the document, and from there to its template.
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    // The default update invalidates the whole view and erases its background.
    Invalidate(TRUE);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // The device context is prepared before drawing, so one OnDraw serves the screen and, through
    // OnPrint, the printer.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

// A job whose page count is unknown prints one page unless the view says otherwise.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // When the maximum page is known, printing continues; while it is still 0xFFFF, only page 1
    // prints and page 2 stops the job.
    if (pInfo)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // Focus is taken only by a view whose window exists.
    if (bActivate && m_hWnd)
        SetFocus();
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    // Printing goes ahead by default.
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Without scroll sizes there is no scroll position to move the origin by.
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal)
{
    m_nMapMode = nMapMode;
    // The sizes are only stored for GetTotalSize and GetMapMode; no scroll bar is set up.
    m_totalLog = sizeTotal;
}

// Scroll messages are accepted and ignored.
void CScrollView::OnVScroll(UINT, UINT, CScrollBar*) {}

void CScrollView::OnHScroll(UINT, UINT, CScrollBar*) {}

// The archive.

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*) : m_pFile(pFile), m_nMode(nMode) {}

CArchive::~CArchive() = default;

// The archive writes and reads straight through its file: there is no buffer of its own to flush.
void CArchive::Flush() {}

void CArchive::Close()
{
    // Close only flushes; the file stays open, and its owner closes or aborts it.
    Flush();
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Walks up the parents to the nearest CFrameWnd, and gives nullptr when no ancestor is one.
    for (CWnd* pParent = GetParent(); pParent; pParent = pParent->GetParent())
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(pParent))
            return pFrame;
    return nullptr;
}
