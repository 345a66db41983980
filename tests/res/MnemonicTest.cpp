// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/Mnemonic.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks which character res::MnemonicOf picks as the key of a caption: each data row gives a
// caption and the QChar expected back. A null QChar in a row stands for a caption without a key.
class MnemonicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mnemonic_data();
    void mnemonic();
};

void MnemonicTest::mnemonic_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("expected");

    QTest::newRow("symbol") << u"&>"_s << QChar(u'>');
    QTest::newRow("letter") << u"&V"_s << QChar(u'V');
    QTest::newRow("inside a word") << u"Ca&ncel"_s << QChar(u'n');
    // The pair && counts as one literal ampersand, so the search goes on to the single & before C.
    // Taking its second & as a marker would give B.
    QTest::newRow("literal ampersand first") << u"A&&B &C"_s << QChar(u'C');
    QTest::newRow("literal ampersand only") << u"A&&B"_s << QChar();
    QTest::newRow("ampersand marks ampersand") << u"&&&&"_s << QChar();
    QTest::newRow("lone ampersand at the end") << u"AB&"_s << QChar();
    QTest::newRow("no marker") << u"OK"_s << QChar();
    QTest::newRow("empty") << QString() << QChar();
    QTest::newRow("first marker wins") << u"&A&B"_s << QChar(u'A');
    QTest::newRow("Japanese caption") << u"参照(&R)"_s << QChar(u'R');
}

void MnemonicTest::mnemonic()
{
    QFETCH(QString, caption);
    QFETCH(QChar, expected);
    QCOMPARE(res::MnemonicOf(caption), expected);
}

QTEST_GUILESS_MAIN(MnemonicTest)
#include "MnemonicTest.moc"
