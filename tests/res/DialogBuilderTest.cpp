// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogBuilder.h"
#include "BuiltDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace res;
using namespace Qt::StringLiterals;

namespace {

// The kinds of control the secondary dialogs use, in one small template
// (9-point font as they have).
const DialogTemplate &sampleTemplate()
{
    using K = ControlKind;
    using F = ControlFlag;
    // Static, so that each call returns the same object: controlsByIdAndInOrder() compares
    // addresses of its entries, and the built controls point to them. Several tests pick a control
    // by its position in this list, counted from 0 (group box 10, icon 11, label 12, bitmap 13),
    // because those have no id. New entries belong at the end, or the positions and the test of
    // the last control must be changed too.
    static const DialogTemplate sample{
        .id = 900,
        .caption = u"見本"_s,
        .fontFace = u"ＭＳ Ｐゴシック"_s,
        .pointSize = 9,
        .size = QSize(200, 120),
        .controls =
            {
                {10, K::RadioButton, u"上"_s, QRect(16, 20, 60, 10), F::Group},
                {11, K::RadioButton, u"下"_s, QRect(16, 34, 60, 10), F::None},
                {20,
                 K::DropDownCombo,
                 {},
                 QRect(100, 18, 40, 46),
                 F::TabStop | F::VScroll,
                 0,
                 {u"「」"_s, u"［］"_s}},
                {30, K::Edit, {}, QRect(10, 60, 100, 14), F::TabStop | F::Border | F::AutoHScroll},
                {31,
                 K::Edit,
                 {},
                 QRect(10, 80, 100, 14),
                 F::TabStop | F::Border | F::AutoHScroll | F::Password},
                {40, K::RadioButton, u"TXT"_s, QRect(120, 60, 28, 10), F::Group},
                {41, K::RadioButton, u"HPS"_s, QRect(150, 60, 28, 10), F::None},
                {50, K::CheckBox, u"続き(&S)"_s, QRect(120, 80, 70, 10), F::TabStop},
                {IdCancel, K::PushButton, u"ｷｬﾝｾﾙ"_s, QRect(100, 100, 40, 14), F::TabStop},
                {IdOk, K::DefaultPushButton, u"&OK"_s, QRect(150, 100, 40, 14), F::TabStop},
                {NoId, K::GroupBox, u"表示"_s, QRect(5, 5, 190, 45), F::None},
                {NoId, K::Icon, {}, QRect(6, 100, 20, 20), F::None, 158},
                {NoId, K::StaticRight, u"記号 & <b>x</b>"_s, QRect(60, 100, 36, 8), F::None},
                {NoId, K::Bitmap, {}, QRect(30, 100, 20, 20), F::None, 159},
            },
    };
    return sample;
}

} // namespace

// Checks the builder's general rules on the sample template: naming and lookup, focus, radio
// groups, and the settings of each kind of widget. init() builds a new dialog for each test
// function and data row, so a test may check buttons without affecting the next.
class DialogBuilderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsByIdAndInOrder();
    void focusPolicies_data();
    void focusPolicies();
    void buttonsWithText();
    void radioGroupsEndAtTheNextGroup();
    void edits();
    void dropDownIsAsTallAsItsFont();
    void groupBoxLetsClicksThrough();
    void picturesAndLabels();

private:
    // Owns the dialog and the builder's result; m_dialog and m_built point into it and must not be
    // used after cleanup().
    std::unique_ptr<BuiltDialogFixture> m_fixture;
    QDialog *m_dialog = nullptr;
    const BuiltDialog *m_built = nullptr;
};

void DialogBuilderTest::init()
{
    m_fixture = std::make_unique<BuiltDialogFixture>(sampleTemplate());
    m_dialog = &m_fixture->dialog;
    m_built = &m_fixture->built;
}

void DialogBuilderTest::cleanup()
{
    m_fixture.reset();
}

void DialogBuilderTest::controlsByIdAndInOrder()
{
    QCOMPARE(m_dialog->font().pointSize(), 9);
    QCOMPARE(m_built->controls().size(), sampleTemplate().controls.size());
    for (size_t i = 0; i < m_built->controls().size(); ++i) {
        // Each built control points to its own template entry rather than to a copy, in the
        // template's order. The sizes were compared above, so the index is valid in both lists.
        QCOMPARE(m_built->controls()[i].data, &sampleTemplate().controls[i]);
    }
    // Controls without id are built but neither named nor found by id.
    QCOMPARE(m_built->byId().size(), size_t(10));
    QCOMPARE(m_built->widget(NoId), nullptr);
    QCOMPARE(m_built->data(NoId), nullptr);
    QCOMPARE(m_built->widget(999), nullptr);
    // The last control is the bitmap, which has no id and so an empty object name.
    QCOMPARE(m_built->controls().back().widget->objectName(), QString());
    QCOMPARE(m_built->widget(IdOk)->objectName(), u"1"_s);
}

