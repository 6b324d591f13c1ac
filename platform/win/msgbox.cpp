#include "platform/win/msgbox.h"
#include "platform/win/afxmsgboxbridge_p.h"
#include "platform/win/afxboxlines_p.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxmodalhook.h"
#include "platform/win/afxwinbridge_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringTokenizer>

#include <algorithm>
#include <utility>
#include <vector>


namespace {
struct ButtonSpec {
    int nID;
    const char* pszText;
};

struct ButtonSet {
    UINT nType;
    ButtonSpec buttons[3];
    int nEscapeID;   // what Escape and the close box answer; 0 when they are refused
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {{IDOK, "OK"}}, IDOK},
    {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Abbrechen"}}, IDCANCEL},
    {MB_YESNO, {{IDYES, "&Ja"}, {IDNO, "&Nein"}}, 0},
    {MB_YESNOCANCEL, {{IDYES, "&Ja"}, {IDNO, "&Nein"}, {IDCANCEL, "Abbrechen"}}, IDCANCEL},
    {MB_RETRYCANCEL, {{IDRETRY, "Wiederholen"}, {IDCANCEL, "Abbrechen"}}, IDCANCEL},
    {MB_ABORTRETRYIGNORE, {{IDABORT, "Abbrechen"}, {IDRETRY, "Wiederholen"}, {IDIGNORE, "Ignorieren"}}, 0},
};

const ButtonSet& ButtonSetOf(UINT nType)
{
    for (const ButtonSet& set : kButtonSets)
        if (set.nType == (nType & MB_TYPEMASK))
            return set;
    return kButtonSets[0];
}

QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString ToQt(const CString& s)
{
    return QString::fromStdU16String(AfxCp1252ToUtf16(s.str()));
}

// How many widths of the widest box one line of a text may fill.
constexpr int kRowsOfALine = 4;

// What a box shows of its text: no more than the screen holds. Each line wraps as AfxBoxLine
// breaks it; a line of more than kRowsOfALine widths of the box ends in "…" unless it holds a path.
// No line takes the rows of the lines after it: one that would is shortened (a path in its middle,
// keeping its folder and its name's end), so that the text after it shows; lines past the screen's
// height give way to one "…". Qt's box wraps lines at about half the screen's width, so a line is
// counted as the rows it may take there.
QString ShownText(const QString& text, const QFontMetrics& metrics, const QRect& area)
{
    const int nLineWidth = std::max(100, std::min(area.width() / 2, 1000) - 100);
    const int nWrapWidth = std::max(50, std::min(area.width() / 2, 500) - 100);
    const int nRows = std::max(1, (area.height() - 160) / std::max(1, metrics.lineSpacing()));
    const auto rowsOf = [&](const QString& line) { return std::max(1, 2 * metrics.horizontalAdvance(line) / nWrapWidth + 1); };
    const auto widthOf = [&](int nRowsGiven) { return std::max(1, nRowsGiven - 1) * nWrapWidth / 2; };
    struct Line {
        QString text;
        bool bPath;
        int nRows;
    };
    // One line more than rows: past them nothing shows.
    std::vector<Line> lines;
    for (const QStringView part : qTokenize(text, u'\n')) {
        if (int(lines.size()) > nRows)
            break;
        Line line{part.toString(), false, 0};
        line.bPath = AfxBoxLineHoldsPath(line.text);
        // No character is narrower than a pixel: the cut only spares measuring what cannot show.
        const qsizetype nMost = widthOf(nRows);
        if (line.text.size() > nMost)
            line.text = line.bPath ? line.text.left(nMost / 2) + u'…' + line.text.right(nMost / 2) : line.text.left(nMost) + u'…';
        if (!line.bPath)
            line.text = metrics.elidedText(line.text, Qt::ElideRight, kRowsOfALine * nLineWidth);
        line.nRows = rowsOf(line.text);
        lines.push_back(std::move(line));
    }
    // The rows the lines after each take, as far as the screen goes.
    std::vector<int> rowsAfter(lines.size() + 1, 0);
    for (size_t i = lines.size(); i-- > 0;)
        rowsAfter[i] = std::min(nRows, rowsAfter[i + 1] + lines[i].nRows);
    QStringList shown;
    int nRowsLeft = nRows;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        const int nRowsGiven = nRowsLeft - std::min(rowsAfter[i + 1], nRowsLeft / 2) - 1;
        if (line.nRows > nRowsGiven) {
            line.text = metrics.elidedText(line.text, line.bPath ? Qt::ElideMiddle : Qt::ElideRight, widthOf(nRowsGiven));
            line.nRows = rowsOf(line.text);
        }
        if (line.nRows > nRowsLeft - 1) {
            shown << QStringLiteral("…");
            break;
        }
        nRowsLeft -= line.nRows;
        shown << AfxBoxLine(line.text, metrics, nLineWidth);
    }
    return shown.join(u'\n');
}

