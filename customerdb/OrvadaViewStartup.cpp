// Start-up, layout, timer, painting and the end of the record form.
#include "customerdb/OrvadaView.h"

#include "customerdb/OrvadaApp.h"
#include "customerdb/OrvadaDoc.h"
#include "resources/orvada/resource.h"
#include "suite/DatabaseStateFile.h"
#include "suite/FileErrorText.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

namespace orvada {

namespace {

// Id of the form's only timer; SetTimer starts it at 500 ms in OnInitialUpdate, and OnTimer acts
// only on this id.
const UINT_PTR kFormTimer = 1;

// Left edges relative to the middle of the screen, in pixels.
struct ControlOffset {
    int nID;
    int nOffset;
};
// ArrangeControls puts each control's left edge at half the screen width plus the offset and keeps
// its top and size. On a screen 1920 wide, half is 960, so IDC_RECORD_GROUP goes to 475 and
// IDC_SEARCH_GROUP to 1036.
const ControlOffset kLayout[] = {
    {IDC_RECORD_GROUP, -485}, {IDC_SEARCH_GROUP, 76}, {IDC_CANCEL_HAND_OVER, -485}, {IDC_HAND_OVER_ADDRESS, -240},
    {IDC_RECORD_TITLE, -474}, {IDC_SEARCH_TITLE, 88},
    {IDC_FIRST_RECORD, -371}, {IDC_NEXT_RECORD, -296}, {IDC_PREV_RECORD, -221}, {IDC_LAST_RECORD, -146},
    {IDC_NAME_LABEL, -438}, {IDC_FIRST_NAME_LABEL, -438}, {IDC_STREET_LABEL, -438}, {IDC_TOWN_LABEL, -438},
    {IDC_PHONE_LABEL, -438}, {IDC_FAX_LABEL, -438}, {IDC_EMAIL_LABEL, -438},
    {IDC_CUSTOMER_LAST_NAME, -350}, {IDC_CUSTOMER_FIRST_NAME, -350}, {IDC_CUSTOMER_STREET, -350},
    {IDC_CUSTOMER_TOWN, -350}, {IDC_CUSTOMER_PHONE, -350}, {IDC_CUSTOMER_FAX, -350}, {IDC_CUSTOMER_EMAIL, -350},
    {IDC_NEW_CUSTOMER, -468}, {IDC_INSERT_CUSTOMER, -468}, {IDC_SAVE_CUSTOMER, -249}, {IDC_DELETE_CUSTOMER, -249},
    {IDC_SEARCH_NAME_LABEL, 96}, {IDC_SEARCH_FIRST_NAME_LABEL, 96}, {IDC_SEARCH_PHONE_LABEL, 96},
    {IDC_SEARCH_NAME, 175}, {IDC_SEARCH_FIRST_NAME, 175}, {IDC_SEARCH_PHONE, 175}, {IDC_CLEAR_SEARCH, 175},
    {IDC_SEARCH_PICTURE, 111}, {IDC_SEARCH_NAME_FIRST_NAME, 111}, {IDC_SEARCH_NAME_FIRST_NAME_PHONE, 111},
    {IDC_STATUS_PICTURE, -438}, {IDC_TAKE_SEARCH_INTO_FORM, 175},
};

// Why the database did not open: not to be reached (through another account's link), locked by
// another program, there but not a customer database, or not there at all.
CString OpenFailureText(HRESULT hr)
{
    // Built from kSuiteBasePath, the same base OnInitialUpdate stores in m_strBasePath.
    const CString strDatabase = SuiteFilePath(kSuiteBasePath, SuiteFile::CustomerDatabase);
    // The two storage codes are tested first. Any other failure falls through to the file check,
    // which tells a damaged file from a missing one.
    if (hr == STG_E_ACCESSDENIED)
        return "Datensatz konnte nicht geöffnet werden.      \n"
               "\n" + FileErrorText(CFileException(CFileException::accessDenied, -1, strDatabase));
    if (hr == STG_E_LOCKVIOLATION)
        return "Datensatz konnte nicht geöffnet werden.      \n"
               "\n"
               "Die Datenbank - Datei wird gerade von einem anderen\n"
               "Programm benutzt (sie ist gesperrt). Beenden Sie\n"
               "das andere Programm und starten Sie Orvada danach\n"
               "erneut.";
    if (PathExists(strDatabase))
        return "Datensatz konnte nicht geöffnet werden.      \n"
               "\n"
               "Die Datenbank - Datei ist vorhanden, enthält aber\n"
               "keine Kundentabelle oder ist beschädigt.\n"
               "\n"
               "Wenn Sie eine Datensicherung angelegt haben, \n"
               "sollten Sie diese jetzt wiederherstellen.";
    return "Datensatz konnte nicht geöffnet werden.      \n"
           "Die Datenbank - Datei wurde nicht gefunden!  \n"
           "                                             \n"
           "Die Datei wurde entweder gelöscht oder verschoben. \n"
           "Wenn Sie eine Datensicherung angelegt haben, \n"
           "sollten Sie diese jetzt wiederherstellen.";
}

} // namespace

void COrvadaView::OnInitialUpdate()
{
    CString strMessage;
    // SingleInstanceGuard fills strMessage; only InstanceGuard::First carries on with the start-up
    // below.
    const InstanceGuard guard = static_cast<COrvadaApp*>(AfxGetApp())->SingleInstanceGuard(strMessage);
    if (guard != InstanceGuard::First) {
        // Another Orvada's hand-over and status files stay as they are. The user's own is on the
        // user's desktop; one the user cannot see, or a guard that fails, is told.
        const bool bRunning = guard == InstanceGuard::RunningForThisUser || guard == InstanceGuard::RunningOnDataFolder;
        if (guard == InstanceGuard::RunningOnDataFolder)
            MessageBox(kAlreadyRunningText, kProgramStartCaption, MB_ICONINFORMATION | MB_OK);
        else if (!bRunning)
            MessageBox(strMessage, kProgramStartCaption, MB_ICONSTOP | MB_OK);
        // Exit code 0 when another instance is running and 1 when the guard failed. The return
        // comes before the hand-over file, the database and the timer are touched.
        PostQuitMessage(bRunning ? 0 : 1);
        return;
    }

    // Each button gets a 32 by 32 icon from this module's resources; a button missing from the
    // form is skipped.
    for (auto [nID, nIcon] : {std::pair{IDC_HAND_OVER_ADDRESS, IDI_HAND_OVER}, std::pair{IDC_CANCEL_HAND_OVER, IDI_LEAVE}}) {
        if (CButton* pButton = static_cast<CButton*>(GetDlgItem(nID)))
            pButton->SetIcon(static_cast<HICON>(LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(nIcon), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR)));
    }

