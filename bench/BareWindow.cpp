// The anchor of the start-up figure: a bare Qt window, a QLabel in a
// QWidget, shown at once. scripts/bench starts it on the same X server as the
// program and waits for its window the same way.
//
//   bare_window [WIDTHxHEIGHT]
//       shows a window captioned "bare-window" until it is closed, at its
//       natural size or at the size given (the card window's, to see what
//       the pixels of a window that size cost the X server and the kernel)

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("bare window"), &window));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        static const QRegularExpression sizePattern(
            QStringLiteral("^([1-9][0-9]*)x([1-9][0-9]*)$"));
        const QRegularExpressionMatch size = sizePattern.match(arguments.at(1));
        if (!size.hasMatch()) {
            std::fprintf(stderr, "bare_window: the size must be WIDTHxHEIGHT\n");
            return 2;
        }
        window.resize(size.captured(1).toInt(), size.captured(2).toInt());
    }
    window.show();
    return QApplication::exec();
}
