// The context menu of the Windows edit control, for the layer's own sources only.
#pragma once

class QPoint;
class QWidget;

// Its commands, in its order.
enum class AfxEditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

// Which of them can be chosen now.
struct AfxEditCommandStates {
    bool bUndo = false;
    bool bCut = false;
    bool bCopy = false;
    bool bPaste = false;
    bool bClear = false;
    bool bSelectAll = false;
};

// Shows the menu at the point of the screen, with the commands that cannot be chosen greyed, and
// returns the one chosen; None when the menu was left.
AfxEditCommand AfxChooseEditCommand(QWidget* pEdit, const QPoint& ptScreen, const AfxEditCommandStates& states);
