// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"
#include "study/AutoDisplay.h"
#include "study/CardReadings.h"
#include "study/CheckFileCommand.h"
#include "study/DeckEncodingNote.h"
#include "study/DeckState.h"
#include "study/EndMarkInFrontCheck.h"
#include "study/ShownCard.h"
#include "study/StudyNotice.h"

#include <QObject>
#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class DueQueue;
class Platform;
class QTimer;
class RandomOrder;
class SettingsStore;
class StudyReviews;
class SyncService;
struct Settings;
struct SyncNotice;

// One run of study on a deck: the open deck and its reader, the order its
// items come in (items due first, then the random pass, then the file's
// order), the moves through it, what counts as a review and when it is
// recorded, uncovering, check files, resuming where the last run ended,
// automatic display's steps and the readings over the card. It shows
// nothing: it works out the card on show (Card()) and says what changed;
// the window draws the card and tells the notices. See DESIGN.md.
class StudySession : public QObject
{
    Q_OBJECT

public:
    // The settings are loaded already; reader reads the decks (a plain
    // DeckReader when none).
    StudySession(Settings &settings, SettingsStore &store, Platform &platform,
                 std::unique_ptr<deck::DeckReader> reader = {}, QObject *parent = nullptr);
    ~StudySession() override;

    // --- What is shown ---
    const ShownCard &Card() const { return m_card; }
    const deck::ItemText &Item() const { return m_card.Item; }
    DeckState State() const { return m_state; }
    const deck::DeckReader &Reader() const { return *m_reader; }
    const RandomOrder &Random() const { return *m_randomOrder; }
    const AutoDisplay &Automatic() const { return m_autoDisplay; }
    StudyReviews &Reviews() { return *m_reviews; }
    bool DeckMissing() const { return m_deckMissing; }
    bool DeckEmpty() const { return m_deckEmpty; }
    // A deck is open and its item on show.
    bool ItemShown() const;
    // True while the items due for review are shown, before the deck's own
    // order.
    bool ShowsDueItems() const { return m_deckOrderStart.has_value(); }
    // The learner passed the last item due of the deck open, none left.
    bool DueItemsDone() const { return m_dueItemsDone; }
    // Previous has an item to go back to.
    bool CanGoBack() const;
    // Previous is offered: the learner's last move left a way back. Steps
    // of automatic display leave it as it was.
    bool PreviousOffered() const { return m_previousOffered; }
    // Show original is offered: an item with hidden pieces may be revealed
    // by hand (masked display, and no automatic display showing originals).
    bool OriginalOffered() const { return m_originalOffered; }
    // Going to an item by number needs a full pass from the first item.
    bool CanGoToNumber() const;
    // Where marked items are written, native separators.
    const QString &CheckFileFolder() const { return m_checkFileCommand.Folder(); }
    // A broken deck ended the program.
    bool Ended() const { return m_ended; }

    // --- The deck ---
    // The deck of this run, from its first item: the stored choice to resume
    // stays for the next start. Takes effect at the next OpenDeck.
    void StartWithDeck(const QString &path);
    // The sample deck installed with the program stands in for the default
    // deck, which a first start did not find; the default stays stored.
    bool ShowsSampleDeck() const { return m_sampleDeck; }
    // True when the next opening resumes where the last run ended (only
    // the first of a run, when the settings ask for it).
    bool ResumesAtNextOpen() const;
    // Opens the deck of the settings: resumed at the first opening of a run
    // when the settings ask for it, else at its first item (or a random one).
    void OpenDeck();
    // Shows the deck at path from its first item; the path is stored when
    // the program ends.
    void ChangeDeck(const QString &path);
    // An import wrote decks and their reviews, the reviews through a
    // connection of its own: the store reads them afresh, and the first
    // deck is shown from its first item.
    void Imported(const QString &firstDeck);
    // The deck was handed to another program: it is closed until Reopen.
    void CloseForEditing();
    // Closes the deck and opens it again at its first item.
    void Reopen();
    // Remembers the deck and the position of the item shown for the next
    // start. The end of the run does it, and so does the end of the desktop
    // session.
    void StoreDeckAndPosition();
    // The end of the run: the position is stored, the deck closed.
    void EndRun();

    // --- Moves ---
    void First();
    void Next();
    void Previous();
    // The next item as automatic display steps on: the way back offered
    // stays as it was.
    void StepOn();
    // The item of the given number (1 ..), found through the reader's table.
    void GoToNumber(int number);
    // Takes back the last review of the run and shows its item again,
    // covered; Next comes back to where the learner was. An item uncovered
    // but not left yet is only covered again.
    void UndoReview();

