// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/Palettes.h"
#include "templates/CardDialogTemplate.h"
#include "templates/OptionDialogTemplate.h"
#include "widgets/DialogBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>

namespace {

// The help file of the language the test runs in (LANG), as the help window
// picks it.
QString HelpSource()
{
    return HelpWindow::InLanguage(QStringLiteral(HELP_FILE_SOURCE));
}

// Reads the file anew on each call and decodes it as UTF-8. A file that cannot be opened gives an
// empty string, in which Topic finds no anchor and so returns an empty string as well.
QString HelpText()
{
    QFile file(HelpSource());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The part of the help from the anchor of topic up to the next heading of
// its rank.
QString Topic(const QString &help, const QString &topic)
{
    // The closing quote is part of the search, so the topic 1000 does not match the anchor of
    // 10000.
    const qsizetype start = help.indexOf(QStringLiteral("<a name=\"") + topic + QLatin1Char('"'));
    if (start < 0)
        return QString();
    const qsizetype end = help.indexOf(QStringLiteral("<h2>"), start);
    // A length of -1 takes the rest of the text, for a last topic with no <h2> after it. The
    // anchor has to stand inside or behind its own <h2>: in front of it, the topic would be cut
    // off right at that heading.
    return help.mid(start, end < 0 ? -1 : end - start);
}

// Collects what the first capture group of pattern caught, in the order of the text and with
// duplicates kept, so a caller can compare the list with a set of it. The pattern must therefore
// hold a group.
QStringList Matches(const QString &text, const QString &pattern)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// Every picture the laid-out document holds.
QStringList DocumentImages(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A picture is a fragment of its own kind in the text; the name of its format is the
            // address given in the src of the <img>.
            if (format.isImageFormat())
                names.append(format.toImageFormat().name());
        }
    }
    return names;
}

// One row of the button table: a string id and the numbers of the pictures that go with it. An
// otherIcon of 0 means that there is no second picture, and the test passes over it.
struct ButtonHelp
{
    int tip;  // its tooltip: the name the help gives it
    int icon; // its picture, both pictures for the two-state buttons
    int otherIcon = 0;
};

} // namespace

