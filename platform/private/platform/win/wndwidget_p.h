// The Qt widget behind a window of the layer: turns paint, mouse, key and size events into messages.
#pragma once

#include "platform/core/afxtypes.h"

#include <QWidget>

class AfxWndWidget : public QWidget {
public:
    explicit AfxWndWidget(QWidget* pParent);

    // The rectangle of the paint under way (device pixels of the client), or empty.
    QRect paintRect() const { return m_paintRect; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QRect m_paintRect;
};

// The shell of a top-level window: caption, close box, the menu bar above the client. The window
// styles decide what the window manager offers (caption, system menu, the boxes, a sizing border).
class AfxShellWidget : public QWidget {
public:
    AfxShellWidget(QWidget* pOwner, QWidget* pClient, DWORD dwStyle);
    QWidget* client() const { return m_pClient; }

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    QWidget* m_pClient;
};
