// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardWindowFixture.h"
#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/ContextMenuTemplate.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The values of the bar set named label in the chart of view.
QList<qreal> Bars(const QChartView *view, int label)
{
    for (QAbstractSeries *series : view ? view->chart()->series() : QList<QAbstractSeries *>()) {
        const auto *bars = qobject_cast<QAbstractBarSeries *>(series);
        for (QBarSet *set : bars ? bars->barSets() : QList<QBarSet *>()) {
            if (set->label() != res::LoadString(label))
                continue;
            QList<qreal> values;
            for (int i = 0; i < set->count(); ++i)
                values.append(set->at(i));
            return values;
        }
    }
    return {};
}

} // namespace

// The way from the card window into the statistics window: a key and the
// context menu, the window's module loaded from beside the built program,
// on the review store the card window records the learner's reviews in.
class CardStatisticsTest : public CardWindowFixture
{
    Q_OBJECT

private:
    // What the statistics window showed.
    struct Shown
    {
        QString summary;
        QString streak;
        QList<qreal> again; // reviews per day, the last 30 days
        QList<qreal> good;
    };
    Shown m_shown;

    // The statistics window is looked for beside the built program. Called
    // once the card is open, so that its check files go to the test's folder.
    void ExpectWindow()
    {
        m_platform->setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
        m_shown = {};
        m_platform->queueRunModal([this](QDialog &dialog) {
            const auto text = [&dialog](const QString &name) {
                const auto *label = dialog.findChild<QLabel *>(name);
                return label ? label->text() : QString();
            };
            m_shown.summary = text(u"summary"_s);
            m_shown.streak = text(u"streak"_s);
            const auto *reviews = dialog.findChild<QChartView *>(u"reviewsChart"_s);
            m_shown.again = Bars(reviews, res::StringId::Again);
            m_shown.good = Bars(reviews, res::StringId::Good);
            return int(QDialog::Rejected);
        });
    }
    // Opens the card and expects the statistics window once.
    void Expect()
    {
        OpenCard(u"deck.txt"_s, ThreeItems());
        ExpectWindow();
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
        Expect();
        Button(Id::Next)->setFocus();
        QTest::keyClick(m_card.get(), Qt::Key_S, modifiers);
        QCOMPARE(WindowsShown(), 1);
        // Nothing was studied yet, and the record says so.
        QCOMPARE(m_shown.summary, res::LoadString(res::StringId::NoReviewsYet));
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
        QCOMPARE(m_shown.summary, res::LoadString(res::StringId::NoReviewsYet));
    }

    void theRecordShowsTheDaysStudied()
    {
        WriteFile(u"deck.txt"_s, ThreeItems());
        StoreDeck(Path("deck.txt"));
        const QDate first(2024, 3, 4);
        // Day 1: the first item known, the second forgotten; day 2 both
        // known; day 3 no study; day 4 the first item known.
        const QTime nine(9, 0);
        StudyDay(QDateTime(first, nine), u"N>NB>Q"_s);
        StudyDay(QDateTime(first.addDays(1), nine), u"N>N>Q"_s);
        StudyDay(QDateTime(first.addDays(3), nine), u"N>"_s);
        ExpectWindow();
        QTest::keyClick(m_card.get(), Qt::Key_S);

        QCOMPARE(WindowsShown(), 1);
        QList<qreal> again(30, 0), good(30, 0);
        again[26] = 1;
        good[26] = 1;
        good[27] = 2;
        good[29] = 1;
        QCOMPARE(m_shown.again, again);
        QCOMPARE(m_shown.good, good);
        QCOMPARE(m_shown.streak, res::LoadString(res::StringId::StreakWithToday).arg(1) + u'\n' +
                                     res::LoadString(res::StringId::DaysStudied).arg(3));
    }

    void aStoreThatCannotBeOpenedIsNamed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("reason");
        QTest::newRow("damaged") << QByteArray(4096, '\x42') << res::StringId::ReviewStoreDamaged;
        // Its folder cannot be made: a file stands in its place.
        QTest::newRow("no folder") << QByteArray() << res::StringId::ReviewStoreCannotWrite;
    }

    void aStoreThatCannotBeOpenedIsNamed()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, reason);
        const QString file = ReviewStore::DefaultFilePath();
        const QString folder = QDir(m_dir->path()).relativeFilePath(QFileInfo(file).path());
        if (content.isEmpty()) {
            QVERIFY(QDir(m_dir->path()).mkpath(QFileInfo(folder).path()));
            WriteFile(folder, "not a folder");
        } else {
            QVERIFY(QDir(m_dir->path()).mkpath(folder));
            WriteFile(QDir(folder).filePath(ReviewStore::FileName), content);
        }
        OpenCard(u"deck.txt"_s, ThreeItems());
        m_platform->setProgramFilePath(QStringLiteral(BUILT_PROGRAM));
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        QTest::keyClick(m_card.get(), Qt::Key_S);

        const QList<FakePlatform::Call> boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text,
                 res::LoadString(res::StringId::StatisticsUnavailable)
                     .arg(QDir::toNativeSeparators(file), res::LoadString(reason)));
        QCOMPARE(WindowsShown(), 0);
        // The study goes on.
        Click(Id::Next);
        QCOMPARE(Number(), u" No.  2 "_s);
    }
};

QTEST_MAIN(CardStatisticsTest)
#include "CardStatisticsTest.moc"
