// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt Test program that passes, skips or fails as it is told, for the test
// of run_qt_test.sh: OUTCOMES in the environment names what does other than
// pass ("first=skip second/b=fail": the function first, the row b of the
// function second).

#include <QObject>
#include <QTest>

using namespace Qt::StringLiterals;

class QtTestOutcomes : public QObject
{
    Q_OBJECT

    static void Act(const QString &name)
    {
        const QStringList outcomes = qEnvironmentVariable("OUTCOMES").split(u' ');
        if (outcomes.contains(name + u"=skip"_s))
            QSKIP("told to skip");
        if (outcomes.contains(name + u"=fail"_s))
            QFAIL("told to fail");
    }

private Q_SLOTS:
    void initTestCase() { Act(u"initTestCase"_s); }

    void first() { Act(u"first"_s); }

    void second_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("a") << 1;
        QTest::newRow("b") << 2;
    }

    void second() { Act(u"second/"_s + QString::fromLatin1(QTest::currentDataTag())); }
};

QTEST_GUILESS_MAIN(QtTestOutcomes)
#include "QtTestOutcomes.moc"
