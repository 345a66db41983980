/*
 * Tests that ActivateWindow brings a minimised, maximised or hidden window back in its normal
 * size, and that the focus goes to a dialog open over it.
 */
#include "app/ActivateWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

class ActivateWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comesBackInItsNormalSize_data();
    void comesBackInItsNormalSize();
    void anOpenDialogStaysOnTopWithTheFocus();
};

void ActivateWindowTest::comesBackInItsNormalSize_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("minimised") << Qt::WindowMinimized;
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("hidden") << Qt::WindowNoState;
}

void ActivateWindowTest::comesBackInItsNormalSize()
{
    QFETCH(Qt::WindowState, state);
    QDialog window;
    // The hidden row skips show(), so ActivateWindow must show the window itself.
    if (state != Qt::WindowNoState) {
        window.setWindowState(state);
        window.show();
    }
    ActivateWindow(&window);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    // Activation arrives through the event loop, hence the retries.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

void ActivateWindowTest::anOpenDialogStaysOnTopWithTheFocus()
{
    QDialog window;
    window.show();
    QDialog other;
    other.show();
    auto *dialog = new QDialog(&window);
    dialog->show();
    // Another window takes the focus first, so the dialog cannot pass by being active already.
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    ActivateWindow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
}

QTEST_MAIN(ActivateWindowTest)
#include "ActivateWindowTest.moc"