    // --- Uncovering, check files, readings ---
    // The original text of the item on show, by the learner's hand.
    void ShowOriginal();
    // Uncovers the next hidden piece of the shown item, left to right.
    void UncoverNextBlank();
    void AddToCheckFile();
    // Readings above the kanji off, or on to where they were last shown.
    void ToggleReadings();
    // Loads the reading analyser with load when readings are first shown.
    void UseReadingAnalyser(CardReadings::Loader load);
    // Until now the analyser waits: the window calls this once it is on
    // screen, so that the card paints before a slow load.
    void LetReadingsLoad();
    // What the first card does not need waits until it has been painted:
    // the reading analyser with its dictionary, and the count of due items.
    // The program's start asks for that before the window first shows;
    // FirstCardPainted, called by the window after the first paint, lets
    // both follow. Without the wait both come at once, as before.
    void WaitForFirstCardPaint() { m_firstCardPainted = false; }
    void FirstCardPainted();
    bool FirstCardWasPainted() const { return m_firstCardPainted; }
    // The readings of the kanji runs of a UTF-8 text, as the card's analyser
    // gives them (what the card's speech reads aloud).
    std::vector<reading::KanjiReading> ReadingsOfText(std::string_view utf8);
    // The options dialog changed the settings from before.
    void OptionsChanged(const Settings &before);

    // --- Automatic display ---
    void StartAutomatic();
    void StopAutomatic();
    void SetAutomaticShowsOriginal(bool showsOriginal);
    // One tick of automatic display: the next item, or the original; none
    // while held says so (the card's speech, until it has been spoken).
    void AutomaticStep();
    void HoldAutomaticStepsWhile(std::function<bool()> held);

    // --- The review store ---
    // With due items first, reads the first due item of the deck the
    // settings name behind the caller, while the window is being built.
    void ReadFirstDueItemAhead();
    // Tells the learner, once a run, why the review store cannot be used.
    void ReportStoreFailure();

Q_SIGNALS:
    // The card on show changed: the window draws Card().
    void CardChanged();
    // Another item is on show (after CardChanged).
    void ItemChanged();
    // All of the item's hidden pieces were uncovered.
    void ItemUncovered();
    // The learner left an item they reviewed: the review was recorded, and
    // Card() still shows the item.
    void ItemReviewed();
    // The deck was opened, closed for editing, or failed on disk.
    void DeckStateChanged(DeckState state);
    // Automatic display started or stopped.
    void AutomaticChanged(bool automatic);
    // The number of items due today; none when they do not come first.
    void DueCountChanged(std::optional<int> due);
    // The review store cannot be used: the window has ReportStoreFailure
    // tell it once it is on screen.
    void StoreUnusable();
    // Something to tell the learner in a message.
    void Notice(const StudyNotice &notice);
    // The learner passed the last item due and none is left: today's reviews
    // are done (DueItemsDone() until the next deck opens).
    void DueItemsFinished();
    // A broken deck ended the run; the program quits.
    void RunEnded();

private:
    // An item shown once, to be shown again as it was read: out of the
    // order, which stays where it is.
    struct ShownItem
    {
        deck::ReadResult Read;
        QString NumberText;
        std::int64_t Offset = 0;
        int Progress = 0;
        bool Again = false; // its review was "again", and it waits in m_again
    };
    // An item answered "again", and how many other items come before it.
    struct AgainItem
    {
        ShownItem Item;
        int Remaining = 0;
    };
    ShownItem ItemOnShow() const;
    void ShowAgain(const ShownItem &item);
    // Next shows an item taken back, or one answered "again" whose turn it
    // is; true when it did.
    bool ShowWaitingItem();
    // The deck changes: nothing of it is taken back or shown again.
    void ForgetWaitingItems();
    void OpenDeckAt(bool resume);
    // Tells, the first time ever that due items are shown first, what is
    // happening and where to turn it off.
    void TellDueFirstOnce();
    // Random order: index the open deck when the option is on; the order
    // begins (or resumes its pass) once the index is complete.
    void StartRandomOrder(bool resumePass);
    void OnIndexComplete();
    bool InRandomOrder() const;
    bool InRandomPass() const;
    // Items due for review first: begun when a deck opens with the option
    // on; the item the deck opened with waits until they are done.
    bool ShowFirstDueItem(const deck::ReadResult &opened, const std::filesystem::path &path);
    bool BeginDueItems(const deck::ReadResult &opened, const std::filesystem::path &path);
    // A moment after a deck opens, the review store looks whether another
    // program wrote to it; the count follows what it wrote.
    void LookForOtherWritersSoon();
    void LookForOtherWriters();
    // The sync folder of the settings: followed behind the window from the
    // first card's paint on, and again when the options name another
    // folder. Another machine's reviews read into the store count at once.
    void FollowSyncFolder();
    void TellSync(const SyncNotice &notice);
    void ShowDue(const deck::ReadResult &due);
    // One step on (or back) among the due items, and on into the deck's own
    // order after the last.
    void StepThroughDueItems();
    void StepBackThroughDueItems();
    // Says that today's reviews are done, as the due items end.
    void TellDueItemsDone();
    // The deck's own order from here on; the remaining items stay due.
    void SwitchToDeckOrder();
    // No due items any more: the queue stops too.
    void StopDueItems();
    void UpdateDueCount();
    // The learner leaves the item on show: its review is recorded.
    void LeaveShownItem();
    // True when the result holds an item; otherwise shows what it holds
    // instead (an empty deck, one gone on disk) or ends the run on a
    // broken deck.
    bool HandleReadOutcome(const deck::ReadResult &result);
    // True when the item of result is shown. number: the item's place in
    // the file, when the reader's numbering is not it.
    bool ShowRead(const deck::ReadResult &result, std::optional<std::size_t> number = {});
    // The item of the random order at place item.
    bool ShowRandomOrderItem(std::size_t item);
    // Puts the item read on the card: its number text, where it was read
    // from and the position after it.
    void PutOnCard(const deck::ReadResult &result, const QString &numberText, std::int64_t offset,
                   int position);
    void SetCardText(const std::string &bytes);
    void ShowMessage(int stringId);
    void ShowUnreadableDeck(deck::ReadOutcome outcome);
    void ShowEmptyDeck();
    void ShowOriginalText();
    void NoteEncoding(deck::LineEncoding encoding);
    void MaskShownItem();
    // The shown item's text with its first uncovered hidden pieces shown.
    std::string UncoveredUpTo(std::size_t uncovered) const;
    std::size_t HiddenPieces() const;
    // The readings over the card's text, as the Readings setting asks.
    void UpdateReadings();
    void TellReadingsProblem();
    void KeepReadingsOnOnlyWhenTheyLoad(int readingsBefore);
    void EndOnReadFailure();
    void EnterDeckState(DeckState state);
    // Emits what changed since the last time: the card, then its item.
    void Publish();
    void Tell(const StudyNotice &notice);
    void Tell(int stringId, const QStringList &arguments = {});

