// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltDialogFixture.h"
#include "templates/CardDialogTemplate.h"
#include "widgets/DialogBuilder.h"

#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace res;
using namespace Qt::StringLiterals;

// The main card window as the builder makes it from template 102, measured
// with IPAPGothic 12 pt at 96 dpi (base units 9 x 17).
class CardDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each test function, and for each row of a
    // data-driven one, so no test sees the focus or checked state left by another.
    void init();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void buttons_data();
    void buttons();
    void tabOrderIsTemplateOrder();
    void texts_data();
    void texts();
    void cardFrameAndProgressBar();
    void firstControlLiesOnTop();
    void indicatorRect();

private:
    // Owns the dialog and the builder's result. The two pointers below point into it and are valid
    // only from init() to cleanup().
    std::unique_ptr<BuiltDialogFixture> m_fixture;
    QDialog *m_dialog = nullptr;
    const BuiltDialog *m_built = nullptr;
};

void CardDialogTest::init()
{
    m_fixture = std::make_unique<BuiltDialogFixture>(CardDialogTemplate());
    m_dialog = &m_fixture->dialog;
    m_built = &m_fixture->built;
}

// Runs even when a failed QCOMPARE has returned early from the test, so the dialog is destroyed in
// that case as well.
void CardDialogTest::cleanup()
{
    m_fixture.reset();
}

void CardDialogTest::window()
{
    // Resolution, font and base units come before the sizes because the pixel numbers in this
    // class depend on them. On another font or resolution these lines fail first and show the
    // cause.
    QCOMPARE(m_dialog->logicalDpiY(), 96);
    QCOMPARE(m_dialog->windowTitle(), u"アンキフダ"_s);
    QCOMPARE(QFontInfo(m_dialog->font()).family(), u"IPAPGothic"_s);
    QCOMPARE(m_dialog->font().pointSize(), 12);
    QCOMPARE(m_built->units().baseX(), 9);
    QCOMPARE(m_built->units().baseY(), 17);
    QCOMPARE(m_dialog->size(), QSize(680, 453));
    // Minimum and maximum equal to the size mean that the user cannot resize the window.
    QCOMPARE(m_dialog->minimumSize(), QSize(680, 453));
    QCOMPARE(m_dialog->maximumSize(), QSize(680, 453));
    const Qt::WindowFlags flags = m_dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // controls_data() has one row for each of these 21 controls. A control added to the template
    // changes this count even before it has a row there.
    QCOMPARE(m_built->controls().size(), size_t(21));
}

// One row per control: id, exact Qt class, caption as the template has it, and rectangle in pixels
// within the dialog. The sixteen buttons come first, in the order that tabOrderIsTemplateOrder()
// expects.
void CardDialogTest::controls_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    // Template order; geometry = (x * 9 / 4, y * 17 / 8, w * 9 / 4, h * 17 / 8).
    QTest::newRow("1000") << 1000 << "QPushButton"_ba << u"&>"_s << QRect(497, 368, 50, 47);
    QTest::newRow("1004") << 1004 << "QPushButton"_ba << u"&<"_s << QRect(437, 368, 50, 47);
    QTest::newRow("1005") << 1005 << "QPushButton"_ba << u"&M"_s << QRect(376, 368, 50, 47);
    QTest::newRow("1003") << 1003 << "QPushButton"_ba << u"&N"_s << QRect(317, 368, 50, 47);
    QTest::newRow("1021") << 1021 << "QPushButton"_ba << u"&B"_s << QRect(257, 368, 50, 47);
    QTest::newRow("1") << 1 << "QPushButton"_ba << u"&V"_s << QRect(196, 368, 50, 47);
    QTest::newRow("1014") << 1014 << "QPushButton"_ba << u"&C"_s << QRect(135, 368, 50, 47);
    QTest::newRow("1015") << 1015 << "QPushButton"_ba << u"&X"_s << QRect(74, 368, 50, 47);
    QTest::newRow("1017") << 1017 << "QPushButton"_ba << u"&Z"_s << QRect(11, 368, 50, 47);
    QTest::newRow("1055") << 1055 << "QPushButton"_ba << u"&F"_s << QRect(621, 13, 50, 47);
    QTest::newRow("1052") << 1052 << "QPushButton"_ba << u"&G"_s << QRect(621, 72, 50, 47);
    QTest::newRow("1053") << 1053 << "QPushButton"_ba << u"&H"_s << QRect(621, 132, 50, 47);
    QTest::newRow("1048") << 1048 << "QPushButton"_ba << u"&J"_s << QRect(621, 191, 50, 47);
    QTest::newRow("1049") << 1049 << "QPushButton"_ba << u"&K"_s << QRect(621, 251, 50, 47);
    QTest::newRow("1054") << 1054 << "QPushButton"_ba << u"&L"_s << QRect(621, 310, 50, 47);
    QTest::newRow("2") << 2 << "QPushButton"_ba << u"&Q"_s << QRect(560, 368, 50, 47);
    QTest::newRow("1001") << 1001 << "QLabel"_ba << QString() << QRect(16, 111, 592, 244);
    QTest::newRow("1012") << 1012 << "QLabel"_ba << QString() << QRect(241, 45, 367, 55);
    QTest::newRow("1018") << 1018 << "QLabel"_ba << QString() << QRect(531, 19, 77, 19);
    QTest::newRow("1008") << 1008 << "QFrame"_ba << QString() << QRect(11, 13, 601, 346);
    // The template's caption is still found in the control's data, although the bar itself shows
    // no text, as cardFrameAndProgressBar() checks.
    QTest::newRow("1045") << 1045 << "QProgressBar"_ba << u"Progress1"_s << QRect(11, 425, 662, 17);
}

