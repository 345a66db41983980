// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the start-up figure: a bare Qt window, a QLabel in a
// QWidget, shown at once. scripts/bench starts it on the same X server as the
// program and waits for its window the same way.
//
//   bare_window    shows a window captioned "bare-window" until it is closed

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("bare window"), &window));
    window.show();
    return QApplication::exec();
}