    Settings &m_settings;
    SettingsStore &m_store;
    Platform &m_platform;

    ShownCard m_card;
    bool m_cardPending = false;
    bool m_itemPending = false;
    bool m_uncoveredPending = false;
    bool m_previousOffered = false;
    bool m_originalOffered = false;
    DeckState m_state = DeckState::Shown;
    // Every opening of this run after the first starts at the first item.
    bool m_openAtFirstItem = false;
    // The fingerprint of the item to resume at, as the store held it at start.
    std::optional<deck::ItemFingerprint> m_resumeItem;

    RandomOrder *m_randomOrder;
    bool m_resumePass = false; // the stored random pass waits for the index
    CardReadings m_readings;
    bool m_readingsMayLoad = false;
    // The first card was painted: the analyser may be loaded, and the due
    // items counted.
    bool m_firstCardPainted = true;
    std::unique_ptr<StudyReviews> m_reviews;
    DueQueue *m_due;
    QTimer *m_storeCheck = nullptr; // made at the first deck with due items first
    std::optional<int> m_dueCountShown;
    // While due items are shown: the item the deck opened with, where the
    // deck's own order begins after them.
    std::optional<deck::ReadResult> m_deckOrderStart;
    // The last due item was just passed: Next tells whether today's reviews
    // are done.
    bool m_dueItemsPassed = false;
    // Today's reviews were done in this deck: said until the next deck opens.
    bool m_dueItemsDone = false;
    // The items of the reviews that may be taken back, the last one last
    // (as StudyReviews keeps the reviews); the items Next comes back to
    // after taking reviews back, the last one first; and the items answered
    // "again" that come back later in the run.
    std::vector<ShownItem> m_undoItems;
    std::vector<ShownItem> m_returnTo;
    std::deque<AgainItem> m_again;
    // After m_reviews, so that it goes first: the store tells it each
    // review it records, for this machine's log.
    std::unique_ptr<SyncService> m_sync;
    QString m_syncFolder;
    bool m_syncFollowed = false; // from the first card's paint on

    std::unique_ptr<deck::DeckReader> m_reader;
    // After m_reader: it stops before the reader goes.
    EndMarkInFrontCheck m_frontCheck;
    CheckFileCommand m_checkFileCommand;
    AutoDisplay m_autoDisplay;
    std::function<bool()> m_automaticStepHeld;
    DeckEncodingNote m_encodingNote;
    bool m_deckMissing = false;
    bool m_deckEmpty = false;
    bool m_ended = false;
    // The first opening of the run looks for the sample deck.
    bool m_opened = false;
    bool m_sampleDeck = false;
};
