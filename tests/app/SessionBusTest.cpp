// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SessionBus.h"

#include <QTest>

#include <optional>

// Tests two things: how three signs decide whether a session bus may be there, and what
// AccessibilityBusStart does to the D-Bus address in the environment. The signs are passed in as
// plain values, so the machine's own bus does not matter. The environment belongs to the whole
// process, so init() saves and removes the address before each test row and cleanup() puts it
// back. The start tests then follow one object from construction through Settle() to destruction
// and look at the variable in between.
class SessionBusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void mayBeThere_data();
    void mayBeThere();
    void startWithoutBusAnswersAtOnceAndGivesTheEnvironmentBack();
    void startWithBusLeavesTheEnvironmentAlone_data();
    void startWithBusLeavesTheEnvironmentAlone();

private:
    // Empty when the variable was not set at all, which is not the same as set to an empty value.
    std::optional<QByteArray> m_address;
};

namespace {

const char *const Address = "DBUS_SESSION_BUS_ADDRESS";

SessionBusSigns Signs(const QByteArray &address, bool runtimeSocket, bool launchedBusOnDisplay)
{
    SessionBusSigns signs;
    signs.address = address;
    signs.runtimeSocket = runtimeSocket;
    signs.launchedBusOnDisplay = launchedBusOnDisplay;
    return signs;
}

} // namespace

void SessionBusTest::init()
{
    // One test object serves every row, so the value saved for the row before must go first.
    m_address.reset();
    if (qEnvironmentVariableIsSet(Address))
        m_address = qgetenv(Address);
    qunsetenv(Address);
}

void SessionBusTest::cleanup()
{
    // Unsetting matters too: a test may have set the variable where the caller had none.
    if (m_address)
        qputenv(Address, *m_address);
    else
        qunsetenv(Address);
}

void SessionBusTest::mayBeThere_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeSocket");
    QTest::addColumn<bool>("launchedBusOnDisplay");
    QTest::addColumn<bool>("expected");

    // Only this row expects false. In each other row a single sign is set, and one is enough.
    QTest::newRow("nothing") << QByteArray() << false << false << false;
    QTest::newRow("address named")
        << QByteArray("unix:path=/run/user/1000/bus") << false << false << true;
    QTest::newRow("bus in the runtime folder") << QByteArray() << true << false << true;
    // dbus-launch finds the bus that it started earlier for another program.
    QTest::newRow("a bus dbus-launch left on the display") << QByteArray() << false << true << true;
}

void SessionBusTest::mayBeThere()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeSocket);
    QFETCH(bool, launchedBusOnDisplay);
    QFETCH(bool, expected);
    QCOMPARE(SessionBusMayBeThere(Signs(address, runtimeSocket, launchedBusOnDisplay)), expected);
}

void SessionBusTest::startWithoutBusAnswersAtOnceAndGivesTheEnvironmentBack()
{
#if !defined(Q_OS_LINUX) && !defined(Q_OS_FREEBSD) && !defined(Q_OS_NETBSD) &&                     \
    !defined(Q_OS_OPENBSD)
    QSKIP("the desktop's own accessibility needs no session bus here");
#endif
    {
        AccessibilityBusStart start(Signs({}, false, false));
        QVERIFY(start.AsksNoBus());
        // An address that the D-Bus library fails on at once, without
        // starting anything.
        QVERIFY(qgetenv(Address).startsWith("unix:path="));
        // Settle() gives the environment back while the object still lives, so this is checked
        // inside the scope; the check after it shows that the destructor leaves it so.
        start.Settle();
        QVERIFY(!start.AsksNoBus());
        QVERIFY(!qEnvironmentVariableIsSet(Address));
    }
    QVERIFY(!qEnvironmentVariableIsSet(Address));

    // A start that ends before the window system came up gives it back too.
    {
        // No Settle() here: the destructor alone has to remove the address.
        const AccessibilityBusStart start(Signs({}, false, false));
        QVERIFY(qEnvironmentVariableIsSet(Address));
    }
    QVERIFY(!qEnvironmentVariableIsSet(Address));
}

void SessionBusTest::startWithBusLeavesTheEnvironmentAlone_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<bool>("runtimeSocket");
    QTest::addColumn<bool>("launchedBusOnDisplay");

    QTest::newRow("address named") << QByteArray("unix:path=/run/user/1000/bus") << false << false;
    QTest::newRow("bus in the runtime folder") << QByteArray() << true << false;
    QTest::newRow("a bus dbus-launch left on the display") << QByteArray() << false << true;
}

void SessionBusTest::startWithBusLeavesTheEnvironmentAlone()
{
    QFETCH(QByteArray, address);
    QFETCH(bool, runtimeSocket);
    QFETCH(bool, launchedBusOnDisplay);
    // Makes the environment agree with the sign; the other rows keep the variable unset.
    if (!address.isEmpty())
        qputenv(Address, address);

    AccessibilityBusStart start(Signs(address, runtimeSocket, launchedBusOnDisplay));
    QVERIFY(!start.AsksNoBus());
    start.Settle();
    // qgetenv() gives an empty array for an unset variable as well as for an empty one, so whether
    // it is set is compared separately.
    QCOMPARE(qEnvironmentVariableIsSet(Address), !address.isEmpty());
    QCOMPARE(qgetenv(Address), address);
}

QTEST_GUILESS_MAIN(SessionBusTest)
#include "SessionBusTest.moc"