    m_strBasePath = kSuiteBasePath;
    RemoveHandOverFile();

    // Greys out Close in the frame's system menu.
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

    // m_strLayoutDone is empty only on the first call, so the layout is arranged once here. Later
    // screen-width changes are caught by OnTimer.
    if (m_strLayoutDone.IsEmpty()) {
        EnableControl(IDC_TAKE_SEARCH_INTO_FORM, FALSE);
        ArrangeControls();
        m_strLayoutDone = "NO";
    }

    // Set to OK before the open; a failed open replaces it with the broken state.
    SetDatabaseState(kDatabaseStateOK);
    // These four buttons start disabled; OnTimer enables the three search buttons once their
    // fields hold text.
    for (int nID : {IDC_INSERT_CUSTOMER, IDC_SEARCH_NAME_FIRST_NAME, IDC_SEARCH_NAME_FIRST_NAME_PHONE, IDC_CLEAR_SEARCH})
        EnableControl(nID, FALSE);

    m_pCustomerTable = &GetDocument()->m_customerTable;
    HRESULT hr;
    // Holds MoveLast's result once the open succeeds, so the success branch can tell S_OK from
    // other success codes.
    HRESULT hrLast = E_FAIL;
    // Kept local and copied to m_nLastCustomerNumber only when open, MoveLast and MoveFirst all
    // succeed.
    LONG lLastCustomerNumber = 0;
    {
        // The wait cursor lasts only for the open and the two moves; it is gone before any message
        // box appears.
        CWaitCursor wait;
        hr = m_pCustomerTable->OpenCustomerDatabase();
        // Both ends are read before the form takes either: a table that cannot be read (another
        // program locks it) is a database that cannot be opened.
        if (SUCCEEDED(hr) && SUCCEEDED(hr = hrLast = m_pCustomerTable->MoveLast())) {
            // Read while the last row is current, before MoveFirst changes the row.
            lLastCustomerNumber = m_pCustomerTable->m_lCustomerNumber;
            hr = m_pCustomerTable->MoveFirst();
        }
        // The && stops at the first failing call, so hr holds that call's code. The database is
        // then closed again rather than left open for the form.
        if (FAILED(hr))
            m_pCustomerTable->CloseCustomerDatabase();
    }
    if (FAILED(hr)) {
        // OpenFailureText picks the text from that first failing code.
        MessageBox(OpenFailureText(hr), "Datenbank - Fehler", MB_OK | MB_ICONWARNING);
        SetDatabaseState(kDatabaseStateBroken);
    } else {
        m_nLastCustomerNumber = lLastCustomerNumber;
        // hr here is MoveFirst's result. m_nFirstCustomerNumber is then read from
        // m_nCustomerNumber with the first row shown.
        ShowMovedRecord(hr);
        m_nFirstCustomerNumber = m_nCustomerNumber;
        // A success code other than S_OK from MoveLast means the table opened but gave no row; the
        // form still comes up.
        if (hrLast != S_OK)
            MessageBox("Der Datensatz wurde geöffnet, aber es waren  \n"
                       "keine Zeilen für die Rückgabe verfügbar.     \n",
                       "Datenbank...", MB_OK | MB_ICONWARNING);
    }

