// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ActivateWindow.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

#if defined(ANKIFUDA_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

void BringForward(QWidget *window)
{
    if (window->isMinimized() || window->isMaximized() || window->isFullScreen())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

// Qt asks X for the focus with the time of the last event it saw; when the
// request comes from a later start rather than from the user, that time is
// older than the focus of the window in front, and without a window manager
// to pass the request on, X keeps the focus where it is. The window asked for
// now takes it. (Hiding and showing the window again would also do, but
// hiding a dialog ends its modal run.)
void TakeFocus(QWidget *window)
{
#if defined(ANKIFUDA_HAVE_XCB) && QT_CONFIG(xcb)
    // The interface is there whatever the platform; only on xcb does it
    // have a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isVisible())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(window->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// The dialog the window has open on top of it: the modal one that belongs to
// it, else the last visible dialog of its own.
QWidget *OpenDialog(QWidget *window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window) {
        for (QWidget *w = modal->parentWidget(); w; w = w->parentWidget()) {
            if (w == window)
                return modal;
        }
    }
    QWidget *open = nullptr;
    const QList<QDialog *> dialogs = window->findChildren<QDialog *>();
    for (QDialog *dialog : dialogs) {
        if (dialog->isVisible() && dialog->isWindow())
            open = dialog;
    }
    return open;
}

// The windows from the one above window up to top, lowest first: a progress
// window stands over the dialog that runs it, which stands over window.
QList<QWidget *> WindowsUpTo(QWidget *window, QWidget *top)
{
    QList<QWidget *> windows;
    for (QWidget *w = top; w && w != window;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w->isVisible())
            windows.prepend(w);
    }
    return windows;
}

} // namespace

void ActivateWindow(QWidget *window)
{
    if (!window)
        return;
    BringForward(window);
    QWidget *top = window;
    if (QWidget *dialog = OpenDialog(window)) {
        // Without a window manager nothing keeps a dialog over its owner:
        // each is raised in turn, the one on top last.
        const QList<QWidget *> above = WindowsUpTo(window, dialog);
        for (QWidget *w : above)
            BringForward(w);
        top = dialog;
    }
    TakeFocus(top);
}
