#include "app/ActivateWindow.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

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

} // namespace

void ActivateWindow(QWidget *window)
{
    if (!window)
        return;
    BringForward(window);
    if (QWidget *dialog = OpenDialog(window))
        BringForward(dialog);
}