    // Runs on both paths, after a failed open as well as a successful one.
    EnableNavigation(FALSE, TRUE);
    UpdateData(FALSE);
    // The status counter restarts before the timer's first tick.
    m_nStatusTicks = 0;
    SetTimer(kFormTimer, 500, NULL);
    COleDBRecordView::OnInitialUpdate();
}

void COrvadaView::ArrangeControls()
{
    // The width is kept so OnTimer can compare it on each tick and rearrange only when it changes.
    m_nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    m_nHalfScreenWidth = m_nScreenWidth / 2;
    for (const ControlOffset& control : kLayout) {
        CWnd* pControl = GetDlgItem(control.nID);
        if (!pControl)
            continue;
        CRect rect;
        pControl->GetWindowRect(&rect);
        // Converted to client coordinates so the control's top stays where the dialog template put
        // it.
        ScreenToClient(&rect);
        pControl->MoveWindow(m_nHalfScreenWidth + control.nOffset, rect.top, rect.Width(), rect.Height(), TRUE);
    }
    // Repaints at once, so the frames OnPaint draws around controls follow them to their new
    // places.
    Invalidate(TRUE);
    UpdateWindow();
}

void COrvadaView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFormTimer) {
        // A change of screen resolution moves the controls again on the next tick, within 500 ms.
        if (GetSystemMetrics(SM_CXSCREEN) != m_nScreenWidth)
            ArrangeControls();
        // Reads the three search fields from their edits on every tick.
        UpdateData(TRUE);
        BOOL bName = !m_strSearchName.IsEmpty();
        BOOL bFirstName = !m_strSearchFirstName.IsEmpty();
        BOOL bPhone = !m_strSearchPhone.IsEmpty();
        if (bName && bFirstName)
            EnableControl(IDC_SEARCH_NAME_FIRST_NAME, TRUE);
        if (bName && bFirstName && bPhone)
            EnableControl(IDC_SEARCH_NAME_FIRST_NAME_PHONE, TRUE);
        if (bName || bFirstName || bPhone)
            EnableControl(IDC_CLEAR_SEARCH, TRUE);
        // The ++ runs only while the status shows "OK". After 6 ticks of 500 ms, about 3 seconds,
        // the picture is blanked and the counter reset.
        if (m_strStatusShown == "OK" && ++m_nStatusTicks == 6) {
            SetPicture(m_picStatus, IDB_STATUS_BLANK);
            m_strStatusShown.Empty();
            m_nStatusTicks = 0;
        }
    }
    // Every id, the form timer's included, is passed on to the base class.
    COleDBRecordView::OnTimer(nIDEvent);
}

void COrvadaView::PaintFrame(CDC& dc, int nID, COLORREF crFrame)
{
    CWnd* pControl = GetDlgItem(nID);
    if (!pControl)
        return;
    CRect rect;
    pControl->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Grown by 2 pixels on each side, so the colour shows as a 2-pixel band around the control.
    rect.InflateRect(2, 2);
    dc.FillSolidRect(&rect, crFrame);
}

void COrvadaView::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    CBitmap background;
    // The background bitmap is stretched to the whole client area; if it cannot be loaded, only
    // the frames are painted.
    if (background.LoadBitmap(IDB_FORM_BACKGROUND)) {
        BITMAP bm;
        background.GetBitmap(&bm);
        CDC memDC;
        memDC.CreateCompatibleDC(&dc);
        CBitmap* pOldBitmap = memDC.SelectObject(&background);
        dc.StretchBlt(0, 0, rectClient.Width(), rectClient.Height(), &memDC, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        // The old bitmap is put back before memDC is destroyed, so the background is not left
        // selected in it.
        memDC.SelectObject(pOldBitmap);
    }
    for (int nID : {IDC_FIRST_RECORD, IDC_NEXT_RECORD, IDC_PREV_RECORD, IDC_LAST_RECORD})
        PaintFrame(dc, nID, RGB(255, 255, 0));
    // Four yellow frames for the record buttons, one green frame for the button that takes the
    // search into the form.
    PaintFrame(dc, IDC_TAKE_SEARCH_INTO_FORM, RGB(0, 255, 0));
}

void COrvadaView::OnDestroy()
{
    // The base class's destroy handling runs first; CloseAndQuit comes after it.
    COleDBRecordView::OnDestroy();
    CloseAndQuit();
}

}  // namespace orvada
