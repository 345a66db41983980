#include "app/CCardApp.h"
#include "app/SingleInstanceGuard.h"
#include "platform/FakePlatform.h"
#include "ui/CCardDlg.h"

#include "support/TemporaryStore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

// The start-up sequence, on the scripted platform and a settings store in a
// temporary folder. Each test has its own single-instance key, so a guard of
// one test never answers another.
class CCardAppTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryStore> m_store;
    std::unique_ptr<QTemporaryDir> m_guardDir;
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_key;

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        m_guardDir = std::make_unique<QTemporaryDir>();
        m_workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid() && m_guardDir->isValid() && m_workDir->isValid());
        // No deck in the current folder: the window opens in its missing-deck state.
        QVERIFY(QDir::setCurrent(m_workDir->path()));
        m_key = QStringLiteral("cardapp-test-") + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(m_store->write("[Option]\nEditor=vi\n"));
    }

    void cleanup() { QVERIFY(QDir::setCurrent(QDir::tempPath())); }

    void secondStartWakesTheFirstAndTouchesNothing()
    {
        SingleInstanceGuard running(m_key, m_guardDir->path());
        QVERIFY(running.TryToBeFirst());
        QSignalSpy asked(&running, &SingleInstanceGuard::activationRequested);

        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QCOMPARE(app.InitInstance(), false);

        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(platform.calls().isEmpty());
        QVERIFY(app.helpFile().isEmpty());
        // Editor was not read (the store says "vi"), and nothing was written.
        QCOMPARE(app.settings().Editor, QStringLiteral("notepad.exe"));
        QCOMPARE(m_store->read(), QByteArray("[Option]\nEditor=vi\n"));
    }

    void firstStartRunsTheWindowUntilItCloses()
    {
        FakePlatform platform;
        platform.setProgramFilePath(QStringLiteral("/opt/cards/ankifuda"));
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("ZA zuv Ozorede"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Sazanka"));
        QVERIFY(!QApplication::windowIcon().isNull());

        QString editorWhileRunning;
        QString helpFileWhileRunning;
        bool cardWindow = false;
        platform.queueRunModal([&](QDialog &dialog) {
            editorWhileRunning = app.settings().Editor;
            helpFileWhileRunning = app.helpFile();
            cardWindow = qobject_cast<CCardDlg *>(&dialog) != nullptr;
            dialog.reject(); // Esc: the exit sequence
            return int(QDialog::Rejected);
        });

        QCOMPARE(app.InitInstance(), false);

        QCOMPARE(platform.callsOf(FakePlatform::Kind::RunModal).size(), 1);
        QVERIFY(cardWindow);
        QCOMPARE(editorWhileRunning, QStringLiteral("vi"));
        QCOMPARE(helpFileWhileRunning, QStringLiteral("/opt/cards/ankifuda.HLP"));
        // The exit sequence wrote to this store, under the application's names.
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(),
                 QStringLiteral("define.txt"));
        QCOMPARE(stored.value(QStringLiteral("Option/Editor")).toString(), QStringLiteral("vi"));
    }

    void ctrlShiftCOpensTheConversionDialogOverTheWindow()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        QWidget *card = nullptr;
        platform.queueRunModal([&](QDialog &dialog) {
            card = &dialog;
            dialog.show();
            if (QTest::qWaitForWindowActive(&dialog))
                QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            dialog.reject();
            return int(QDialog::Rejected);
        });
        QWidget *convertOwner = nullptr;
        platform.queueRunModal([&](QDialog &convert) { // the conversion dialog: "終了"
            convertOwner = convert.parentWidget();
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        const auto runs = platform.callsOf(FakePlatform::Kind::RunModal);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).text, QStringLiteral("CConvertDlg"));
        QCOMPARE(runs.at(1).title, QStringLiteral("ファイル相互変換－非公開版"));
        QVERIFY(card);
        QCOMPARE(convertOwner, card);
        QCOMPARE(CCardApp::ConvertFileShortcut.toString(), QStringLiteral("Ctrl+Shift+C"));
    }

    void qtTextsSpeakJapanese()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        const CCardApp app(platform, guard);
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    }

    void laterStartBringsTheWindowForward()
    {
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool secondWasFirst = true;
        bool otherWasActive = false;
        bool cameForward = false;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            QWidget other;
            other.show();
            other.activateWindow();
            otherWasActive =
                QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; });

            SingleInstanceGuard second(m_key, m_guardDir->path());
            secondWasFirst = second.TryToBeFirst();
            cameForward = QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
            dialog.reject();
            return int(QDialog::Rejected);
        });
        QCOMPARE(app.InitInstance(), false);
        QVERIFY(otherWasActive);
        QVERIFY(!secondWasFirst);
        QVERIFY(cameForward);
    }
};

QTEST_MAIN(CCardAppTest)
#include "CCardAppTest.moc"