// Rows go by position and not by id, since the group box, icon and label cannot be looked up by
// id.
void DialogBuilderTest::focusPolicies_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::FocusPolicy>("policy");

    // Without TabStop a radio button still takes the focus from a mouse click, but Tab passes it
    // by.
    QTest::newRow("radio, no tab stop") << 0 << Qt::ClickFocus;
    QTest::newRow("drop-down, tab stop") << 2 << Qt::StrongFocus;
    QTest::newRow("edit, tab stop") << 3 << Qt::StrongFocus;
    QTest::newRow("check box, tab stop") << 7 << Qt::StrongFocus;
    QTest::newRow("group box") << 10 << Qt::NoFocus;
    QTest::newRow("icon") << 11 << Qt::NoFocus;
    QTest::newRow("label") << 12 << Qt::NoFocus;
}

void DialogBuilderTest::focusPolicies()
{
    QFETCH(int, index);
    QFETCH(Qt::FocusPolicy, policy);
    QCOMPARE(m_built->controls()[size_t(index)].widget->focusPolicy(), policy);
}

// These captions are shown on the buttons, unlike those in CardDialogTest, where the text is empty
// and the caption is kept in a property. Here that property must not exist, so the caption is held
// in one place only.
void DialogBuilderTest::buttonsWithText()
{
    auto *ok = m_built->control<QPushButton>(IdOk);
    QVERIFY(ok);
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), u"&OK"_s); // Qt draws the mnemonic underlined
    QVERIFY(!ok->property("caption").isValid());
    QCOMPARE(m_built->control<QPushButton>(IdCancel)->text(), u"ｷｬﾝｾﾙ"_s);
    auto *box = m_built->control<QCheckBox>(50);
    QVERIFY(box);
    QCOMPARE(box->text(), u"続き(&S)"_s);
}

// A control with the Group flag starts a group that runs up to the next control with that flag. 10
// and 11 are one group, 40 and 41 the other; the combo box and edits between them do not matter.
// Radio buttons under one parent exclude each other by default in Qt, so without separate groups
// checking 40 would clear 10.
void DialogBuilderTest::radioGroupsEndAtTheNextGroup()
{
    auto *up = m_built->control<QRadioButton>(10);
    auto *down = m_built->control<QRadioButton>(11);
    auto *txt = m_built->control<QRadioButton>(40);
    auto *hps = m_built->control<QRadioButton>(41);
    QVERIFY(up && down && txt && hps);

    up->setChecked(true);
    txt->setChecked(true);
    QVERIFY(up->isChecked()); // another group: still checked
    // Checking 11 clears 10 and leaves 40 alone; then checking 41 clears 40 and leaves 11 alone.
    down->click();
    QVERIFY(!up->isChecked());
    QVERIFY(down->isChecked());
    QVERIFY(txt->isChecked());
    hps->click();
    QVERIFY(!txt->isChecked());
    QVERIFY(down->isChecked());
}

// The two edits differ in the Password flag alone, which must change the echo mode. The Border
// flag shows as the frame.
void DialogBuilderTest::edits()
{
    auto *plain = m_built->control<QLineEdit>(30);
    auto *password = m_built->control<QLineEdit>(31);
    QVERIFY(plain && password);
    QCOMPARE(plain->echoMode(), QLineEdit::Normal);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(plain->hasFrame());
}

void DialogBuilderTest::dropDownIsAsTallAsItsFont()
{
    auto *combo = m_built->control<QComboBox>(20);
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    // The template's entries in their order, none chosen; typed text stays out.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), u"「」"_s);
    QCOMPARE(combo->itemText(1), u"［］"_s);
    // Qt makes the first entry current when an empty combo box is filled, so -1 holds only if the
    // choice is cleared after the entries are added.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    const DialogUnits &du = m_built->units();
    // Position and width still come from the template, converted with the dialog's own units; only
    // the height is replaced.
    QCOMPARE(combo->pos(), QPoint(du.x(100), du.y(18)));
    QCOMPARE(combo->width(), du.x(40));
    // The template's 46 units are the opened list; closed it is one line.
    QCOMPARE(combo->height(), combo->sizeHint().height());
    QVERIFY(combo->height() < du.y(46));
}

// The box surrounds the radio buttons 10 and 11 as a sibling and not as their parent, so it could
// catch clicks meant for them. The attribute makes Qt leave it out when it looks for the widget
// under the mouse, and childAt() does the same.
void DialogBuilderTest::groupBoxLetsClicksThrough()
{
    QWidget *group = m_built->controls()[10].widget;
    QVERIFY(qobject_cast<QGroupBox *>(group));
    QCOMPARE(qobject_cast<QGroupBox *>(group)->title(), u"表示"_s);
    QVERIFY(group->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A radio button inside the box is what a click there reaches.
    QWidget *down = m_built->widget(11);
    QCOMPARE(m_dialog->childAt(down->geometry().center()), down);
}

// An icon or bitmap carries the number of its picture, the last value of its template entry, in
// the property "image".
void DialogBuilderTest::picturesAndLabels()
{
    QWidget *icon = m_built->controls()[11].widget;
    QWidget *bitmap = m_built->controls()[13].widget;
    QCOMPARE(icon->property("image").toInt(), 158);
    QCOMPARE(bitmap->property("image").toInt(), 159);

    auto *label = qobject_cast<QLabel *>(m_built->controls()[12].widget);
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // The characters & and <b> must come through unchanged: as plain text the label shows them
    // literally and does not turn the x bold.
    QCOMPARE(label->text(), u"記号 & <b>x</b>"_s);
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTop);
}

QTEST_MAIN(DialogBuilderTest)
#include "DialogBuilderTest.moc"
