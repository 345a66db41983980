// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "strings/Language.h"
#include "strings/TextId.h"
#include "templates/DialogTemplates.h"
#include "templates/Mnemonic.h"
#include "widgets/DialogBuilder.h"

#include "TsFile.h"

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
// Brackets and mask symbols ("「」", "□") are the same in every language.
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

// The captions of the window templates in every language: every Japanese
// caption has its translation, and each text fits the control it stands in.
class TemplateCaptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SetLanguage(Language::Japanese); }

    void everyCaptionIsTranslated_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &path : TsFile::all())
            QTest::newRow(qPrintable(TsFile::read(path).languageOfName())) << path;
    }

    void everyCaptionIsTranslated()
    {
        QFETCH(QString, path);
        const TsFile file = TsFile::read(path);
        const QString language = file.languageOfName();
        const bool japanese = language == Language::Japanese.name();
        QStringList faults; // all of them, for the translator to mend at once
        std::set<QByteArray> used;
        for (const DialogTemplate *tmpl : AllDialogTemplates()) {
            for (const QString &caption : CaptionsOf(*tmpl)) {
                const QString where = QString::number(tmpl->id) + u" \"" + caption + u"\": ";
                const QByteArray id = CaptionTextId(tmpl->id, caption);
                const TsMessage *message = file.find(id);
                used.insert(id);
                if (!HasJapaneseWords(caption)) {
                    if (message)
                        faults.append(where + u"needs no translation");
                } else if (!message) {
                    faults.append(where + u"no translation (" + QString::fromUtf8(id) + u')');
                } else if (message->source != caption) {
                    faults.append(where + u"its source reads " + message->source);
                } else if (japanese) {
                    if (message->translation != caption)
                        faults.append(where + u"the Japanese file has " + message->translation);
                } else {
                    faults += TranslationFaults(*message, language);
                }
            }
        }
        // A caption that no template has any more is stale.
        for (const TsMessage &message : file.messages) {
            if (message.id.startsWith('c') && used.count(message.id) == 0)
                faults.append(QString::fromUtf8(message.id) + u" (" + message.source +
                              u"): no template has it");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void textsFitTheirControls_data()
    {
        QTest::addColumn<const DialogTemplate *>("tmpl");
        QTest::addColumn<Language>("language");
        for (const DialogTemplate *tmpl : AllDialogTemplates()) {
            for (const Language &language : AvailableLanguages())
                QTest::addRow("%d %s", tmpl->id, qPrintable(language.name())) << tmpl << language;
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
        const TsFile translation = TsFile::of(language.name());
        const TsMessage *title = translation.find(CaptionTextId(tmpl->id, tmpl->caption));
        QVERIFY(title);
        QCOMPARE(dialog.windowTitle(), title->translation);
    }
};

QTEST_MAIN(TemplateCaptionsTest)
#include "TemplateCaptionsTest.moc"
