// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/ContextMenuTemplate.h"
#include "widgets/MenuBuilder.h"

#include <QMenu>
#include <QTest>

#include <memory>

using namespace res;
using namespace Qt::StringLiterals;

// Checks the context menu that the builder makes from its template, entry by entry. Each row of
// items_data() names a position with its command and text, and items() builds a new menu for the
// row and compares the action at that position. Inserting or moving an entry therefore shifts the
// rows after it.
class ContextMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void items_data();
    void items();
};

void ContextMenuTest::items_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("command"); // 0: separator
    QTest::addColumn<QString>("text");

    QTest::newRow("start editor") << 0 << 32773 << u"エディタの起動"_s;
    QTest::newRow("separator") << 1 << 0 << QString();
    QTest::newRow("help on the buttons") << 2 << 32771 << u"画面上のボタンの説明"_s;
    QTest::newRow("notes on decks") << 3 << 32774 << u"データ作成上の留意点"_s;
    QTest::newRow("second separator") << 4 << 0 << QString();
    QTest::newRow("home page") << 5 << 32772 << u"青柳庵ホームページへ"_s;
    // Added after the menu's own items, which keep their places.
    QTest::newRow("third separator") << 6 << 0 << QString();
    // Qt shows what follows the tab in the menu's shortcut column; text() returns the whole
    // string, tab included.
    QTest::newRow("uncover the next blank") << 7 << 32776 << u"次の空欄を表示\t."_s;
    QTest::newRow("study record") << 8 << 32777 << u"学習の記録...\tS"_s;
    QTest::newRow("speak") << 9 << 32780 << u"読み上げる\tR"_s;
    QTest::newRow("fourth separator") << 10 << 0 << QString();
    QTest::newRow("import") << 11 << 32778 << u"取り込み..."_s;
    QTest::newRow("export") << 12 << 32779 << u"パッケージに書き出し..."_s;
}

void ContextMenuTest::items()
{
    QFETCH(int, index);
    QFETCH(int, command);
    QFETCH(QString, text);

    QWidget owner;
    // Declared after owner and so destroyed before it. In the other order, a menu that is a child
    // of owner would be deleted twice.
    const std::unique_ptr<QMenu> menu(MenuBuilder::build(ContextMenuTemplate(), &owner));
    QCOMPARE(menu->objectName(), u"152"_s);
    const QList<QAction *> actions = menu->actions();
    // One action per row of items_data(), separators included; this also keeps at(index) within
    // the list.
    QCOMPARE(actions.size(), 13);

    QAction *action = actions.at(index);
    QCOMPARE(action->isSeparator(), command == 0);
    QCOMPARE(action->text(), text);
    if (command != 0) {
        QCOMPARE(action->data().toInt(), command);
        QCOMPARE(action->objectName(), QString::number(command));
        QVERIFY(action->isEnabled());
    } else {
        // A separator carries no command at all, not a stored 0.
        QVERIFY(!action->data().isValid());
    }
}

QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
