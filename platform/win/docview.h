// Documents, their views and the template that creates them, and the archive a document is saved with.
#pragma once

#include "platform/win/frame.h"

class CFile;
class CDC;
struct CPrintInfo;
class CArchive;

// Views are linked through AddView and RemoveView, the template through its AddDocument; the
// document owns neither.
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Besides storing the path, it takes the title from the file name and by default adds the path
    // to the recent list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void OnCloseDocument();   // destroys the frames of its views, then deletes the document
    virtual void DeleteContents() {}
    virtual BOOL SaveModified();
    // A null or empty path makes it ask for a name; with bReplace the saved path becomes the
    // document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void UpdateFrameCounts();

    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();

    // When set, the document deletes itself in OnCloseDocument, which also runs when its last view
    // is removed; OpenDocumentFile turns it off while a frame is built.
    BOOL m_bAutoDelete = TRUE;

protected:
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    // Set by the template's AddDocument and cleared by RemoveDocument; the destructor uses it to
    // detach.
    CDocTemplate* m_pDocTemplate = nullptr;
    // SaveModified saves only when this is set; saving, opening and a new document clear it.
    BOOL m_bModified = FALSE;

private:
    friend class CDocTemplate;
    // Held in the order added; OnCloseDocument closes from the front.
    std::vector<CView*> m_views;
};

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    // Each value is the position of a part in the "\n"-separated document string.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    ~CDocTemplate() override = default;
    // A part of the document string (string nIDResource, parts separated by "\n").
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
    // Each derived template decides how many documents it keeps and how they get frames.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);

protected:
    // Protected, so only derived templates are created; it loads the document string of
    // nIDResource.
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    // The whole string resource, from which GetDocString takes its parts.
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)
public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;
    // Without a path a new document; the one document, frame and view are made once and then reused.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
    void SetDefaultTitle(CDocument* pDocument) override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

protected:
    // Set by AddDocument, cleared when that same document is removed; OpenDocumentFile reuses it.
    CDocument* m_pOnlyDoc = nullptr;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;
    // Null before the view has joined a document and after it has been removed.
    CDocument* GetDocument() const { return m_pDocument; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;   // the view deletes itself

    virtual void OnInitialUpdate();   // calls OnUpdate
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // Serves both painting and, through OnPrint, printing.
    virtual void OnDraw(CDC* pDC) = 0;
    // The default changes nothing on the context; with a pInfo it only decides whether printing
    // continues.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    // Printing: the print loop (with the printing support) calls these.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);   // draws the page with OnDraw
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    afx_msg void OnFilePrint();
    afx_msg void OnFilePrintPreview();

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);

protected:
    CView() = default;
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    // Lets the document set and clear m_pDocument.
    friend class CDocument;
};

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    // The view never scrolls (no scroll bars): its origin stays at 0,0 whatever the scroll sizes.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    // Only stores the values, which the getters return unchanged.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    CSize GetTotalSize() const { return m_totalLog; }
    int GetMapMode() const { return m_nMapMode; }

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    CScrollView() = default;
    DECLARE_MESSAGE_MAP()

private:
    int m_nMapMode = 0;
    CSize m_totalLog {0, 0};
};

// What a document's Serialize reads or writes through.
class CArchive {
public:
    // These are bit flags with store as zero, so a mode of load | bNoFlushOnDelete, 3, still reads
    // as loading.
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };
    // The buffer size and buffer are ignored; every read and write goes straight to the file.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }
    void Flush();
    void Close();

    // Public, so the open and save code can set it before calling Serialize.
    CDocument* m_pDocument = nullptr;

private:
    // Not owned: the archive neither closes nor deletes this file.
    CFile* m_pFile;
    UINT m_nMode;
};
