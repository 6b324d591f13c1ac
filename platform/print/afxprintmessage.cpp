/*
 * Shows a warning from the printing layer. The modal hook may answer the box; otherwise a Qt
 * warning box is shown. Texts are Windows-1252: the application's UTF-8 display name is converted
 * for the hook's request, and the caption and text are converted back to UTF-8 for Qt.
 */
#include "print/afxprintmessage.h"
#include "core/afxcodepage.h"
#include "core/afxmodalhook.h"
#include "win/wndconst.h"

#include <QGuiApplication>
#include <QMessageBox>

void AfxPrintMessage(const char* pszText)
{
    CString caption(AfxUtf8ToCp1252(QGuiApplication::applicationDisplayName().toStdString()));
    AfxModalRequest request;
    request.kind = AfxModalKind::MessageBox;
    request.strCaption = caption;
    request.strText = pszText;
    request.nType = MB_OK | MB_ICONEXCLAMATION;
    AfxModalAnswer answer;
    // Once the hook has answered, no box is shown.
    if (AfxAnswerModal(request, answer))
        return;
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(AfxCp1252ToUtf8(caption.str())),
                    QString::fromStdString(AfxCp1252ToUtf8(pszText)), QMessageBox::Ok);
    box.exec();
}
