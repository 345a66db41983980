#include "app/CCardApp.h"
#include "app/SingleInstanceGuard.h"
#include "platform/FakePlatform.h"
#include "strings/Language.h"
#include "ui/CCardDlg.h"

#include "support/TemporaryStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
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

    void WriteDeck(const QString &name, const QByteArray &content)
    {
        QFile deck(m_workDir->filePath(name));
        QVERIFY(deck.open(QIODevice::WriteOnly) && deck.write(content) == content.size());
    }

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        m_guardDir = std::make_unique<QTemporaryDir>();
        m_workDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid() && m_guardDir->isValid() && m_workDir->isValid());
        // No deck in the current folder: the window opens in its missing-deck state.
        QVERIFY(QDir::setCurrent(m_workDir->path()));
        // The program's own language, whatever the machine running the tests speaks.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "C.UTF-8");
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

    void aSignalToEndStoresThePositionAndEndsCleanly_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalToEndStoresThePositionAndEndsCleanly()
    {
        QFETCH(int, signal);
        QFile deck(m_workDir->filePath(QStringLiteral("define.txt")));
        QVERIFY(deck.open(QIODevice::WriteOnly) && deck.write("a\r\nb\r\nc\r\nd\r\ne\r\n") == 15);
        deck.close();
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool ended = false;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            for (int step = 0; step < 3; ++step)
                card.OnNext();
            std::raise(signal);
            ended = QTest::qWaitFor([&] { return platform.quitCode().has_value(); });
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        QVERIFY(ended);
        QCOMPARE(platform.quitCode(), std::optional<int>(0));
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FilePos")).toInt(), 9); // item 4, "d"
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(),
                 QStringLiteral("define.txt"));
    }

    // A deck named on the command line opens from its first item in place of
    // the one the settings remember; StartUp stays 1 in the store.
    void aDeckFromTheCommandLineOpensFromItsFirstItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("checkFile");
        QTest::newRow("a deck") << QStringLiteral("words.txt") << true << false;
        QTest::newRow("a check file") << QStringLiteral("ck990105.TXT") << true << true;
        QTest::newRow("a missing file") << QStringLiteral("missing.txt") << false << false;
    }

    void aDeckFromTheCommandLineOpensFromItsFirstItem()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QFETCH(bool, checkFile);
        WriteDeck(QStringLiteral("define.txt"), "a\r\nb\r\nc\r\n");
        WriteDeck(QStringLiteral("words.txt"), "x\r\ny\r\nz\r\n");
        WriteDeck(QStringLiteral("ck990105.TXT"), "x\r\ny\r\nz\r\n");
        QVERIFY(m_store->write("[Option]\nStartUp=1\nFilePos=3\nFileName=define.txt\n"));
        const QString path = m_workDir->filePath(name);

        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QString shown;
        bool nextEnabled = false;
        bool checkEnabled = false;
        int startUp = -1;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            shown = QString::fromStdString(card.Item().Raw);
            nextEnabled = card.Control(1000)->isEnabled();
            checkEnabled = card.Control(1021)->isEnabled();
            startUp = app.settings().StartUp;
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance(path);

        QCOMPARE(shown, opens ? QStringLiteral("x\n") : QString());
        QCOMPARE(nextEnabled, opens);
        QCOMPARE(checkEnabled, opens && !checkFile);
        QCOMPARE(startUp, 0);
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(), path);
        QCOMPARE(stored.value(QStringLiteral("Option/StartUp")).toInt(), 1);
    }

    // A later start with a deck switches the running window to it, as the
    // change-deck command does, and brings it forward.
    void aDeckHandedOverReplacesTheShownOne()
    {
        WriteDeck(QStringLiteral("define.txt"), "a\r\nb\r\nc\r\n");
        WriteDeck(QStringLiteral("CK991231.txt"), "x\r\ny\r\n");
        const QString path = m_workDir->filePath(QStringLiteral("CK991231.txt"));
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);

        bool switched = false;
        bool previousEnabled = true;
        bool checkEnabled = true;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            auto &card = static_cast<CCardDlg &>(dialog);
            card.OnNext();
            SingleInstanceGuard second(m_key, m_guardDir->path());
            if (second.TryToBeFirst(path))
                return int(QDialog::Rejected);
            switched = QTest::qWaitFor([&] { return card.Item().Raw == "x\n"; });
            previousEnabled = card.Control(1004)->isEnabled();
            checkEnabled = card.Control(1021)->isEnabled();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();

        QVERIFY(switched);
        QVERIFY(!previousEnabled);
        QVERIFY(!checkEnabled);
        QCOMPARE(app.settings().FileName, path);
        const QSettings stored(m_store->file(), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("Option/FileName")).toString(), path);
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

    void anEnglishDesktopGetsEnglish()
    {
        qputenv("LANG", "en_GB.UTF-8");
        FakePlatform platform;
        SingleInstanceGuard guard(m_key, m_guardDir->path());
        CCardApp app(platform, guard);
        QString title;
        QString missing;
        platform.queueRunModal([&](QDialog &dialog) {
            dialog.show();
            title = dialog.windowTitle();
            missing = qobject_cast<QLabel *>(static_cast<CCardDlg &>(dialog).Control(1001))->text();
            dialog.reject();
            return int(QDialog::Rejected);
        });
        app.InitInstance();
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::Cancel);
        const QString yes = box.button(QMessageBox::Yes)->text();
        res::SetLanguage(res::Language::Japanese);

        QCOMPARE(title, QStringLiteral("Ankifuda"));
        QCOMPARE(missing, QStringLiteral("File not found. Choose the file to show."));
        QCOMPARE(yes, QStringLiteral("&Yes"));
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
