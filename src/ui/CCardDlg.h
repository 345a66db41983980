// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"
#include "deck/ItemText.h"
#include "settings/Settings.h"
#include "speech/VoiceEngine.h"
#include "study/AutoDisplay.h"
#include "study/CardReadings.h"
#include "study/CardSpeech.h"
#include "study/CheckFileCommand.h"
#include "study/DeckEncodingNote.h"
#include "study/FrontEndMarkCheck.h"
#include "ui/CardButtons.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QAbstractButton;
class ButtonPresser;
class DueQueue;
class ItemTextPainter;
class StudyReviews;
class RandomOrder;
class QLabel;
class QProgressBar;
class QTimer;
class Platform;
class SettingsStore;
namespace speech {
class Speaker;
}

// The main card window: one item of the deck at a time on a white card, its
// number and the deck's path above it, icon buttons below and beside it, and
// a progress bar along the bottom edge.
class CCardDlg : public QDialog
{
    Q_OBJECT

public:
    static inline const QColor CardColour{255, 255, 255};
    static inline const QColor TextColour{0, 0, 0};
    static inline const QColor PathColour{0, 0, 255};
    // The id of the window's one timer, which drives automatic display.
    static constexpr int AutoDisplayTimerId = 3;

    // Loads the settings from store; opening the deck waits for the window.
    // The window reads decks with reader (a plain DeckReader when none).
    CCardDlg(Settings &settings, SettingsStore &store, Platform &platform,
             QWidget *parent = nullptr, std::unique_ptr<deck::DeckReader> reader = {});
    ~CCardDlg() override;

    // The control with the given id (1000 for "&>", IDOK = 1, IDCANCEL = 2).
    QWidget *Control(int id) const;

    const deck::DeckReader &Reader() const { return *m_reader; }
    const deck::ItemText &Item() const { return m_itemText; }
    bool DeckMissing() const { return m_deckMissing; }
    bool DeckEmpty() const { return m_deckEmpty; }
    int AutoMode() const { return m_autoDisplay.IsAutomatic() ? 1 : 0; }
    const AutoDisplay &Automatic() const { return m_autoDisplay; }
    const RandomOrder &Random() const { return *m_randomOrder; }
    // True while the items due for review are shown, before the deck's own
    // order.
    bool ShowsDueItems() const { return m_usualStart.has_value(); }
    ItemTextPainter &TextPainter() const { return *m_textPainter; }
    // Where marked items are written, native separators.
    const QString &CheckFileFolder() const { return m_checkFileCommand.Folder(); }

    // Navigation and the display refresh.
    void OpenDeck();
    // Shows the deck at path from its first item, as choosing it with the
    // change-deck command does; the path is stored when the program ends.
    void ChangeDeck(const QString &path);
    void OnFirst();
    void OnNext();
    void OnPrevious();
    void OnShowOriginal();
    // Uncovers the next hidden piece of the shown item, left to right.
    void OnUncoverNextBlank();
    // Readings above the kanji off, or on to where they were last shown.
    void OnToggleReadings();
    // Loads the reading analyser with load when readings are first shown.
    void UseReadingAnalyser(CardReadings::Loader load);
    // Speech ("R", and the context menu): speaks the card as it is shown,
    // a hidden word as a silence. The engine is loaded by load (the one
    // installed unless a test gives another) at the first speech.
    void OnSpeak();
    void UseVoiceEngine(std::function<speech::LoadedEngine()> load);
    bool Speaking() const;
    // The card's text a step larger or smaller, or back to the template's size.
    void OnLargerText();
    void OnSmallerText();
    void OnTemplateTextSize();
    void AdvanceItem();
    void OnAddToCheckFile();
    // Remembers the deck and the position of the item shown for the next
    // start; the window stays as it is. Quitting runs it, and so does the end
    // of the desktop session.
    void StoreDeckAndPosition();
    // Opens a file the user picks in the editor; help contents.
    void OnEditFile();
    void OnHelpContents();

    // The deck file: choose another, hand it to its program to be edited,
    // read it again afterwards.
    void OnOK();
    void OnEditDeck();
    void OnRedisplay();

    // Automatic display, by the two push-like check boxes and the timer.
    void OnAutoManual();
    void StartAutoDisplay();
    void StopAutoDisplay();
    // Turns the automatic display off, as unchecking "&J" does, while it runs.
    void EndAutomaticDisplay();
    void OnAutoShowsOriginal();
    void OnTimer(int timerId);

    // The exit sequence: remembers the deck and the position, then ends.
    void OnCancel();

    // The secondary dialogs: options, deleting a file, going to an item number.
    void OnOptions();
    void OnDeleteFile();
    void OnGoToNumber();

