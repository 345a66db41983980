// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/COptionDlg.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "support/TemporaryStore.h"
#include "templates/OptionDialogTemplate.h"
#include "templates/StudyOptionDialogTemplate.h"

#include "DialogControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
namespace Id = res::OptionControl;

Q_DECLARE_METATYPE(res::Language)

namespace {

// The store, watched: every value written, in order.
class RecordingStore : public SettingsStore
{
public:
    // One line per write in the form section/entry=value, such as Option/Mask=5. Numbers and
    // strings look alike here, so a test compares the text and the order, not the type.
    QStringList written;

    // Logs first and then forwards to the base class, so the value is really stored as well.
    // Without the forwarding, the test that reads the settings back through a plain SettingsStore
    // would find nothing.
    void WriteProfileInt(const QString &section, const QString &entry, int value) override
    {
        written.append(section + u'/' + entry + u'=' + QString::number(value));
        SettingsStore::WriteProfileInt(section, entry, value);
    }
    // The value is appended as it is, without quotes: an empty editor shows up as Option/Editor=
    // with nothing after the sign.
    void WriteProfileString(const QString &section, const QString &entry,
                            const QString &value) override
    {
        written.append(section + u'/' + entry + u'=' + value);
        SettingsStore::WriteProfileString(section, entry, value);
    }
};

// Gives null when the dialog has no direct child of that id, or when that child is not a combo
// box; the callers use the result unchecked, so the id must be right.
QComboBox *List(const QWidget &dialog, int id)
{
    return ControlOf<QComboBox>(dialog, id);
}

// QAbstractButton is the common base of radio buttons and check boxes, so this serves both the
// groups and the single options.
bool Checked(const QWidget &dialog, int id)
{
    return ControlOf<QAbstractButton>(dialog, id)->isChecked();
}

// A list of weights as the optimizer prints it, for a learner of its own.
const QString OwnWeights = u"0.4, 0.9, 2.3, 10.9, 6.1, 0.6, 2.5, 0.004, 1.6, 0.15, 1.0, "
                           "1.9, 0.1, 0.3, 2.3, 0.25, 2.9, 0.5, 0.6, 0.1, 0.2"_s;

} // namespace

