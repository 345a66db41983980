#include "strings/CaptionTable.h"
#include "strings/Language.h"
#include "templates/DialogBuilder.h"
#include "templates/DialogTemplates.h"
#include "templates/Mnemonic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>

using namespace res;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(res::Language)
Q_DECLARE_METATYPE(const res::DialogTemplate *)

namespace {

// Kana, kanji or half-width katakana: words a reader of English cannot read.
// Brackets and mask symbols ("「」", "□") are the same in both languages.
bool HasJapaneseWords(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
               (u >= 0xFF66 && u <= 0xFF9F);
    });
}

// Every text of a template that is shown: the window's caption, its
// controls' captions and the entries of its lists.
QStringList CaptionsOf(const DialogTemplate &tmpl)
{
    QStringList captions{tmpl.caption};
    for (const DialogControl &control : tmpl.controls)
        captions += QStringList{control.caption} + control.items;
    captions.removeAll(QString());
    return captions;
}

QString WithoutMnemonic(QString text)
{
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The width the text of a control needs: its text, and a check box's or
// radio button's indicator beside it.
int NeededWidth(const QWidget *widget, const QString &text)
{
    int width = widget->fontMetrics().horizontalAdvance(WithoutMnemonic(text));
    const QStyle *style = widget->style();
    if (qobject_cast<const QCheckBox *>(widget))
        width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) +
                 style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    if (qobject_cast<const QRadioButton *>(widget))
        width += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
                 style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    return width;
}

} // namespace

// The captions of the window templates in both languages: every Japanese
// caption has its English one, and each text fits the control it stands in.
class TemplateCaptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SetLanguage(Language::Japanese); }

    void tableParsesCleanly() { QCOMPARE(CaptionTable::builtIn().errors(), QStringList()); }

    void everyCaptionHasAnEnglishOne()
    {
        const CaptionTable &table = CaptionTable::builtIn();
        std::set<CaptionTable::Key> used;
        for (const DialogTemplate *tmpl : AllDialogTemplates()) {
            for (const QString &caption : CaptionsOf(*tmpl)) {
                const QString where = QString::number(tmpl->id) + u": " + caption;
                const QString english = table.english(tmpl->id, caption);
                used.insert({tmpl->id, caption});
                if (!HasJapaneseWords(caption)) {
                    QVERIFY2(english.isEmpty(), qPrintable(where + u" needs no English"));
                    continue;
                }
                QVERIFY2(!english.isEmpty(), qPrintable(where + u" has no English caption"));
                QVERIFY2(!HasJapaneseWords(english), qPrintable(where + u": " + english));
                QCOMPARE(MnemonicOf(english).toUpper(), MnemonicOf(caption).toUpper());
            }
        }
        // A line whose Japanese caption no template has any more is stale.
        for (const CaptionTable::Key &key : table.keys())
            QVERIFY2(used.count(key) == 1,
                     qPrintable(QString::number(key.first) + u": " + key.second + u" is unused"));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("errors");

        QTest::newRow("entry") << QByteArray("100\ta\tb\n# comment\n\n") << 1 << 0;
        QTest::newRow("escapes") << QByteArray("100\ta\\nb\tc\\\\d\r\n") << 1 << 0;
        QTest::newRow("same caption, two templates")
            << QByteArray("100\ta\tb\n101\ta\tb\n") << 2 << 0;
        QTest::newRow("twice in one template") << QByteArray("100\ta\tb\n100\ta\tc\n") << 1 << 1;
        QTest::newRow("two columns") << QByteArray("100\ta\n") << 0 << 1;
        QTest::newRow("four columns") << QByteArray("100\ta\tb\tc\n") << 0 << 1;
        QTest::newRow("no number") << QByteArray("x\ta\tb\n") << 0 << 1;
        QTest::newRow("empty English") << QByteArray("100\ta\t\n") << 0 << 1;
        QTest::newRow("bad escape") << QByteArray("100\ta\tb\\q\n") << 0 << 1;
    }

    void parse()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, entries);
        QFETCH(int, errors);
        const CaptionTable table = CaptionTable::parse(input);
        QCOMPARE(table.keys().size(), entries);
        QCOMPARE(table.errors().size(), errors);
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<const DialogTemplate *>("tmpl");
        QTest::addColumn<Language>("language");
        for (const DialogTemplate *tmpl : AllDialogTemplates()) {
            const QByteArray id = QByteArray::number(tmpl->id);
            QTest::addRow("%s English", id.constData()) << tmpl << Language::English;
            QTest::addRow("%s Japanese", id.constData()) << tmpl << Language::Japanese;
        }
    }

    // No text is cut off: a one-line text is no wider than its control, a
    // wrapped one no taller.
    void textsFitTheirControls()
    {
        QFETCH(const DialogTemplate *, tmpl);
        QFETCH(Language, language);
        SetLanguage(language);
        QDialog dialog;
        const BuiltDialog built = DialogBuilder::build(*tmpl, &dialog);
        QStringList cutOff; // every text that does not fit, to name them all at once
        for (const BuiltControl &control : built.controls()) {
            QString text;
            if (const auto *label = qobject_cast<QLabel *>(control.widget))
                text = label->text();
            else if (const auto *button = qobject_cast<QAbstractButton *>(control.widget))
                text = button->text();
            else if (const auto *box = qobject_cast<QGroupBox *>(control.widget))
                text = box->title();
            if (text.isEmpty())
                continue;
            const QRect rect = control.widget->geometry();
            const QString where = QString::number(tmpl->id) + u" \"" + text + u"\": ";
            const auto *label = qobject_cast<QLabel *>(control.widget);
            if (label && label->wordWrap()) {
                const QRect needed = label->fontMetrics().boundingRect(
                    QRect(0, 0, rect.width(), 10000), Qt::TextWordWrap, text);
                if (needed.height() > rect.height() || needed.width() > rect.width())
                    cutOff.append(where + QString::number(needed.height()) + u" px tall in " +
                                  QString::number(rect.height()));
                continue;
            }
            const int needed = NeededWidth(control.widget, text);
            if (needed > rect.width())
                cutOff.append(where + QString::number(needed) + u" px wide in " +
                              QString::number(rect.width()));
        }
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(u'\n')));
        QCOMPARE(dialog.windowTitle(),
                 language == Language::English
                     ? CaptionTable::builtIn().english(tmpl->id, tmpl->caption)
                     : tmpl->caption);
    }
};

QTEST_MAIN(TemplateCaptionsTest)
#include "TemplateCaptionsTest.moc"