void CardDialogTest::controls()
{
    QFETCH(int, id);
    QFETCH(QByteArray, className);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    // The object name is the id in decimal. The control must be found both by that name through Qt
    // and by id through the builder's result, and both ways must lead to the same widget.
    QWidget *widget = m_dialog->findChild<QWidget *>(QString::number(id));
    QVERIFY(widget);
    QCOMPARE(m_built->widget(id), widget);
    // Compares the exact class. A qobject_cast would also accept a QLabel for the frame 1008,
    // since QLabel derives from QFrame.
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    // A direct child of the dialog has its geometry in dialog coordinates, which the rectangles in
    // the table rely on.
    QCOMPARE(widget->parentWidget(), m_dialog);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(m_built->data(id));
    QCOMPARE(m_built->data(id)->caption, caption);
    // Only the buttons take the focus: texts, frame and progress bar do not.
    const bool button = className == "QPushButton";
    QCOMPARE(widget->focusPolicy(), button ? Qt::StrongFocus : Qt::NoFocus);
}

// A selection of the buttons: the default one, the two push-like ones that stay down when pressed,
// and some plain ones. The shortcut is the one that follows from the '&' in the caption, so "&>"
// gives Alt+>.
void CardDialogTest::buttons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("next, the default") << 1000 << true << false << u"Alt+>"_s;
    QTest::newRow("previous") << 1004 << false << false << u"Alt+<"_s;
    QTest::newRow("change deck") << 1 << false << false << u"Alt+V"_s;
    QTest::newRow("quit") << 2 << false << false << u"Alt+Q"_s;
    QTest::newRow("help contents") << 1055 << false << false << u"Alt+F"_s;
    QTest::newRow("automatic, push-like") << 1048 << false << true << u"Alt+J"_s;
    QTest::newRow("shows original, push-like") << 1049 << false << true << u"Alt+K"_s;
    QTest::newRow("go to number") << 1054 << false << false << u"Alt+L"_s;
}

void CardDialogTest::buttons()
{
    QFETCH(int, id);
    QFETCH(bool, isDefault);
    QFETCH(bool, checkable);
    QFETCH(QString, shortcut);

    auto *button = m_built->control<QPushButton>(id);
    QVERIFY(button);
    // The caption would be drawn: it is kept aside, for the mnemonic only.
    QCOMPARE(button->text(), QString());
    QCOMPARE(button->property("caption").toString(), m_built->data(id)->caption);
    // Qt takes a button's shortcut from the '&' in its text, and setText() replaces the shortcut.
    // With the text empty the builder has to set the shortcut itself, and after any call of
    // setText().
    QCOMPARE(button->shortcut(), QKeySequence(shortcut));
    QCOMPARE(button->isDefault(), isDefault);
    QCOMPARE(button->isCheckable(), checkable);
    QVERIFY(!button->isChecked());
}