// The dialogs are locals of the test functions, so they are gone before cleanup looks at the
// platform and before the next init replaces the objects they were built on.
class OptionDlgTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the platform and the store, so it is destroyed after them. What m_store
    // writes can be read back through another SettingsStore while this lives.
    std::unique_ptr<TemporaryStore> m_stored;
    // Answers from what a test queued and records the calls made, which callsOf returns by kind.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<RecordingStore> m_store;
    // Handed to the dialog, which changes it on OK. A test that wants other starting values must
    // set them before it calls Open.
    Settings m_settings;

    // Builds the dialog without showing or running it: the tests click its buttons directly and
    // read result() afterwards. autoMode says that automatic display is running, which locks the
    // interval list.
    std::unique_ptr<COptionDlg> Open(bool autoMode = false)
    {
        return std::make_unique<COptionDlg>(m_settings, *m_store, *m_platform, autoMode);
    }

    // The study options: a button beside the icon opens them in a small
    // dialog; the options dialog stores them after its eight values.
    void QueueStudyChoices(bool random, int widthRadio, int sizeEntry)
    {
        // Captures by value, since the lambda runs only when the study button is clicked, long
        // after this function and its arguments are gone.
        m_platform->queueRunModal([=](QDialog &study) {
            ControlOf<QAbstractButton>(study, res::StudyOptionControl::RandomOrder)
                ->setChecked(random);
            // A radio button is clicked rather than set, as a user would do it; the group then
            // releases the other one.
            ControlOf<QAbstractButton>(study, widthRadio)->click();
            ControlOf<QComboBox>(study, res::StudyOptionControl::TextSize)
                ->setCurrentIndex(sizeEntry);
            // The study dialog closes through its own OK handling, and its result is handed back
            // as the outcome of the modal run.
            Click(study, res::IdOk);
            return study.result();
        });
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the settings, the log or the queued answers of the one before.
    void init()
    {
        m_stored = std::make_unique<TemporaryStore>();
        QVERIFY(m_stored->isValid());
        m_platform = std::make_unique<FakePlatform>();
        // The help test relies on this path: the help file's name is expected to be built from it.
        m_platform->setProgramFilePath(u"/opt/cards/ankifuda"_s);
        m_store = std::make_unique<RecordingStore>();
        m_settings = Settings{};
    }

    // A call to the platform for which the test had queued no answer fails the test here, even if
    // its own checks passed.
    void cleanup() { QVERIFY(m_platform->unscriptedCalls().isEmpty()); }

    void theListsHoldTheirEntriesInOrder()
    {
        const auto dialog = Open();
        // Reads the texts by index, because for the brackets and the mask symbol the index itself
        // is the stored setting. Reordering a list would change the meaning of values already
        // stored.
        const auto entries = [&](int id) {
            QStringList texts;
            for (int i = 0; i < List(*dialog, id)->count(); ++i)
                texts.append(List(*dialog, id)->itemText(i));
            return texts;
        };
        QCOMPARE(entries(Id::Brackets),
                 (QStringList{u"「」"_s, u"［］"_s, u"（）"_s, u"｛｝"_s, u"＜＞"_s}));
        QCOMPARE(entries(Id::MaskSymbol),
                 (QStringList{u"□"_s, u"■"_s, u"○"_s, u"●"_s, u"☆"_s, u"★"_s, u"◇"_s, u"◆"_s}));
        // Entry i stands for i + 1 seconds, so the ten entries at 0 to 9 cover the values 1 to 10
        // of Sapn.
        QCOMPARE(entries(Id::Interval),
                 (QStringList{u"１秒"_s, u"２秒"_s, u"３秒"_s, u"４秒"_s, u"５秒"_s, u"６秒"_s,
                              u"７秒"_s, u"８秒"_s, u"９秒"_s, u"１０秒"_s}));
        QCOMPARE(dialog->windowTitle(), u"オプション"_s);
    }

    void opensWithTheSettings_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("autoMode");

        QTest::newRow("defaults") << Settings{} << false;
        // Takes the last entry of each list: 4 of the five bracket pairs, 7 of the eight symbols,
        // and 10 seconds, which is entry 9. A list one entry short, or an interval not shifted by
        // one, would show here.
        QTest::newRow("every value changed, automatic display running")
            << Settings{.StartUp = 1,
                        .DispMode = 1,
                        .Extension = 1,
                        .Demilita = 4,
                        .Mask = 7,
                        .Sapn = 10,
                        .Strip = 1,
                        .Editor = u"/usr/bin/mousepad"_s}
            << true;
    }

    void opensWithTheSettings()
    {
        QFETCH(Settings, settings);
        QFETCH(bool, autoMode);
        m_settings = settings;
        const auto dialog = Open(autoMode);

        // Both buttons of a group are checked against the setting, so a group with neither or both
        // pressed fails as well.
        QCOMPARE(Checked(*dialog, Id::MaskBrackets), settings.DispMode == 0);
        QCOMPARE(Checked(*dialog, Id::ShowAsItIs), settings.DispMode == 1);
        QCOMPARE(Checked(*dialog, Id::ExtensionTxt), settings.Extension == 0);
        QCOMPARE(Checked(*dialog, Id::ExtensionHps), settings.Extension == 1);
        QCOMPARE(Checked(*dialog, Id::StartUp), settings.StartUp == 1);
        QCOMPARE(Checked(*dialog, Id::Strip), settings.Strip == 1);
        QCOMPARE(TextOf(*dialog, Id::Editor), settings.Editor);
        QCOMPARE(List(*dialog, Id::Brackets)->currentIndex(), settings.Demilita);
        QCOMPARE(List(*dialog, Id::MaskSymbol)->currentIndex(), settings.Mask);
        // The interval is stored in seconds and the list counts from 0: a Sapn of 10 selects entry
        // 9.
        QCOMPARE(List(*dialog, Id::Interval)->currentIndex(), settings.Sapn - 1);
        // Only the interval is locked while automatic display runs.
        QCOMPARE(List(*dialog, Id::Interval)->isEnabled(), !autoMode);
        QVERIFY(List(*dialog, Id::Brackets)->isEnabled());
        // Opening a dialog only reads; a write at this point would store values the user has not
        // confirmed.
        QVERIFY(m_store->written.isEmpty());
    }

    // The two ends of the interval list, where a wrong shift between entry and seconds would leave
    // the range: entry 9 must store 10 and entry 0 must store 1.
    void okStoresTheEightValuesInTheirOrder_data()
    {
        QTest::addColumn<int>("interval"); // entry chosen in the interval list
        QTest::addColumn<int>("sapn");
        QTest::newRow("１０秒") << 9 << 10;
        QTest::newRow("１秒") << 0 << 1;
    }

    // Starts from the default settings, and the expected values depend on that: StartUp and Strip
    // are toggled by a click, so they end at 1 only because they began at 0.
    void okStoresTheEightValuesInTheirOrder()
    {
        QFETCH(int, interval);
        QFETCH(int, sapn);
        const auto dialog = Open();
        Click(*dialog, Id::ShowAsItIs);
        Click(*dialog, Id::ExtensionHps);
        Click(*dialog, Id::StartUp);
        Click(*dialog, Id::Strip);
        // The comma and the blank must come back from the store exactly as typed.
        Type(*dialog, Id::Editor, u"ed, x"_s);
        List(*dialog, Id::Brackets)->setCurrentIndex(2);
        List(*dialog, Id::MaskSymbol)->setCurrentIndex(5);
        List(*dialog, Id::Interval)->setCurrentIndex(interval);
        Click(*dialog, res::IdOk);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        const QStringList expected{u"Option/DispMode=1"_s,
                                   u"Option/Extension=1"_s,
                                   u"Option/StartUp=1"_s,
                                   u"Option/Editor=ed, x"_s,
                                   u"Option/Demilita=2"_s,
                                   u"Option/Mask=5"_s,
                                   u"Option/Sapn="_s + QString::number(sapn),
                                   u"Option/Strip=1"_s};
        // Compares the whole log, so a missing write, an extra one or a different order fails. The
        // order is that of the dialog's writes, not that of the members in Settings.
        QCOMPARE(m_store->written, expected);
        const Settings changed{.StartUp = 1,
                               .DispMode = 1,
                               .Extension = 1,
                               .Demilita = 2,
                               .Mask = 5,
                               .Sapn = sapn,
                               .Strip = 1,
                               .Editor = u"ed, x"_s};
        QCOMPARE(m_settings, changed);

        // What was stored is what a new run reads.
        Settings read;
        // Reads through a fresh store rather than m_store, into a Settings that has not seen the
        // dialog. Both calls are made so that the editor is filled in along with the other values.
        LoadSettings(read, SettingsStore());
        LoadEditor(read, SettingsStore());
        QCOMPARE(read, changed);
    }

    // Each row leaves one list without a matching entry and names the member of Settings that must
    // survive. The pointer to member lets one test body serve three fields.
    void aListWithoutAnEntryKeepsTheValueInForce_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("typed"); // empty: the list loses its selection
        QTest::addColumn<int Settings::*>("field");

        QTest::newRow("bracket pair typed") << Id::Brackets << u"『』"_s << &Settings::Demilita;
        QTest::newRow("mask symbol deselected") << Id::MaskSymbol << QString() << &Settings::Mask;
        // Eleven seconds is just past the ten entries, so the text matches none of them although
        // it looks like a valid interval.
        QTest::newRow("interval typed") << Id::Interval << u"１１秒"_s << &Settings::Sapn;
    }

    // A list without a selection has the index -1. Taken as it is, that would store -1, or 0 for
    // the interval after adding one. Instead the value from before stays: with Sapn at 7, typing
    // １１秒 and pressing OK leaves 7.
    void aListWithoutAnEntryKeepsTheValueInForce()
    {
        QFETCH(int, list);
        QFETCH(QString, typed);
        QFETCH(int Settings::*, field);
        m_settings = Settings{.Demilita = 3, .Mask = 6, .Sapn = 7};
        const auto dialog = Open();
        QComboBox *combo = List(*dialog, list);
        if (typed.isEmpty()) {
            combo->setCurrentIndex(-1);
        } else {
            // Typed over the entry, and confirmed with Enter.
            combo->lineEdit()->setText(typed);
            // Enter matters here: an editable QComboBox may add the confirmed text to its entries,
            // and the count at the end of the test shows that these lists do not grow.
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        }
        Click(*dialog, res::IdOk);

        const Settings before{.Demilita = 3, .Mask = 6, .Sapn = 7};
        QCOMPARE(m_settings.*field, before.*field);
        // The lists keep their 5, 8 and 10 entries.
        QCOMPARE(combo->count(), list == Id::Brackets ? 5 : list == Id::MaskSymbol ? 8 : 10);
    }

    // Disabled means that the user cannot change the interval, not that it is left out: OK still
    // writes it, with the value the dialog opened with.
    void aDisabledIntervalStaysAsItWas()
    {
        m_settings.Sapn = 7;
        const auto dialog = Open(true);
        Click(*dialog, res::IdOk);
        QCOMPARE(m_settings.Sapn, 7);
        QVERIFY(m_store->written.contains(u"Option/Sapn=7"_s));
    }

    void aGroupWithoutACheckedButtonKeepsTheValueInForce()
    {
        // A value no button stands for (only a test can give one) checks none.
        m_settings.DispMode = 5;
        // The second group has a checked button, so the test also shows that one group without a
        // choice does not disturb the other.
        m_settings.Extension = 1;
        const auto dialog = Open();
        QVERIFY(!Checked(*dialog, Id::MaskBrackets) && !Checked(*dialog, Id::ShowAsItIs));
        Click(*dialog, res::IdOk);
        QCOMPARE(m_settings.DispMode, 5);
        QCOMPARE(m_settings.Extension, 1);
    }

    // The chosen path goes only into the field. The settings keep their default editor, and the
    // store stays untouched, until OK, which this test does not press.
    void changeEditorFillsTheFieldAndCancelDropsIt()
    {
        const auto dialog = Open();
        // The answer has to be queued before the click, because the button asks the platform at
        // once.
        m_platform->queueOpenFile(u"/usr/bin/mousepad"_s);
        Click(*dialog, Id::ChangeEditor);
        QCOMPARE(TextOf(*dialog, Id::Editor), u"/usr/bin/mousepad"_s);

        const auto requests = m_platform->callsOf(FakePlatform::Kind::OpenFile);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.front().request.title, u"変更するエディタ"_s);
        QCOMPARE(requests.front().request.filters.front(),
                 (FileFilter{u"エディタ (*.EXE)"_s, {u"*.exe"_s}}));
        QVERIFY(requests.front().request.hideReadOnly);
        // The chooser is given no starting file, although the field already holds the default
        // editor.
        QVERIFY(requests.front().request.initialFile.isEmpty());

        // No value stands for a chooser that was cancelled; the path from the first choice must
        // then remain in the field.
        m_platform->queueOpenFile(std::nullopt);
        Click(*dialog, Id::ChangeEditor);
        QCOMPARE(TextOf(*dialog, Id::Editor), u"/usr/bin/mousepad"_s);

        Click(*dialog, res::IdCancel);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(m_settings.Editor, u"notepad.exe"_s);
        QVERIFY(m_store->written.isEmpty());
    }

    // An empty field is a value like any other: it is stored as empty and is not replaced by the
    // default editor.
    void anEmptyEditorIsStored()
    {
        const auto dialog = Open();
        Type(*dialog, Id::Editor, QString());
        Click(*dialog, res::IdOk);
        QCOMPARE(m_settings.Editor, QString());
        QVERIFY(m_store->written.contains(u"Option/Editor="_s));
    }

    void helpShowsTheOptionsTopic()
    {
        const auto dialog = Open();
        Click(*dialog, Id::Help);
        const auto help = m_platform->callsOf(FakePlatform::Kind::Help);
        QCOMPARE(help.size(), 1);
        QCOMPARE(help.front().helpCommand, HelpCommand::Context);
        QCOMPARE(help.front().number, 3000);
        QCOMPARE(help.front().owner.data(), dialog.get());
        // The path set in init with .HLP added: /opt/cards/ankifuda becomes
        // /opt/cards/ankifuda.HLP.
        QCOMPARE(help.front().text, u"/opt/cards/ankifuda.HLP"_s);
        QCOMPARE(dialog->result(), 0); // still open
    }

    void versionShowsTheVersionDialogAndKeepsTheChanges()
    {
        const auto dialog = Open();
        Type(*dialog, Id::Editor, u"vi"_s);
        QString product;
        int pictures = 0;
        // Capturing by reference works here because the lambda runs inside the click below, while
        // product and pictures still exist.
        m_platform->queueRunModal([&](QDialog &version) {
            // Looks at the labels by their content, at whatever depth they sit, since unlike
            // ControlOf this search is not limited to direct children.
            for (const QLabel *label : version.findChildren<QLabel *>()) {
                if (label->text().startsWith(u"アンキフダ"_s))
                    product = label->text();
                pictures += label->pixmap().isNull() ? 0 : 1;
            }
            return int(QDialog::Accepted);
        });
        Click(*dialog, Id::Version);

        const auto runs = m_platform->callsOf(FakePlatform::Kind::RunModal);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.front().text, u"CVersionDlg"_s);
        QCOMPARE(runs.front().title, u"バージョン情報"_s);
        QCOMPARE(product, u"アンキフダ  Ver 1.2"_s);
        QCOMPARE(pictures, 2); // bitmap 159 and the program's icon
        // The text typed before the version dialog opened is still there, so showing it does not
        // reload the fields.
        QCOMPARE(TextOf(*dialog, Id::Editor), u"vi"_s);
    }

    void studyOptionsAreStoredAfterTheEightWhenChanged()
    {
        const auto dialog = Open();
        QueueStudyChoices(true, res::StudyOptionControl::MaskFixed, 9); // 20 points
        Click(*dialog, Id::StudyOptions);
        QVERIFY(m_store->written.isEmpty()); // nothing before OK
        Click(*dialog, res::IdOk);

        // The eight values of the options dialog plus the three changed study values. Study values
        // that were not changed are not written, which is why there are no more than 11.
        QCOMPARE(m_store->written.size(), 11);
        QCOMPARE(m_store->written.mid(8),
                 (QStringList{u"Option/RandomOrder=1"_s, u"Option/MaskWidth=1"_s,
                              u"Option/TextSize=20"_s}));
        QCOMPARE(m_settings.RandomOrder, 1);
        QCOMPARE(m_settings.MaskWidth, 1);
        QCOMPARE(m_settings.TextSize, 20);
    }

    void theSpeechOptionsAreChosenAndStoredWithTheStudyOptions()
    {
        const auto dialog = Open();
        QString tip;
        int first = -1;
        // Tooltip and first index are carried out by reference and compared after the run, so a
        // failed check cannot leave the lambda before it closes the study dialog.
        m_platform->queueRunModal([&tip, &first](QDialog &study) {
            auto *speech = ControlOf<QComboBox>(study, res::StudyOptionControl::Speech);
            tip = speech->toolTip();
            first = speech->currentIndex();
            // The index is the stored value here, without a shift: entry 3 gives Option/Speech=3.
            speech->setCurrentIndex(3); // when shown and when uncovered
            ControlOf<QAbstractButton>(study, res::StudyOptionControl::Accent)->setChecked(true);
            Click(study, res::IdOk);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdOk);
        QCOMPARE(first, 0);                            // only with its key, at first
        QVERIFY2(tip.contains(u'R'), qPrintable(tip)); // the tooltip names the key
        QCOMPARE(m_settings.Speech, 3);
        QCOMPARE(m_settings.Accent, 1);
        QVERIFY(m_store->written.contains(u"Option/Speech=3"_s));
        QVERIFY(m_store->written.contains(u"Option/Accent=1"_s));
    }

    // The study dialog is accepted first, and only then is the options dialog cancelled. Its
    // accepted choices must therefore be held back until the outer OK, and dropped without it.
    void cancelForgetsTheStudyOptions()
    {
        const auto dialog = Open();
        QueueStudyChoices(true, res::StudyOptionControl::MaskFixed, 3);
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdCancel);
        QVERIFY(m_store->written.isEmpty());
        QCOMPARE(m_settings, Settings{});
    }

    void theStudyDialogOpensWithTheSettings()
    {
        m_settings = Settings{.RandomOrder = 1, .MaskWidth = 1, .TextSize = 24};
        const auto dialog = Open();
        m_platform->queueRunModal([](QDialog &study) {
            // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which a
            // lambda returning int does not allow. The inner lambda returns nothing, and after a
            // failed check the study dialog is still closed below.
            [&] {
                QVERIFY(ControlOf<QAbstractButton>(study, res::StudyOptionControl::RandomOrder)
                            ->isChecked());
                QVERIFY(ControlOf<QAbstractButton>(study, res::StudyOptionControl::MaskFixed)
                            ->isChecked());
                QCOMPARE(
                    ControlOf<QComboBox>(study, res::StudyOptionControl::TextSize)->currentText(),
                    u"24"_s);
                QCOMPARE(study.windowTitle(), u"学習オプション"_s);
            }();
            Click(study, res::IdCancel);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdOk);
        QCOMPARE(m_store->written.size(), 8); // unchanged: only the eight
    }

    // The empty weights field says what it stands for, whole, in every
    // language (the scale of the screen is the test's: 1, 1.5 and 2).
    void theWeightsPlaceholderFitsItsField_data()
    {
        QTest::addColumn<res::Language>("language");
        for (const res::Language &language : res::AvailableLanguages())
            QTest::newRow(qPrintable(language.name())) << language;
    }

    void theWeightsPlaceholderFitsItsField()
    {
        QFETCH(res::Language, language);
        res::SetLanguage(language);
        // Restores Japanese even when a check leaves the test early; the other tests compare
        // Japanese texts and init does not set the language.
        const auto back = qScopeGuard([] { res::SetLanguage(res::Language::Japanese); });
        const auto dialog = Open();
        m_platform->queueRunModal([](QDialog &study) {
            [&] {
                auto *weights = ControlOf<QLineEdit>(study, res::StudyOptionControl::ReviewWeights);
                QVERIFY(!weights->placeholderText().isEmpty());
                // Asks the style for the rectangle it leaves for the text, so that frame and
                // padding are taken off as they are on screen. The line width must be 0 for a
                // field without a frame, or the room would come out too small.
                QStyleOptionFrame option;
                option.initFrom(weights);
                option.lineWidth = weights->hasFrame() ? 1 : 0;
                const QRect contents =
                    weights->style()->subElementRect(QStyle::SE_LineEditContents, &option, weights);
                // The field keeps two pixels either side of its text.
                const int room = contents.width() - 4;
                // Measured in the field's own font, so the result follows the font the dialog
                // gives it. With contents 200 pixels wide, a placeholder of up to 196 passes.
                const int needed =
                    weights->fontMetrics().horizontalAdvance(weights->placeholderText());
                QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\": %2 px in %3")
                                                        .arg(weights->placeholderText())
                                                        .arg(needed)
                                                        .arg(room)));
            }();
            Click(study, res::IdCancel);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdCancel);
    }

    void reviewOptionsAreStoredAfterTheStudyOptionsWhenChanged()
    {
        const auto dialog = Open();
        m_platform->queueRunModal([](QDialog &study) {
            [&] {
                // On, 90 % and the scheduler's own weights at first.
                QVERIFY(Checked(study, res::StudyOptionControl::DueFirst));
                QCOMPARE(List(study, res::StudyOptionControl::Retention)->currentText(), u"90%"_s);
                QCOMPARE(TextOf(study, res::StudyOptionControl::ReviewWeights), QString());
            }();
            [&] {
                // Failed items again in the run: off, after ten others.
                QVERIFY(!Checked(study, res::StudyOptionControl::AgainInSession));
                QCOMPARE(List(study, res::StudyOptionControl::AgainAfter)->currentText(), u"10"_s);
            }();
            // This box starts checked, so a click turns it off and 0 is stored; AgainInSession
            // below starts unchecked and ends at 1.
            Click(study, res::StudyOptionControl::DueFirst);
            List(study, res::StudyOptionControl::Retention)->setCurrentIndex(5);
            // The blanks and the line break around the list must be gone from what is stored,
            // while the brackets stay. The sync folder below is trimmed in the same way.
            Type(study, res::StudyOptionControl::ReviewWeights, u"  [" + OwnWeights + u"]\n"_s);
            Click(study, res::StudyOptionControl::AgainInSession);
            List(study, res::StudyOptionControl::AgainAfter)->setCurrentIndex(2);
            [&] { QCOMPARE(TextOf(study, res::StudyOptionControl::SyncFolder), QString()); }();
            Type(study, res::StudyOptionControl::SyncFolder, u" /media/シンク "_s);
            Click(study, res::IdOk);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdOk);

        // Skips the eight values written first. The order after them is fixed too, and only the
        // review and sync values that changed appear.
        QCOMPARE(m_store->written.mid(8),
                 (QStringList{u"Option/DueFirst=0"_s, u"Option/Retention=85"_s,
                              u"Option/ReviewWeights=["_s + OwnWeights + u"]"_s,
                              u"Option/AgainInSession=1"_s, u"Option/AgainAfter=3"_s,
                              u"Option/SyncFolder=/media/シンク"_s}));
        QCOMPARE(m_settings.DueFirst, 0);
        QCOMPARE(m_settings.AgainInSession, 1);
        QCOMPARE(m_settings.AgainAfter, 3);
        QCOMPARE(m_settings.Retention, 85);

        // Opened again, the study dialog shows them.
        const auto again = Open();
        // The second dialog is built from m_settings as the first one left it, so this checks the
        // way back from setting to control: 85 selects 85% and 3 selects the entry 3.
        m_platform->queueRunModal([](QDialog &study) {
            [&] {
                QVERIFY(!Checked(study, res::StudyOptionControl::DueFirst));
                QVERIFY(Checked(study, res::StudyOptionControl::AgainInSession));
                QCOMPARE(List(study, res::StudyOptionControl::AgainAfter)->currentText(), u"3"_s);
                QCOMPARE(List(study, res::StudyOptionControl::Retention)->currentText(), u"85%"_s);
                QCOMPARE(TextOf(study, res::StudyOptionControl::ReviewWeights),
                         u"["_s + OwnWeights + u"]"_s);
                QCOMPARE(TextOf(study, res::StudyOptionControl::SyncFolder), u"/media/シンク"_s);
            }();
            Click(study, res::IdCancel);
            return study.result();
        });
        Click(*again, Id::StudyOptions);
    }

    // The sync folder's chooser starts at the folder named and puts the
    // chosen one in its field; cancelled, it leaves the field as it was.
    void syncFolderIsChosenThroughThePlatform()
    {
        const auto dialog = Open();
        // The answers are used in the order queued: the first click gets a folder, the second is
        // cancelled.
        m_platform->queueChooseFolder(u"/mnt/usb/reviews"_s);
        m_platform->queueChooseFolder(std::nullopt);
        m_platform->queueRunModal([](QDialog &study) {
            Type(study, res::StudyOptionControl::SyncFolder, u"/mnt"_s);
            Click(study, res::StudyOptionControl::SyncChooser);
            [&] {
                QCOMPARE(TextOf(study, res::StudyOptionControl::SyncFolder), u"/mnt/usb/reviews"_s);
            }();
            Click(study, res::StudyOptionControl::SyncChooser);
            Click(study, res::IdOk);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        Click(*dialog, res::IdOk);
        const auto chosen = m_platform->callsOf(FakePlatform::Kind::ChooseFolder);
        QCOMPARE(chosen.size(), 2);
        // The first chooser started at the folder typed by hand, the second at the one just
        // chosen, so the button reads the field at each click and not the stored setting.
        QCOMPARE(chosen[0].text, u"/mnt"_s);
        QCOMPARE(chosen[1].text, u"/mnt/usb/reviews"_s);
        QCOMPARE(chosen[0].title, res::LoadString(res::StringId::ChooseSyncFolder));
        QCOMPARE(m_settings.SyncFolder, u"/mnt/usb/reviews"_s);
    }

    void weightsThatCannotBeUsedAreRefusedSayingWhy_data()
    {
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("message");
        QTest::newRow("three numbers")
            << u"1, 2, 3"_s
            << u"パラメータは 21 個の数をコンマで区切って入力して下さい（今は 3 個です）。"
               "空欄にすると標準の値を使います。"_s;
        // The typed 2,3; is split at the comma, so after 0.4, 0.9 and 2 the fourth part is 3; and
        // that is the one named. The text that is no number is reported rather than the wrong
        // count of parts.
        QTest::newRow("a decimal comma")
            << QString(OwnWeights).replace(u"2.3,"_s, u"2,3;"_s)
            << u"パラメータの 4 番目「3;」は数ではありません。小数点には「.」を使います。"_s;
        // Replaces the fifth weight, 6.1, by 12, which is a number but lies above its limit of 10.
        QTest::newRow("out of its range")
            << QString(OwnWeights).replace(u"6.1,"_s, u"12,"_s)
            << u"パラメータの 5 番目 12 は、1 から 10 までの数にして下さい。"_s;
    }

    // The first OK is refused: a message box appears, the study dialog stays open and the field at
    // fault has the focus. The second OK, with the field emptied, is accepted.
    void weightsThatCannotBeUsedAreRefusedSayingWhy()
    {
        QFETCH(QString, weights);
        QFETCH(QString, message);
        const auto dialog = Open();
        m_platform->queueMessageAnswer(MessageAnswer::Ok);
        m_platform->queueRunModal([&](QDialog &study) {
            Click(study, res::StudyOptionControl::DueFirst);
            Type(study, res::StudyOptionControl::ReviewWeights, weights);
            Click(study, res::IdOk);
            [&] {
                QCOMPARE(study.result(), 0); // still open
                QCOMPARE(study.focusWidget(),
                         ControlOf<QWidget>(study, res::StudyOptionControl::ReviewWeights));
            }();
            // Emptied, the field stands for the scheduler's own weights.
            Type(study, res::StudyOptionControl::ReviewWeights, QString());
            Click(study, res::IdOk);
            return study.result();
        });
        Click(*dialog, Id::StudyOptions);
        const auto boxes = m_platform->callsOf(FakePlatform::Kind::MessageBox);
        // One box for two clicks on OK, so the emptied field raised no second message.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, message);
        Click(*dialog, res::IdOk);
        // The box clicked before the refusal still counts, so a refused OK does not throw away the
        // other choices.
        QCOMPARE(m_settings.DueFirst, 0);
        QCOMPARE(m_settings.ReviewWeights, QString());
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(OptionDlgTest)
#include "OptionDlgTest.moc"
