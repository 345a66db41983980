// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ActivateWindow.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

// Checks that ActivateWindow shows a minimised, maximised or hidden dialog in its normal state,
// and that dialogs open over a window come forward with it, the innermost one active. The tests
// use real windows, so activation is awaited and not read at once. The stacking test records
// raises through an event filter on the application.
class ActivateWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comesBackInItsNormalSize_data();
    void comesBackInItsNormalSize();
    void anOpenDialogStaysOnTopWithTheFocus();
    void everyWindowOverItComesForwardInItsOrder();
};

namespace {

// The windows raised, in the order they were.
class RaiseWatch : public QObject
{
public:
    RaiseWatch() { qApp->installEventFilter(this); }
    ~RaiseWatch() override { qApp->removeEventFilter(this); }
    QList<QObject *> raised;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // raise() reaches a widget as a ZOrderChange event. Child widgets can get one too, so only
        // windows are recorded.
        if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            raised.append(watched);
        // Answering false lets the event go on to its receiver; the watch only looks on.
        return false;
    }
};

} // namespace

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
    // WindowNoState marks the row "hidden": that window has not been shown at all when
    // ActivateWindow gets it.
    if (state != Qt::WindowNoState) {
        window.setWindowState(state);
        window.show();
    }
    ActivateWindow(&window);
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowState(), Qt::WindowNoState);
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
    other.activateWindow();
    // Another window must be active first, or the check after ActivateWindow could pass without
    // the call having done anything.
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    ActivateWindow(&window);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
}

// A progress window over the dialog that runs it, over the window: without a
// window manager only the order of raising keeps them stacked, so the window
// never comes over its own dialog.
void ActivateWindowTest::everyWindowOverItComesForwardInItsOrder()
{
    QDialog window;
    window.show();
    auto *dialog = new QDialog(&window);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    auto *progress = new QDialog(dialog);
    progress->setWindowModality(Qt::WindowModal);
    progress->show();
    QDialog other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    // Created after the set-up, so nothing that happened while the windows were shown is recorded.
    RaiseWatch watch;
    ActivateWindow(&window);
    const QList<QObject *> inOrder{&window, dialog, progress};
    QVERIFY(watch.raised.size() >= 3);
    // Further raises before the last three are allowed, but the window itself may be raised only
    // once, as a second raise could lift it over its dialogs.
    QCOMPARE(watch.raised.mid(watch.raised.size() - 3), inOrder);
    QCOMPARE(watch.raised.count(&window), 1);
    QTRY_COMPARE(QApplication::activeWindow(), progress);
}

QTEST_MAIN(ActivateWindowTest)
#include "ActivateWindowTest.moc"
