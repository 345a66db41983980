// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogUnits.h"
#include "templates/CardDialogTemplate.h"
#include "widgets/TemplateFont.h"

#include <QFontInfo>
#include <QTest>
#include <QWidget>

using namespace res;
using namespace Qt::StringLiterals;

// Converts dialog units to pixels with DialogUnits and dialog faces to installed ones with
// TemplateFont, and compares the results with fixed figures. Qt Test feeds the rows of a slot
// ending in _data one by one to the slot of the same name without that ending, so the column names
// and the QFETCH names must agree. The font tests need IPAPGothic and IPAGothic installed. The
// last test measures the 9 x 17 base units that the conversion rows take as given.
class DialogUnitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mulDiv_data();
    void mulDiv();
    void conversions_data();
    void conversions();
    void templateFontResolvesToTheMetricTwin_data();
    void templateFontResolvesToTheMetricTwin();
    void templateFamilyIsTheFaceOrItsInstalledSubstitute_data();
    void templateFamilyIsTheFaceOrItsInstalledSubstitute();
    void baseUnitsOfTheCardFont();
};

void DialogUnitsTest::mulDiv_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");

    QTest::newRow("exact") << 8 << 9 << 4 << 18;
    QTest::newRow("above half rounds up") << 22 << 17 << 8 << 47; // 46.75
    QTest::newRow("below half rounds down") << 1 << 1 << 4 << 0;  // 0.25
    QTest::newRow("half rounds up") << 2 << 1 << 4 << 1;          // 0.5
    // -0.5 goes to -1. Adding a half and rounding down would give 0 here, though it passes the
    // positive tie above.
    QTest::newRow("negative half away from zero") << -2 << 1 << 4 << -1;
    QTest::newRow("negative divisor") << 6 << 1 << -4 << -2; // -1.5
    // The product, 8000000000, is past the range of a 32-bit int although the quotient fits, so it
    // has to be formed in a wider type.
    QTest::newRow("no overflow on the product") << 2000000000 << 4 << 8 << 1000000000;
    QTest::newRow("zero") << 0 << 17 << 8 << 0;
}

void DialogUnitsTest::mulDiv()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(DialogUnits::mulDiv(a, b, c), expected);
}

void DialogUnitsTest::conversions_data()
{
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("mapped");

    // Base units 9 x 17: x * 9 / 4 and y * 17 / 8, each rounded. A control
    // converts its position and its size; a rectangle converts its edges, so
    // its size can come out a pixel smaller.
    QTest::newRow("button 1000") << QRect(221, 173, 22, 22) << QRect(497, 368, 50, 47)
                                 << QRect(497, 368, 50, 46); // bottom 195 -> 414.375
    QTest::newRow("button IDOK") << QRect(87, 173, 22, 22) << QRect(196, 368, 50, 47)
                                 << QRect(196, 368, 49, 46); // left 195.75, right 245.25
    QTest::newRow("indicator") << CardIndicatorRect << QRect(617, 368, 59, 49)
                               << QRect(617, 368, 58, 49); // 616.5 .. 675, width 58.5
    // Both ways agree here: the width 294 gives 661.5, so 662, and the edges 11.25 and 672.75
    // become 11 and 673, which are 662 apart too.
    QTest::newRow("progress bar") << QRect(5, 200, 294, 8) << QRect(11, 425, 662, 17)
                                  << QRect(11, 425, 662, 17);
}

void DialogUnitsTest::conversions()
{
    QFETCH(QRect, units);
    QFETCH(QRect, geometry);
    QFETCH(QRect, mapped);
    const DialogUnits du(9, 17);
    QCOMPARE(du.controlGeometry(units), geometry);
    QCOMPARE(du.mapRect(units), mapped);
}

void DialogUnitsTest::templateFontResolvesToTheMetricTwin_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("Japanese name") << u"ＭＳ Ｐゴシック"_s;
    QTest::newRow("Latin name") << u"MS PGothic"_s;
}

void DialogUnitsTest::templateFontResolvesToTheMetricTwin()
{
    QFETCH(QString, face);
    // QFontInfo tells which font was really matched; the QFont itself would only repeat the family
    // it was asked for.
    const QFontInfo info(TemplateFont::font(face, 12));
    QCOMPARE(info.family(), u"IPAPGothic"_s);
}

void DialogUnitsTest::templateFamilyIsTheFaceOrItsInstalledSubstitute_data()
{
    // Substitutes of the test's own, for faces no other test asks for.
    QFont::insertSubstitutions(u"Face Not Installed"_s, {u"Nor This One"_s, u"IPAGothic"_s});
    // IPAGothic is installed, so this substitute must be passed over. Qt keeps substitutions for
    // the whole process, so both stay in force after this test.
    QFont::insertSubstitution(u"IPAGothic"_s, u"IPAPGothic"_s);
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("family");
    QTest::newRow("the template's face") << u"ＭＳ Ｐゴシック"_s << u"IPAPGothic"_s;
    QTest::newRow("its Latin name") << u"MS PGothic"_s << u"IPAPGothic"_s;
    QTest::newRow("first substitute installed") << u"Face Not Installed"_s << u"IPAGothic"_s;
    QTest::newRow("installed, with a substitute") << u"IPAGothic"_s << u"IPAGothic"_s;
    // With no installed face to turn to, the name asked for comes back unchanged rather than
    // empty.
    QTest::newRow("nothing to draw it with")
        << u"Nowhere To Be Found"_s << u"Nowhere To Be Found"_s;
}

void DialogUnitsTest::templateFamilyIsTheFaceOrItsInstalledSubstitute()
{
    QFETCH(QString, face);
    QFETCH(QString, family);
    QCOMPARE(TemplateFont::family(face), family);
    // Asked again, the same answer.
    QCOMPARE(TemplateFont::family(face), family);
}

void DialogUnitsTest::baseUnitsOfTheCardFont()
{
    // The layout is measured at 96 dpi, the offscreen platform's dpi.
    QWidget widget;
    QCOMPARE(widget.logicalDpiY(), 96);
    const DialogTemplate &card = CardDialogTemplate();
    const DialogUnits du =
        DialogUnits::forFont(TemplateFont::font(card.fontFace, card.pointSize), &widget);
    QCOMPARE(du.baseX(), 9);
    QCOMPARE(du.baseY(), 17);
    QCOMPARE(du.size(card.size), QSize(680, 453));
}

// Fonts and the QWidget need a full QApplication, so the guiless main would not do.
QTEST_MAIN(DialogUnitsTest)
#include "DialogUnitsTest.moc"
