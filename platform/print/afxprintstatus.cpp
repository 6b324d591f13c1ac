/*
 * Shows a modeless progress box for a print job and records whether the user asked to stop. The
 * constructor builds the dialog with the document name, the printer and an empty page label, shows
 * it, and pumps pending messages so it paints at once. The job then calls SetPage as pages go,
 * calls ProcessMessages between steps and polls Cancelled. Both the Cancel button and closing the
 * box set the flag, and nothing clears it.
 */
#include "platform/print/afxprintstatus_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/core/afxcodepage.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


struct AfxPrintStatusBox::Impl {
    // Held by value, so the dialog and its child labels go away with the Impl.
    QDialog dialog;
    QLabel* page = nullptr;
    bool cancelled = false;
};

AfxPrintStatusBox::AfxPrintStatusBox(const CString& strDocName, const CString& strPrinter)
    : m(std::make_unique<Impl>())
{
    QDialog& d = m->dialog;
    d.setObjectName("AfxPrintStatusBox");
    d.setWindowTitle(AfxToQString(CString("Drucken")));
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(new QLabel(AfxToQString(strDocName), &d));
    layout->addWidget(new QLabel(AfxToQString(CString("auf dem ") + strPrinter), &d));
    m->page = new QLabel(&d);
    layout->addWidget(m->page);
    auto* cancel = new QPushButton(AfxToQString(CString("Abbrechen")), &d);
    cancel->setObjectName("AfxPrintStatusCancel");
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    // The lambdas reach the flag through this->m, which outlives them because the dialog, and with
    // it its connections, is destroyed inside m.
    QObject::connect(cancel, &QPushButton::clicked, [this] { m->cancelled = true; });
    // Closing the box is a cancel too, as with the framework's box.
    QObject::connect(&d, &QDialog::rejected, [this] { m->cancelled = true; });
    d.setModal(false);
    d.show();
    ProcessMessages();
}

AfxPrintStatusBox::~AfxPrintStatusBox() = default;

void AfxPrintStatusBox::SetPage(UINT nPage)
{
    CString text;
    text.Format("Seite %u", nPage);
    m->page->setText(AfxToQString(text));
}

// Posted messages, paints and the timers that are due run here, as in the framework's abort check.
void AfxPrintStatusBox::ProcessMessages()
{
    AfxPumpMessages();
}

bool AfxPrintStatusBox::Cancelled() const
{
    return m->cancelled;
}
