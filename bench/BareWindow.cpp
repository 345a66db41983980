// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The anchor of the start-up figures: a bare Qt window, a QLabel in a
// QWidget, of the card's size, shown at once. The start-up bench starts it
// on the same X server as the program and waits for its window the same way.
//
//   bare_window [WIDTH HEIGHT [TEXT]]
//       shows a window captioned "bare-window" of that size (the layout's
//       own by default) with TEXT in its label ("bare window" by default)
//       until it is closed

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
    const QStringList arguments = QApplication::arguments();
    layout->addWidget(new QLabel(arguments.value(3, QStringLiteral("bare window")), &window));
    if (arguments.size() >= 3)
        window.resize(arguments.at(1).toInt(), arguments.at(2).toInt());
    window.show();
    return QApplication::exec();
}