// Checks the help in two ways: as source text, cut up with Topic and Matches, and as the document
// a HelpWindow lays out from it. The build must define HELP_FILE_SOURCE and
// HELP_FILE_BESIDE_PROGRAM as string literals. Qt Test calls a slot ending in _data first, to fill
// the table for the slot of the same name.
class HelpFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them all if it fails. The language has to
    // be set first because later tests look for captions and loaded strings in the help, which
    // only works when both are in the same language.
    void initTestCase()
    {
        res::SetLanguage(res::DesktopLanguage());
        const bool english = res::CurrentLanguage() == res::Language::English;
        // Compares two booleans, so it fails both when English gets another file and when another
        // language gets the English one.
        QCOMPARE(HelpSource().endsWith(QStringLiteral(".en.HLP")), english);
        if (english)
            QVERIFY(HelpText().contains(QStringLiteral("<title>Ankifuda Help</title>")));
    }

    void theBuildPutsTheHelpBesideTheProgram()
    {
        QFile built(HelpWindow::InLanguage(QStringLiteral(HELP_FILE_BESIDE_PROGRAM)));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        // Compares the whole text, so a copy left over from an earlier state of the help fails
        // too.
        QCOMPARE(QString::fromUtf8(built.readAll()), HelpText());
    }

    void everyTopicTheProgramAsksFor_data()
    {
        // One row for each topic, so that a missing one is reported under its own name and the
        // others are still tested.
        QTest::addColumn<QString>("topic");
        for (const char *topic : {"contents", "1000", "2000", "3000", "10000"})
            QTest::newRow(topic) << QString::fromLatin1(topic);
    }

    void everyTopicTheProgramAsksFor()
    {
        QFETCH(QString, topic);
        // The size counts characters with their markup. A missing anchor gives an empty topic,
        // which fails here as well.
        QVERIFY(Topic(HelpText(), topic).size() > 200);
    }

    void everyLinkLeadsToATopic()
    {
        const QString help = HelpText();
        const QStringList anchors = Matches(help, QStringLiteral("<a name=\"([^\"]+)\""));
        const QSet<QString> known(anchors.cbegin(), anchors.cend());
        QCOMPARE(known.size(), anchors.size()); // no anchor twice
        // Only links within the help, those starting with #, are matched and checked against the
        // anchors.
        for (const QString &link : Matches(help, QStringLiteral("href=\"#([^\"]+)\"")))
            QVERIFY2(known.contains(link), qPrintable(link));
    }

    // Each entry of the contents leads to a topic of its own.
    void theContentsLeadEachToATopicOfItsOwn()
    {
        const QString help = HelpText();
        const qsizetype start = help.indexOf(QStringLiteral("<a name=\"contents\""));
        // The slice ends at the first </ul> behind the anchor, so the contents must be one flat
        // list; a nested list would end it early.
        const QString contents =
            help.mid(start, help.indexOf(QStringLiteral("</ul>"), start) - start);
        const QStringList links = Matches(contents, QStringLiteral("href=\"#([^\"]+)\""));
        const QSet<QString> distinct(links.cbegin(), links.cend());
        // Two entries with the same target shrink the set: ten links with one repeated leave nine
        // distinct ones.
        QCOMPARE(distinct.size(), links.size());
        // These must be among the links; further entries are allowed.
        for (const char *topic : {"start", "1000", "keys", "2000", "auto", "study", "record",
                                  "readings", "review", "3000"})
            QVERIFY2(distinct.contains(QString::fromLatin1(topic)), topic);
    }

    // Every key of the card window has its line in the keys topic, and the
    // study aids, readings and reviews a topic each.
    void everyKeyAndEveryAidIsDescribed()
    {
        const QString help = HelpText();
        // The pattern takes cells of plain text only. A cell with a tag inside or an attribute on
        // its <td> is not matched, so a key must stand in a bare cell to be found.
        const QStringList cells =
            Matches(Topic(help, QStringLiteral("keys")), QStringLiteral("<td>([^<]*)</td>"));
        // Compares whole pieces of a cell, so S is not found in Ctrl+Shift+C, while "Ctrl++,
        // Ctrl+-" splits into two keys. A full-width bracket does not split the cell, hence the
        // extra test for a key directly followed by one.
        const auto listed = [&cells](const QString &key) {
            return std::any_of(cells.cbegin(), cells.cend(), [&key](const QString &cell) {
                return cell.split(QRegularExpression(QStringLiteral("[、, ]+"))).contains(key) ||
                       cell.startsWith(key + u' ') || cell.startsWith(key + QStringLiteral("（"));
            });
        };
        for (const char *key : {"Enter", "Esc", "Q", "Tab", ".", "Ctrl++", "Ctrl+-", "Ctrl+0", "S",
                                "Y", "Ctrl+Shift+C", "F1"})
            QVERIFY2(listed(QString::fromLatin1(key)), key);
        for (const char *topic : {"study", "record", "readings", "review"})
            QVERIFY2(Topic(help, QString::fromLatin1(topic)).size() > 600, topic);
        const QString aids = Topic(help, QStringLiteral("study"));
        // Searches for the key within its span, as a bare "." would be found in nearly any text.
        for (const char *key : {"Ctrl++", "Ctrl+-", "Ctrl+0", "."})
            QVERIFY2(
                aids.contains(
                    QStringLiteral("<span class=\"key\">%1</span>").arg(QString::fromLatin1(key))),
                key);
    }

    // The first steps say that the next start opens the deck at its first
    // item unless the option to resume, off at first, is chosen.
    void theFirstStepsSayWhatResumingDoes()
    {
        QDialog options;
        // Builds the real option dialog, so the caption the help must quote comes from the program
        // and a change to either one alone fails.
        const res::BuiltDialog built =
            res::DialogBuilder::build(res::OptionDialogTemplate(), &options);
        // The cast gives null if the widget is missing or is no button; the check below then ends
        // the test before the pointer is used.
        const auto *resume =
            qobject_cast<QAbstractButton *>(built.widget(res::OptionControl::StartUp));
        QVERIFY(resume);
        // Drops the & that marks the shortcut letter: a label "Resume(&R)" would be looked for as
        // "Resume(R)".
        const QString caption = resume->text().remove(u'&');
        const QString start = Topic(HelpText(), QStringLiteral("start"));
        QVERIFY2(start.contains(caption), qPrintable(caption));
        QVERIFY(start.contains(QStringLiteral("href=\"#3000\"")));
        QVERIFY(Topic(HelpText(), QStringLiteral("3000")).contains(caption));
    }

    void theButtonTopicShowsEveryButtonWithItsPicture()
    {
        namespace S = res::StringId;
        const ButtonHelp buttons[] = {
            {S::TipNext, 132},
            {S::TipPrevious, 133},
            {S::TipQuit, 134},
            {S::TipFirst, 145},
            {S::TipShowOriginal, 131},
            {S::TipChangeDeck, 144},
            {S::TipAddToCheckFile, 142},
            {S::TipEditDeck, 150},
            {S::TipRedisplay, 151},
            {S::TipOptions, 156},
            {S::TipHelpContents, 141},
            {S::TipEditFile, 188},
            {S::TipDeleteFile, 172},
            {S::TipAutoManual, 163, 190},
            {S::TipAutoShowsOriginal, 192, 170},
            {S::TipGoToNumber, 128},
        };
        const QString topic = Topic(HelpText(), QStringLiteral("1000"));
        for (const ButtonHelp &button : buttons) {
            const QString name = res::LoadString(button.tip);
            // The name has to fill its cell exactly, as the search includes both <td> tags.
            QVERIFY2(topic.contains(QStringLiteral("<td>") + name + QStringLiteral("</td>")),
                     qPrintable(name));
            for (const int icon : {button.icon, button.otherIcon}) {
                if (icon == 0)
                    continue;
                // Icon 132 gives qrc:/artwork/icons/132.svg. The two-state buttons go through here
                // twice.
                const QString picture = QStringLiteral("qrc:/artwork/icons/%1.svg").arg(icon);
                QVERIFY2(topic.contains(picture), qPrintable(picture));
            }
        }
    }

    // Headings, notes and example blocks readable on the page, light or
    // dark, and the colours follow a palette that changes while it shows.
    void theHelpIsReadableInEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changedWhileShown");
        QTest::newRow("light") << QApplication::palette() << false;
        QTest::newRow("dark") << DarkPalette() << false;
        QTest::newRow("turned dark") << DarkPalette() << true;
    }

    void theHelpIsReadableInEveryPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changedWhileShown);
        HelpWindow window;
        // The palette is set either before loading, which tests the colours chosen at load time,
        // or after it, which tests that a document already laid out is coloured anew.
        if (!changedWhileShown)
            window.setPalette(palette);
        QVERIFY(window.ShowContents(QStringLiteral(HELP_FILE_SOURCE)));
        if (changedWhileShown)
            window.setPalette(palette);
        const QColor page = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        int headings = 0, examples = 0, notes = 0;
        const QTextDocument &document = *window.browser()->document();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QBrush blockBackground = block.blockFormat().background();
            // A block without a brush of its own lies on the page colour. Its colour() would not
            // tell that, so the style is asked first.
            const QColor background =
                blockBackground.style() == Qt::NoBrush ? page : blockBackground.color();
            if (blockBackground.style() != Qt::NoBrush)
                ++examples;
            if (block.blockFormat().headingLevel() > 0)
                ++headings;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Pictures and blank fragments have no text to read and would be measured for
                // nothing.
                if (format.isImageFormat() || it.fragment().text().trimmed().isEmpty())
                    continue;
                const QColor colour =
                    format.foreground().style() == Qt::NoBrush ? text : format.foreground().color();
                // Adds 1 for a fragment in a colour of its own outside a heading; coloured
                // headings add 0.
                if (colour != text)
                    notes += block.blockFormat().headingLevel() == 0;
                QVERIFY2(Contrast(colour, background) >= 4.5,
                         qPrintable(QStringLiteral("%1 on %2: %3")
                                        .arg(colour.name(), background.name(),
                                             it.fragment().text().left(40))));
            }
        }
        // Without these counts the test would also pass on an empty document, or on one that lost
        // its styles and shows plain text throughout.
        QVERIFY(headings > 5);
        QVERIFY(examples > 0);
        QVERIFY(notes > 0);
    }

    void theHelpWindowShowsThePictures()
    {
        HelpWindow window;
        QVERIFY(window.ShowTopic(QStringLiteral(HELP_FILE_SOURCE), 1000));
        // The window was given the base path, yet must report the file of the current language, as
        // an absolute path.
        QCOMPARE(window.helpFile(), QFileInfo(HelpSource()).absoluteFilePath());
        QTextBrowser *browser = window.browser();
        const QStringList images = DocumentImages(*browser->document());
        // The button table above names 16 buttons, two of them with a second picture, which makes
        // 18.
        QVERIFY(images.size() >= 18);
        for (const QString &image : images) {
            // Asks the browser itself, so the address is resolved the way it is for display.
            // Decoding the bytes then shows that the picture exists and that Qt has a reader for
            // its format.
            const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(image));
            QImage picture;
            QVERIFY2(picture.loadFromData(data.toByteArray()), qPrintable(image));
            QVERIFY(picture.width() >= 16);
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(HelpFileTest)
#include "HelpFileTest.moc"