    // The statistics window over this one ("S", and the context menu), on
    // the review store the window records reviews in. A store that cannot
    // be opened is named in a message, with the reason, instead.
    void OnStatistics();

Q_SIGNALS:
    // A command of the context menu; the application carries it out.
    void ContextCommand(int commandId);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void accept() override;
    void reject() override;

private:
    void OnInitDialog();
    void ConnectHandlers();
    void AddStudyShortcuts();
    void SetTextSize(int textSize);
    // Random order: index the open deck when the option is on; the order
    // begins (or resumes its pass) once the index is complete.
    void StartRandomOrder(bool resumePass);
    void OnIndexComplete();
    bool InRandomOrder() const;
    bool InRandomPass() const;
    bool ShowItemInOrder(std::size_t item);
    bool CanGoBack() const;
    // Items due for review first: begun when a deck opens with the option
    // on; the item the deck opened with (from path) waits until they are
    // done.
    bool ShowFirstDueItem(const deck::ReadResult &opened, const std::filesystem::path &path);
    bool BeginDueItems(const deck::ReadResult &opened, const std::filesystem::path &path);
    // A moment after a deck opens, the review store looks whether another
    // program wrote to it; the count follows what it wrote.
    void LookForOtherWritersSoon();
    void LookForOtherWriters();
    void ShowDueItem(const deck::ReadResult &due);
    // One step on (or back) among the due items, and on into the deck's own
    // order after the last.
    void StepThroughDueItems();
    void StepBackThroughDueItems();
    // The deck's own order from here on; the remaining items stay due.
    void LeaveDueItems();
    void ForgetDueItems();
    // The number of items due today, in the item number's tooltip.
    void ShowDueCount();
    // The learner leaves the item on show: its review is recorded.
    void LeaveShownItem();
    // Closes the deck and opens it again at its first item; false when that
    // ended the program.
    bool ReopenDeck();
    void EnterDeckState(DeckState state);
    // True when the result holds an item; ends the program on a broken deck.
    bool Accept(const deck::ReadResult &result);
    // True when the item of result is shown.
    // number: the item's place in the file, when the reader's numbering is
    // not it.
    bool ShowItem(const deck::ReadResult &result, std::optional<std::size_t> number = {});
    // Puts the item read into the controls: its number text, and where it
    // was read from and the position after it.
    void PutItem(const deck::ReadResult &result, const QString &numberText, std::int64_t offset,
                 int position);
    bool ItemShown() const;
    void ShowNumber(int number);
    void ShowMessage(int stringId);
    void ShowMissingDeck();
    void ShowUnreadableDeck(deck::ReadOutcome outcome);
    void NoteEncoding(deck::LineEncoding encoding);
    void ShowEmptyDeck();
    void ShowOriginalText();
    void MaskShownItem();
    // The readings over the text shown, as the Readings setting asks.
    void UpdateReadings();
    // The pieces of the item as shown now.
    std::vector<deck::ShownPiece> PiecesShown() const;
    // Speech, at "card shown" and "uncovered": what is spoken stops, and the
    // card is spoken as the Speech setting asks.
    void SpeakWhenShown();
    void SpeakWhenUncovered();
    void Speak(const std::optional<speech::Utterance> &utterance);
    void StopSpeechAfterPaint(std::function<std::optional<speech::Utterance>()> next = {});
    void AfterPaint(std::function<void()> call);
    void OnSpeechFinished();
    void EndOnReadFailure();
    void Enable(int id, bool enabled);
    QAbstractButton *Button(int id) const;
    QAbstractButton *ButtonForMnemonic(const QKeyEvent &event) const;

    Settings &m_settings;
    SettingsStore &m_store;
    Platform &m_platform;

    QHash<int, QWidget *> m_controls;
    std::unique_ptr<CardButtons> m_buttons;
    QHash<QAbstractButton *, QChar> m_mnemonics;
    ButtonPresser *m_presser;
    QLabel *m_textLabel = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLabel *m_numberLabel = nullptr;
    QProgressBar *m_progress = nullptr;
    ItemTextPainter *m_textPainter = nullptr;
    qreal m_templatePointSize = 0;
    RandomOrder *m_randomOrder = nullptr;
    bool m_resumePass = false;   // the stored random pass waits for the index
    std::size_t m_uncovered = 0; // hidden pieces of the shown item uncovered one by one
    bool m_shownAsItIs = false;  // the shown item is shown unmasked, brackets and all
    CardReadings m_readings;
    CardSpeech m_cardSpeech;
    std::unique_ptr<speech::Speaker> m_speaker;
    bool m_autoStepWaits = false;      // automatic display waits for the speech to end
    quint64 m_speechTurn = 0;          // the card's speech asked for last
    QObject *m_speechCaller = nullptr; // calls the speech after the paint
    bool m_painted = false;            // the window was painted once
    bool m_speakAfterPaint = false;    // the first card speaks once it is painted
    std::unique_ptr<StudyReviews> m_reviews;
    DueQueue *m_due = nullptr;
    QTimer *m_storeCheck = nullptr;     // made at the first deck with due items first
    std::optional<int> m_dueCountShown; // in the item number's tooltip
    // While due items are shown: the item the deck opened with.
    std::optional<deck::ReadResult> m_usualStart;

    std::unique_ptr<deck::DeckReader> m_reader;
    // After m_reader: it stops before the reader goes.
    FrontEndMarkCheck m_frontCheck;
    deck::ItemText m_itemText;
    CheckFileCommand m_checkFileCommand;
    AutoDisplay m_autoDisplay;
    QPointer<QWidget> m_focusBeforeAutomatic; // where the focus was when the display started
    QString m_pathText;
    DeckEncodingNote m_encodingNote;
    // The fingerprint of the item to resume at, as the store held it at start.
    std::optional<deck::ItemFingerprint> m_resumeItem;
    QString m_numberText;
    bool m_deckMissing = false;
    bool m_deckEmpty = false;
    QRect m_indicatorRect;
    bool m_initialised = false;
    bool m_ended = false; // a broken deck ended the program
};
