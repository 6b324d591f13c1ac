/*
 * Shows a context menu of edit commands at a screen point and returns the command picked, or None
 * when nothing is picked. Each item's enabled state comes from the passed states. Its command
 * rides along as the action's int data and is read back from the action that exec returns.
 */
#include "platform/win/controls/editmenu_p.h"

#include "platform/win/afxwinbridge_p.h"

#include <QMenu>

AfxEditCommand AfxChooseEditCommand(QWidget* pEdit, const QPoint& ptScreen, const AfxEditCommandStates& states)
{
    struct Item {
        AfxEditCommand command;
        const char* pszText;   // nullptr: a separator
        bool bEnabled;
    };
    const Item kItems[] = {
        {AfxEditCommand::Undo, "Rückgängig", states.bUndo},
        {AfxEditCommand::None, nullptr, false},
        {AfxEditCommand::Cut, "Ausschneiden", states.bCut},
        {AfxEditCommand::Copy, "Kopieren", states.bCopy},
        {AfxEditCommand::Paste, "Einfügen", states.bPaste},
        {AfxEditCommand::Clear, "Löschen", states.bClear},
        {AfxEditCommand::None, nullptr, false},
        {AfxEditCommand::SelectAll, "Alles markieren", states.bSelectAll},
    };
    QMenu menu(pEdit);
    menu.setObjectName("AfxEditContextMenu");
    for (const Item& item : kItems) {
        // A null text marks a separator; its command and enabled flag are never read.
        if (!item.pszText) {
            menu.addSeparator();
            continue;
        }
        QAction* pAction = menu.addAction(AfxToQString(item.pszText));
        pAction->setEnabled(item.bEnabled);
        pAction->setData(int(item.command));
    }
    // exec runs the menu modally and returns null when the user closes it without choosing an
    // item.
    const QAction* pChosen = menu.exec(ptScreen);
    return pChosen ? AfxEditCommand(pChosen->data().toInt()) : AfxEditCommand::None;
}
