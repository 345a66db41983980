// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/ReviewDatabase.h"
#include "templates/ContextMenuTemplate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// The way from the card window into the statistics window: a key and the
// context menu, the window's module loaded from beside the built program,
// on the review store the application names.
class CardStatisticsTest : public CardWindowFixture
{
    Q_OBJECT

private:
    QString m_summary;

    // Opens the card and expects the statistics window once.
    void Expect()
    {
        OpenCard(u"deck.txt"_s, ThreeItems());
        m_platform->setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
        m_summary.clear();
        m_platform->queueRunModal([this](QDialog &dialog) {
            if (const auto *line = dialog.findChild<QLabel *>(u"summary"_s))
                m_summary = line->text();
            return int(QDialog::Rejected);
        });
    }
    int WindowsShown() const
    {
        int shown = 0;
        for (const FakePlatform::Call &call : m_platform->callsOf(FakePlatform::Kind::RunModal))
            shown += call.text == u"CStatisticsDlg"_s ? 1 : 0;
        return shown;
    }

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("S") << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Alt+S") << Qt::KeyboardModifiers(Qt::AltModifier);
    }

    void keys()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ReviewDatabase db;
        QVERIFY(db.isValid());
        Expect();
        m_card->SetReviewConnection(db.connectionName());
        Button(Id::Next)->setFocus();
        QTest::keyClick(m_card.get(), Qt::Key_S, modifiers);
        QCOMPARE(WindowsShown(), 1);
        QCOMPARE(m_summary, res::LoadString(res::StringId::NoReviewsYet));
        // The card stays as it was.
        QCOMPARE(Number(), u" No.  1 "_s);
    }

    void contextMenu()
    {
        Expect();
        // Chooses the menu's study record as soon as the menu is open.
        bool offered = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            poll.stop();
            auto *action = menu->findChild<QAction *>(QString::number(res::Command::Statistics));
            offered = action != nullptr;
            if (action)
                menu->setActiveAction(action);
            QTest::keyClick(menu, action ? Qt::Key_Return : Qt::Key_Escape);
        });
        poll.start();
        const QPoint centre = m_card->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, m_card->mapToGlobal(centre));
        QApplication::sendEvent(m_card.get(), &event);

        QVERIFY(offered);
        QCOMPARE(WindowsShown(), 1);
        // No store was named: the window says so.
        QCOMPARE(m_summary, res::LoadString(res::StringId::NoReviewStore));
    }
};

QTEST_MAIN(CardStatisticsTest)
#include "CardStatisticsTest.moc"
