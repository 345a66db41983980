// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpKeyFilter.h"
#include "platform/HelpWindow.h"
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// F1 in the program's own message boxes: the real box of the platform, with
// its modal loop, passes the key to the program's help.
class HelpKeyFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // MessageBox() blocks in its own event loop until the box is answered, so the key presses are
    // queued beforehand, their results kept in locals, and the comparisons made once the box has
    // closed.
    void f1InAMessageBoxOpensTheHelp()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString helpFile = folder.filePath(QStringLiteral("ankifuda.HLP"));
        QFile file(helpFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><head><title>help</title></head><body>contents</body></html>");
        file.close();

        QtPlatform platform(QStringLiteral("ZA zuv Ozorede"));
        HelpKeyFilter f1;
        qApp->installEventFilter(&f1);
        QSignalSpy asked(&f1, &HelpKeyFilter::helpRequested);
        connect(&f1, &HelpKeyFilter::helpRequested, this,
                [&] { platform.Help(nullptr, helpFile, HelpCommand::Contents); });

        // Both start at values that fail the comparisons below, so a callback that gives up early
        // cannot pass as a success.
        bool helpWhileTheBoxWasUp = false;
        int askedByAHeldKey = -1;
        // Queued before the box exists and run by the box's own modal loop. The wait is needed
        // because the timer may fire before the box has become the active modal widget.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_F1);
            helpWhileTheBoxWasUp = platform.helpWindow() != nullptr &&
                                   platform.helpWindow()->isVisible() &&
                                   platform.helpWindow()->helpFile() == helpFile;
            // A held key repeats; it still asks once.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(box, &repeat);
            // The click above accounts for one request, so a repeat that is ignored gives 1 - 1 =
            // 0, while one that asked again would give 2 - 1 = 1.
            askedByAHeldKey = int(asked.count()) - 1;
            // Pressing Ok ends the modal loop; without it MessageBox() below would not return.
            box->button(QMessageBox::Ok)->click();
        });
        const MessageAnswer answer =
            platform.MessageBox(nullptr, QStringLiteral("テスト"), MessageStyle::Ok());

        QCOMPARE(answer, MessageAnswer::Ok);
        QVERIFY(helpWhileTheBoxWasUp);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(askedByAHeldKey, 0);
        qApp->removeEventFilter(&f1);
    }
};

QTEST_MAIN(HelpKeyFilterTest)
#include "HelpKeyFilterTest.moc"