// Checks the order twice: by following Qt's focus chain, which covers all the buttons, and by
// pressing Tab at the end of the chain, which shows that the keyboard follows it.
void CardDialogTest::tabOrderIsTemplateOrder()
{
    const QList<int> order{1000, 1004, 1005, 1003, 1021, 1,    1014, 1015,
                           1017, 1055, 1052, 1053, 1048, 1049, 1054, 2};
    // Walk the focus chain as Tab does: only widgets that take Tab focus.
    QList<int> visited;
    QWidget *widget = m_built->widget(order.first());
    // The test stands at the end because the walk starts on the button that would end it. The
    // inner loop passes over the labels, frame and progress bar. The chain also contains the
    // dialog, so the walk ends there or back at the first button. The size limit ends it after at
    // most 17 entries, so a wrong chain gives a failed comparison and not an endless loop.
    do {
        visited.append(widget->objectName().toInt());
        do {
            widget = widget->nextInFocusChain();
        } while (!(widget->focusPolicy() & Qt::TabFocus) && widget != m_dialog);
    } while (widget != m_built->widget(order.first()) && visited.size() <= order.size() &&
             widget != m_dialog);
    QCOMPARE(visited, order);

    // And with the keyboard, across the wrap from the last to the first.
    m_dialog->show();
    // Qt reports a focus widget only while one of its windows is active, so the key presses have
    // to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    // 1054 is the last but one in the order: the first Tab reaches 2, the last, and the second
    // wraps round to 1000.
    m_built->widget(1054)->setFocus();
    QTest::keyClick(m_dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_built->widget(2));
    QTest::keyClick(m_dialog, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_built->widget(1000));
}

// The item text and the deck path may run over several lines; the item number stays on one line at
// the right edge.
void CardDialogTest::texts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("wordWrap");

    QTest::newRow("item text") << 1001 << (Qt::AlignLeft | Qt::AlignTop) << true;
    QTest::newRow("deck path") << 1012 << (Qt::AlignLeft | Qt::AlignTop) << true;
    QTest::newRow("item number") << 1018 << (Qt::AlignRight | Qt::AlignTop) << false;
}

void CardDialogTest::texts()
{
    QFETCH(int, id);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, wordWrap);

    auto *label = m_built->control<QLabel>(id);
    QVERIFY(label);
    // A deck line is never markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->alignment(), alignment);
    QCOMPARE(label->wordWrap(), wordWrap);
    // The labels start without text, matching their empty captions in controls_data().
    QCOMPARE(label->text(), QString());
}

void CardDialogTest::cardFrameAndProgressBar()
{
    auto *frame = m_built->control<QFrame>(1008);
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
    QCOMPARE(frame->lineWidth(), 1);
    // QFrame draws a plain box in the palette's WindowText colour, so this is the colour of the
    // card's border.
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto *bar = m_built->control<QProgressBar>(1045);
    QVERIFY(bar);
    QVERIFY(!bar->isTextVisible());
}

// Qt puts a later sibling above an earlier one. The text 1001 comes before the frame 1008 in the
// template, so creation order alone would lay the frame over the text; the stacking has to be
// reversed.
void CardDialogTest::firstControlLiesOnTop()
{
    // The item text lies inside the card's frame; the earlier control wins.
    const QPoint inText = m_built->widget(1001)->geometry().center();
    QCOMPARE(m_dialog->childAt(inText), m_built->widget(1001));
    // The corner (11,13) is inside the frame but outside the three labels, so here the frame
    // itself is hit.
    const QPoint onFrameEdge = m_built->widget(1008)->geometry().topLeft();
    QCOMPARE(m_dialog->childAt(onFrameEdge), m_built->widget(1008));
}

// The edges are rounded and the size is their difference: 675 - 617 = 58 wide and 417 - 368 = 49
// high. Rounding the width by itself would give 26 * 9 / 4 = 58.5 -> 59, one pixel too many.
void CardDialogTest::indicatorRect()
{
    // (274,173)-(300,196): edges 616.5 -> 617, 675, 367.625 -> 368, 416.5 -> 417.
    QCOMPARE(m_built->mapDialogRect(CardIndicatorRect), QRect(617, 368, 58, 49));
    // Nothing covers it.
    for (const BuiltControl &control : m_built->controls()) {
        // The nearest controls stay clear of it: button 2 ends at x 610, button 1054 at y 357, and
        // the progress bar begins at y 425.
        QVERIFY(!control.widget->geometry().intersects(QRect(617, 368, 58, 49)));
    }
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc file has to
// be included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CardDialogTest)
#include "CardDialogTest.moc"
