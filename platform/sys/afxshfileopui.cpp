#include "platform/sys/afxshfileopui_p.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxmodalhook.h"
#include "platform/sys/afxshfileop.h"
#include "platform/win/wndconst.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString ToQString(const CString& text)
{
    std::u16string units = AfxCp1252ToUtf16(text.str());
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

const char kReplaceCaption[] = "Ersetzen von Dateien bestätigen";
const char kErrorCaption[] = "Fehler beim Kopieren oder Löschen";

} // namespace

CShellProgressBox::CShellProgressBox(const CString& strTitle, bool bSimple) : m_box(new QWidget(nullptr, Qt::Dialog)), m_bSimple(bSimple)
{
    m_box->setWindowTitle(ToQString(strTitle.IsEmpty() ? CString("Kopieren...") : strTitle));
    auto* layout = new QVBoxLayout(m_box.get());
    auto* label = new QLabel(m_box.get());
    label->setObjectName("file");
    label->setMinimumWidth(320);
    layout->addWidget(label);
    m_box->show();
}

CShellProgressBox::~CShellProgressBox() = default;

void CShellProgressBox::Show(const CString& strFileName)
{
    if (!m_bSimple)
        m_box->findChild<QLabel*>("file")->setText(ToQString(strFileName));
    // Synchronous: the operation runs without an event loop.
    m_box->repaint();
}

int AfxShellReplacePrompt(const CString& strFileName)
{
    CString text;
    text.Format("Dieser Ordner enthält bereits eine Datei namens \"%s\".\n\nMöchten Sie die vorhandene Datei ersetzen?", strFileName.GetString());
    AfxModalRequest request;
    request.kind = AfxModalKind::ShellPrompt;
    request.strCaption = kReplaceCaption;
    request.strText = text;
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer))
        return answer.nResult;

    QMessageBox box(QMessageBox::Question, ToQString(request.strCaption), ToQString(text));
    const std::pair<const char*, int> buttons[] = {{"Ja", IDYES}, {"Ja, alle", IDYESTOALL}, {"Nein", IDNO}, {"Abbrechen", IDCANCEL}};
    std::vector<std::pair<QAbstractButton*, int>> results;
    for (const auto& [pszText, nResult] : buttons)
        results.emplace_back(box.addButton(ToQString(pszText), nResult == IDCANCEL ? QMessageBox::RejectRole : QMessageBox::AcceptRole), nResult);
    box.exec();
    for (const auto& [button, nResult] : results) {
        if (box.clickedButton() == button)
            return nResult;
    }
    return IDCANCEL;
}

void AfxShellErrorBox(const CString& strText)
{
    AfxModalRequest request;
    request.kind = AfxModalKind::MessageBox;
    request.strCaption = kErrorCaption;
    request.strText = strText;
    request.nType = MB_OK | MB_ICONERROR;
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer))
        return;
    QMessageBox box(QMessageBox::Critical, ToQString(request.strCaption), ToQString(strText), QMessageBox::Ok);
    box.exec();
}