// Win32 centres a box over its owner, or on the screen without one; Qt's own placement guesses
// the frame and lands beside the middle. A box never reaches past the screen's free area. A
// button's mnemonic letter presses it at once, alone or with Alt, as in a Win32 box.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void AddMnemonic(QPushButton* pButton)
    {
        const QKeySequence mnemonic = QKeySequence::mnemonic(pButton->text());
        if (!mnemonic.isEmpty())
            m_mnemonics.emplace_back(mnemonic[0].key(), pButton);
    }

protected:
    bool event(QEvent* pEvent) override
    {
        // Alt+letter reaches the box as a key press, not as Qt's delayed shortcut click.
        if (pEvent->type() == QEvent::ShortcutOverride && MnemonicButton(static_cast<QKeyEvent*>(pEvent))) {
            pEvent->accept();
            return true;
        }
        return QMessageBox::event(pEvent);
    }
    void keyPressEvent(QKeyEvent* pEvent) override
    {
        if (QPushButton* pButton = MnemonicButton(pEvent)) {
            pButton->click();
            return;
        }
        QMessageBox::keyPressEvent(pEvent);
    }
    void showEvent(QShowEvent* pEvent) override
    {
        QMessageBox::showEvent(pEvent);   // gives the box its final size
        AfxCentreWindow(this, parentWidget());
        KeepOnScreen();
    }

private:
    QPushButton* MnemonicButton(const QKeyEvent* pEvent) const
    {
        if (pEvent->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier))
            return nullptr;
        for (const auto& [key, pButton] : m_mnemonics)
            if (key == pEvent->key())
                return pButton;
        return nullptr;
    }
    void KeepOnScreen()
    {
        const QRect area = screen()->availableGeometry();
        QRect frame = frameGeometry();
        const QSize border = frame.size() - size();
        if (frame.width() > area.width() || frame.height() > area.height()) {
            setFixedSize(std::min(width(), area.width() - border.width()), std::min(height(), area.height() - border.height()));
            frame = frameGeometry();
        }
        move(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
             std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }

    std::vector<std::pair<Qt::Key, QPushButton*>> m_mnemonics;
};

int RunMessageBox(QWidget* pOwner, const CString& strText, const CString& strCaption, UINT nType)
{
    // A window being destroyed is hidden first and deleted later: it must not take the box with it.
    QWidget* pActive = QApplication::activeWindow();
    CentredMessageBox box(pOwner ? pOwner : pActive && pActive->isVisible() ? pActive : nullptr);
    box.setWindowTitle(ToQt(strCaption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ShownText(ToQt(strText), box.fontMetrics(), box.screen()->availableGeometry()));
    box.setIcon(IconOf(nType));
    const ButtonSet& set = ButtonSetOf(nType);
    const int defaultIndex = int((nType >> 8) & 0xF);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (const ButtonSpec& spec : set.buttons) {
        if (!spec.pszText)
            break;
        QPushButton* button = box.addButton(ToQt(spec.pszText), QMessageBox::AcceptRole);
        buttons.emplace_back(button, spec.nID);
        box.AddMnemonic(button);
        if (int(buttons.size()) - 1 == defaultIndex)
            box.setDefaultButton(button);
        if (spec.nID == set.nEscapeID)
            box.setEscapeButton(button);
    }
    if (!set.nEscapeID)
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    AfxExecModalDialog(&box);
    for (const auto& [button, nID] : buttons)
        if (box.clickedButton() == button)
            return nID;
    return set.nEscapeID ? set.nEscapeID : buttons.front().second;
}
} // namespace

CString AfxGetAppTitle()
{
    CString title;
    AfxLoadStringText(AFX_IDS_APP_TITLE, title);
    return title;
}

int AfxShowMessageBox(QWidget* pOwner, const CString& strText, const CString& strCaption, UINT nType)
{
    AfxModalRequest request{};
    request.kind = AfxModalKind::MessageBox;
    request.strCaption = strCaption;
    request.strText = strText;
    request.nType = nType;
    AfxModalAnswer answer;
    if (AfxAnswerModal(request, answer))
        return answer.nResult;
    return RunMessageBox(pOwner, strText, strCaption, nType);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT /*nIDHelp*/)
{
    // The framework's boxes always carry an icon: a warning for OK boxes, a question for yes/no.
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
        case MB_OK:
        case MB_OKCANCEL: nType |= MB_ICONEXCLAMATION; break;
        case MB_YESNO:
        case MB_YESNOCANCEL: nType |= MB_ICONQUESTION; break;
        default: break;
        }
    }
    return AfxShowMessageBox(nullptr, lpszText, AfxGetAppTitle(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    AfxLoadStringText(nIDPrompt, text);
    return AfxMessageBox(text, nType, nIDHelp);
}
