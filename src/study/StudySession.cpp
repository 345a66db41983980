// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/StudySession.h"

#include "deck/MaskItem.h"
#include "deck/MaskStyle.h"
#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncService.h"
#include "settings/FileNameBytes.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DeckText.h"
#include "study/DueQueue.h"
#include "study/RandomOrder.h"
#include "study/StudyReviews.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

const QString DefaultDeck = QStringLiteral("define.txt");

// How long after a deck opens the review store looks whether another
// program wrote to it: the look stays off the way to the first item.
constexpr int StoreCheckDelayMs = 250;

QString NumberText(int number)
{
    return QString::asprintf(" No.%3d ", number);
}

// How the settings mask an item: the brackets around its hidden pieces,
// and the symbol and width that cover them.
struct CardMask
{
    deck::BracketPair Pair;
    std::uint16_t Symbol;
    deck::MaskWidth Width;
};

CardMask MaskOf(const Settings &settings)
{
    return {deck::BracketPairAt(settings.Demilita), deck::MaskSymbolAt(settings.Mask),
            deck::MaskWidthAt(settings.MaskWidth)};
}

} // namespace

StudySession::StudySession(Settings &settings, SettingsStore &store, Platform &platform,
                           std::unique_ptr<deck::DeckReader> reader, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_platform(platform)
    , m_resumeItem(LoadShownItem(store))
    , m_randomOrder(new RandomOrder(this))
    , m_reviews(std::make_unique<StudyReviews>(settings, platform,
                                               [this](const StudyNotice &notice) { Tell(notice); }))
    , m_due(new DueQueue(this))
    , m_reader(reader ? std::move(reader) : std::make_unique<deck::DeckReader>())
    , m_checkFileCommand(platform)
    , m_autoDisplay(platform, [this] { AutomaticStep(); })
{
    connect(m_randomOrder, &RandomOrder::IndexComplete, this, &StudySession::OnIndexComplete);
    connect(m_due, &DueQueue::PlacesForgotten, this, &StudySession::UpdateDueCount);
    // Reviews kept while the store was held, written now: as if just left.
    m_reviews->OnKeptWritten([this] {
        Q_EMIT ItemReviewed();
        if (m_settings.DueFirst == 1)
            UpdateDueCount();
    });
}

StudySession::~StudySession()
{
    // The reviews still kept are written without it: its next start finds
    // them missing from the log.
    if (m_sync)
        m_reviews->Store().SetRecordedCallback({});
}

void StudySession::Publish()
{
    // The card as it is now, then what happened to its item.
    if (std::exchange(m_cardPending, false))
        Q_EMIT CardChanged();
    if (std::exchange(m_itemPending, false))
        Q_EMIT ItemChanged();
    if (std::exchange(m_uncoveredPending, false))
        Q_EMIT ItemUncovered();
}

void StudySession::Tell(const StudyNotice &notice)
{
    // A notice comes over the card as it is by then.
    Publish();
    Q_EMIT Notice(notice);
}

void StudySession::Tell(int stringId, const QStringList &arguments)
{
    Tell(StudyNotice{stringId, arguments});
}

bool StudySession::ItemShown() const
{
    return m_reader->IsOpen() && !m_deckEmpty && !m_ended;
}

bool StudySession::CanGoBack() const
{
    if (ShowsDueItems())
        return m_due->CanGoBack();
    return InRandomPass() ? m_randomOrder->Order().CanGoBack() : m_reader->Index() != 0;
}

bool StudySession::CanGoToNumber() const
{
    return m_reader->StartedAtFirstItem() && m_reader->AllItemsSeen();
}

// --- The deck ---

void StudySession::StartWithDeck(const QString &path)
{
    m_settings.FileName = path;
    m_openAtFirstItem = true;
}

bool StudySession::ResumesAtNextOpen() const
{
    return !m_openAtFirstItem && m_settings.StartUp == 1;
}

void StudySession::OpenDeck()
{
    if (!std::exchange(m_opened, true)) {
        // A first start where the default deck is not found shows the
        // sample deck installed with the program.
        const QString sample = SampleDeckInstead(m_settings.FileName, m_platform.ProgramFilePath());
        m_sampleDeck = !sample.isEmpty();
        if (m_sampleDeck)
            m_settings.FileName = sample;
    }
    const bool resume = ResumesAtNextOpen();
    m_openAtFirstItem = true;
    OpenDeckAt(resume);
    // Without a wait for the first paint, the sync folder follows at once.
    if (m_firstCardPainted && !m_syncFollowed)
        QTimer::singleShot(0, this, &StudySession::FollowSyncFolder);
    if (!m_ended)
        EnterDeckState(m_deckMissing ? DeckState::Missing : DeckState::Shown);
    Publish();
    // At the program's start, over the card once it is painted.
    if (m_firstCardPainted)
        TellDueFirstOnce();
}

void StudySession::TellDueFirstOnce()
{
    // The first time due items come first, the learner hears why the deck
    // does not begin where it used to, and where that is turned off.
    if (!ShowsDueItems() || m_settings.DueFirstTold != 0)
        return;
    m_settings.DueFirstTold = 1;
    StoreDueFirstTold(m_store);
    Tell(res::StringId::DueFirstIntroduced);
}

void StudySession::OpenDeckAt(bool resume)
{
    m_deckEmpty = false;
    m_dueItemsDone = false;
    const std::filesystem::path path = FileSystemPath(m_settings.FileName);
    StopDueItems();
    // In random order a deck opened afresh starts at a random item, which
    // the first pass then takes for its first.
    const deck::ReadResult result = !resume && m_settings.RandomOrder == 1
                                        ? m_reader->OpenAtRandomItem(path, m_platform.Random())
                                        : m_reader->Open(path, resume, m_settings.FilePos,
                                                         resume ? m_resumeItem : std::nullopt);
    m_randomOrder->Stop();
    if (!m_reader->IsOpen()) {
        ShowUnreadableDeck(result.Outcome);
        ForgetWaitingItems();
        return;
    }
    // A deck resumed far into it is shown at once; the bytes in front of the
    // item are checked for a 0x1A behind the scenes.
    m_frontCheck.Start(*m_reader);
    // A range of 0 .. 0 would draw a busy bar: an empty file shows an idle one.
    m_card.ProgressMaximum = std::max<int>(m_reader->Size(), 1);
    m_deckMissing = false;
    m_card.DeckPath = QDir::toNativeSeparators(ShownFileName(m_settings.FileName));
    m_encodingNote.Begin(m_reader->Lean(), m_reader->HasByteOrderMark());
    m_card.DeckPathToolTip = m_encodingNote.ToolTip(m_card.DeckPath);
    m_reviews->SetDeck(m_settings.FileName, m_reader->Identity());
    if (!ShowFirstDueItem(result, path))
        ShowRead(result);
    // What was left of the deck before is not taken back nor shown again.
    ForgetWaitingItems();
    StartRandomOrder(resume);
}

void StudySession::ChangeDeck(const QString &path)
{
    // A deck handed over by a later start may come while the cards turn by
    // themselves; the new deck starts by hand, as a deck chosen with "&V".
    StopAutomatic();
    m_settings.FileName = path;
    m_sampleDeck = false;
    Reopen();
}

void StudySession::Imported(const QString &firstDeck)
{
    m_reviews->Store().OthersWrote();
    ChangeDeck(firstDeck);
}

void StudySession::CloseForEditing()
{
    m_randomOrder->Stop();
    StopDueItems();
    m_due->Close();
    if (m_reader->IsOpen())
        m_reader->Close();
    m_deckEmpty = false;
    ShowMessage(res::StringId::RedisplayAfterEditing);
    ForgetWaitingItems(); // the deck may change
    EnterDeckState(DeckState::OutForEditing);
    Publish();
}

void StudySession::Reopen()
{
    if (m_reader->IsOpen())
        m_reader->Close();
    m_openAtFirstItem = true;
    OpenDeck();
}

void StudySession::EnterDeckState(DeckState state)
{
    // A deck state begins on the first item of the deck: no way back.
    m_state = state;
    m_previousOffered = false;
    m_originalOffered = state == DeckState::Shown && m_settings.DispMode == 0 && !m_deckEmpty;
    m_cardPending = true;
    Publish();
    Q_EMIT DeckStateChanged(state);
}

void StudySession::StoreDeckAndPosition()
{
    // After a broken deck only the default deck is remembered.
    if (m_ended)
        return;
    LeaveShownItem();
    if (m_reader->IsOpen()) {
        StoreDeckPosition(m_store, m_reader->CurrentItemOffset());
        StoreShownItem(m_store, m_reader->ShownFingerprint());
    }
    StoreDeckPath(m_store, m_sampleDeck ? DefaultDeck : m_settings.FileName);
    if (InRandomPass()) {
        const deck::ItemOrder &order = m_randomOrder->Order();
        StoreRandomPass(m_store, static_cast<int>(order.Seed()), static_cast<int>(order.Start()),
                        static_cast<int>(order.Place()),
                        static_cast<int>(m_randomOrder->Index().Count()));
    }
}

void StudySession::EndRun()
{
    StoreDeckAndPosition();
    m_reader->Close();
    m_autoDisplay.Stop();
}

void StudySession::EndOnReadFailure()
{
    // The deck can no longer be trusted: forget it, so the next start opens
    // the default deck at its beginning, and end without the exit sequence.
    LeaveShownItem();
    m_ended = true;
    m_autoDisplay.Stop();
    Tell(res::StringId::DeckBroken);
    StoreDeckPath(m_store, DefaultDeck);
    StoreDeckPosition(m_store, 0);
    StoreShownItem(m_store, std::nullopt);
    Q_EMIT RunEnded();
    m_platform.PostQuit(0);
}

// --- What a read holds ---

bool StudySession::HandleReadOutcome(const deck::ReadResult &result)
{
    switch (result.Outcome) {
    case deck::ReadOutcome::Item:
        return true;
    case deck::ReadOutcome::RewindFailed:
        EndOnReadFailure();
        return false;
    case deck::ReadOutcome::EmptyDeck:
        ShowEmptyDeck();
        return false;
    case deck::ReadOutcome::NotOpen:
    case deck::ReadOutcome::TooLarge:
    case deck::ReadOutcome::WouldWait:
        if (result.Reloaded) {
            // The deck changed on disk into one that cannot be read.
            StopAutomatic();
            ShowUnreadableDeck(result.Outcome);
            EnterDeckState(DeckState::Missing);
        }
        return false;
    case deck::ReadOutcome::Refused:
        return false;
    }
    return false;
}

bool StudySession::ShowRead(const deck::ReadResult &result, std::optional<std::size_t> number)
{
    if (m_ended || !HandleReadOutcome(result))
        return false;

    if (result.Reloaded) {
        // Read again after a change on disk: its size and head may differ.
        m_card.ProgressMaximum = std::max<int>(m_reader->Size(), 1);
        m_encodingNote.Reread(m_reader->Lean(), m_reader->HasByteOrderMark());
        m_frontCheck.Start(*m_reader);
    }
    PutOnCard(result, NumberText(number ? static_cast<int>(*number) : m_reader->Index() + 1),
              m_reader->CurrentItemOffset(), m_reader->Tell());
    if (result.Wrapped)
        m_previousOffered = false;
    return true;
}

void StudySession::PutOnCard(const deck::ReadResult &result, const QString &numberText,
                             std::int64_t offset, int position)
{
    // Leaving the item on show first: its review is written before the
    // next item shows.
    LeaveShownItem();
    m_card.Item = {};
    m_card.Item.Raw = result.Text;
    m_card.Item.Encoding = result.Encoding();
    m_card.Uncovered = 0;
    m_card.Marked = false;
    m_card.AsItIs = m_settings.DispMode != 0;
    m_card.NumberText = numberText;
    if (m_card.AsItIs) {
        SetCardText(m_card.Item.Raw);
    } else {
        MaskShownItem();
        SetCardText(m_card.Item.Masked);
    }
    UpdateReadings();
    m_card.Progress = position;
    NoteEncoding(m_card.Item.Encoding);
    m_cardPending = true;
    m_itemPending = true;
    m_reviews->Show(m_card.Item.Raw, offset);
}

void StudySession::SetCardText(const std::string &bytes)
{
    m_card.Text = DeckText(bytes, m_card.Item.Encoding);
}

void StudySession::NoteEncoding(deck::LineEncoding encoding)
{
    const bool firstUndecodable = m_encodingNote.Note(encoding);
    m_card.DeckPathToolTip = m_encodingNote.ToolTip(m_card.DeckPath);
    if (firstUndecodable)
        Tell(res::StringId::UndecodableLines);
}

void StudySession::MaskShownItem()
{
    deck::ItemText &item = m_card.Item;
    const CardMask mask = MaskOf(m_settings);
    deck::MaskedItem masked = deck::MaskItem(item.Raw, item.Encoding, mask.Pair, mask.Symbol);
    item.Masked = std::move(masked.Masked);
    item.Original = std::move(masked.Original);
    if (mask.Width != deck::MaskWidth::PerTwoBytes)
        item.Masked = UncoveredUpTo(0);
}

std::string StudySession::UncoveredUpTo(std::size_t uncovered) const
{
    const CardMask mask = MaskOf(m_settings);
    return deck::MaskItemUncovering(m_card.Item.Raw, mask.Pair, mask.Symbol, mask.Width, uncovered,
                                    m_card.Item.Encoding);
}

std::size_t StudySession::HiddenPieces() const
{
    return deck::HiddenPieceCount(m_card.Item.Raw, MaskOf(m_settings).Pair, m_card.Item.Encoding);
}

void StudySession::ShowMessage(int stringId)
{
    // The message takes the place of the item; number and path stay.
    LeaveShownItem();
    m_card.Item = {};
    m_card.Marked = false;
    m_card.Text = res::LoadString(stringId);
    UpdateReadings();
    m_cardPending = true;
}

void StudySession::ShowUnreadableDeck(deck::ReadOutcome outcome)
{
    // A deck too large for the offsets, or one whose reading would wait, is
    // no missing deck: the text says so.
    m_deckMissing = true;
    if (outcome == deck::ReadOutcome::TooLarge)
        ShowMessage(res::StringId::DeckTooLarge);
    else if (outcome == deck::ReadOutcome::WouldWait)
        ShowMessage(res::StringId::DeckWouldWait);
    else
        ShowMessage(res::StringId::FileNotFound);
}

void StudySession::ShowEmptyDeck()
{
    LeaveShownItem();
    m_deckEmpty = true;
    m_card.Item = {};
    m_card.Marked = false;
    m_card.NumberText.clear();
    m_card.Text = res::LoadString(res::StringId::DeckHasNoItem);
    m_card.Progress = 0;
    m_previousOffered = false;
    m_originalOffered = false;
    UpdateReadings();
    m_cardPending = true;
    // The deck emptied on disk while the display ran: nothing to time.
    StopAutomatic();
}

// --- Moves ---

void StudySession::First()
{
    m_returnTo.clear();
    SwitchToDeckOrder();
    // The first item of the pass in progress, or of the file.
    if (InRandomPass() ? ShowRandomOrderItem(m_randomOrder->Order().First())
                       : ShowRead(m_reader->First()))
        m_previousOffered = false;
    Publish();
}

void StudySession::Next()
{
    if (ShowWaitingItem()) {
        Publish();
        return;
    }
    if (ShowsDueItems()) {
        StepThroughDueItems();
        m_previousOffered = CanGoBack();
    } else if (InRandomOrder()) {
        if (ShowRandomOrderItem(m_randomOrder->Order().Next().item))
            m_previousOffered = CanGoBack();
    } else if (ShowRead(m_reader->Next())) {
        m_previousOffered = m_reader->Index() > 0;
    }
    Publish();
    TellDueItemsDone();
}

void StudySession::StepOn()
{
    if (ShowWaitingItem()) {
        // an item taken back, or answered "again"
    } else if (ShowsDueItems()) {
        StepThroughDueItems();
    } else if (InRandomOrder()) {
        ShowRandomOrderItem(m_randomOrder->Order().Next().item);
    } else {
        ShowRead(m_reader->Next());
    }
    m_dueItemsPassed = false; // nothing was reviewed
    Publish();
}

void StudySession::Previous()
{
    m_returnTo.clear();
    if (ShowsDueItems()) {
        StepBackThroughDueItems();
        m_previousOffered = CanGoBack();
    } else if (InRandomPass()) {
        // Back along the order of this pass.
        if (const auto item = m_randomOrder->Order().Previous())
            ShowRandomOrderItem(*item);
        m_previousOffered = CanGoBack();
    } else if (m_reader->Index() > 0) {
        if (ShowRead(m_reader->Previous()) && m_reader->Index() == 0)
            m_previousOffered = false;
    }
    Publish();
}

void StudySession::GoToNumber(int number)
{
    // The reader's table of offsets finds the item: no pass from the start.
    m_returnTo.clear();
    SwitchToDeckOrder();
    // A jump to the first item takes the way back away; any other leaves
    // it as it was.
    if (ShowRead(m_reader->JumpTo(number)) && m_reader->Index() == 0)
        m_previousOffered = false;
    Publish();
}

// --- Random order ---

void StudySession::StartRandomOrder(bool resumePass)
{
    m_randomOrder->Stop();
    m_resumePass = resumePass;
    if (m_settings.RandomOrder == 1 && m_reader->IsOpen() && !m_deckEmpty && !m_ended)
        m_randomOrder->Start(FileSystemPath(m_settings.FileName));
}

void StudySession::OnIndexComplete()
{
    const deck::DeckIndex &index = m_randomOrder->Index();
    if (index.Count() == 0 || !m_reader->IsOpen())
        return;
    deck::ItemOrder &order = m_randomOrder->Order();
    const auto shownOffset = static_cast<deck::DeckIndex::Offset>(m_reader->CurrentItemOffset());
    const auto seed = static_cast<std::uint32_t>(m_settings.RandomSeed);
    const auto start = static_cast<std::size_t>(m_settings.RandomStart);
    const auto place = static_cast<std::size_t>(m_settings.RandomPlace);
    const auto count = static_cast<std::size_t>(m_settings.RandomCount);
    // The stored pass goes on where it was left when the deck still has as
    // many items and the item shown is still the one at its place (nothing
    // was stepped). A deck of another length shuffles into another pass,
    // whose item at that place may be the shown one only by chance.
    bool resumes = m_resumePass && m_reader->Index() == 0 && start < index.Count() &&
                   place < index.Count() && (count == 0 || count == index.Count());
    if (resumes) {
        order.BeginAt(index.Count(), seed, place, start);
        resumes = index.OffsetOf(order.Current()) == shownOffset;
    }
    m_resumePass = false;
    // Otherwise a new pass begins with the item on show, wherever the deck
    // was opened, so that the pass holds it once, as its first.
    const std::optional<std::size_t> shown =
        resumes || !ItemShown() ? std::nullopt : index.FirstItemFrom(shownOffset);
    if (shown)
        order.BeginWith(index.Count(), m_platform.Random(), *shown);
    else if (!resumes)
        order.BeginBefore(index.Count(), m_platform.Random());
    // Due items on show keep their own number and way back.
    if ((resumes || shown) && ItemShown() && !ShowsDueItems()) {
        m_card.NumberText = NumberText(static_cast<int>(order.Current()) + 1);
        if (!m_autoDisplay.IsAutomatic())
            m_previousOffered = order.CanGoBack();
        m_cardPending = true;
    }
    Publish();
}

bool StudySession::InRandomOrder() const
{
    return m_settings.RandomOrder == 1 && m_randomOrder->Ready() && ItemShown();
}

bool StudySession::InRandomPass() const
{
    return InRandomOrder() && m_randomOrder->Order().Started();
}

bool StudySession::ShowRandomOrderItem(std::size_t item)
{
    const deck::DeckIndex &index = m_randomOrder->Index();
    return ShowRead(m_reader->ReadFrom(static_cast<deck::DeckReader::Offset>(index.OffsetOf(item))),
                    item + 1);
}

// --- Items due first, and reviews ---

void StudySession::LeaveShownItem()
{
    const std::size_t undoable = m_reviews->Undoable();
    ShownItem left = ItemOnShow();
    const bool written = m_reviews->Leave();
    if (m_reviews->Undoable() > undoable) {
        // Answered "again": it comes back after as many other items as the
        // options say, when they ask for it.
        left.Again =
            m_settings.AgainInSession == 1 && m_reviews->LastRating() == review::Rating::Again;
        if (left.Again)
            m_again.push_back({left, m_settings.AgainAfter});
        m_undoItems.push_back(std::move(left));
    }
    if (!written)
        return;
    Q_EMIT ItemReviewed();
    if (m_settings.DueFirst == 1)
        UpdateDueCount();
}

StudySession::ShownItem StudySession::ItemOnShow() const
{
    ShownItem item;
    item.Read.Outcome = deck::ReadOutcome::Item;
    item.Read.Text = m_card.Item.Raw;
    item.Read.Lean = m_reader->Lean();
    item.NumberText = m_card.NumberText;
    item.Offset = m_reviews->ShownOffset();
    item.Progress = m_card.Progress.value_or(0);
    return item;
}

void StudySession::ShowAgain(const ShownItem &item)
{
    PutOnCard(item.Read, item.NumberText, item.Offset, item.Progress);
}

bool StudySession::ShowWaitingItem()
{
    if (!m_returnTo.empty()) {
        const ShownItem item = std::move(m_returnTo.back());
        m_returnTo.pop_back();
        ShowAgain(item);
        m_previousOffered = m_returnTo.empty() && CanGoBack();
        return true;
    }
    for (AgainItem &again : m_again)
        again.Remaining = std::max(again.Remaining - 1, 0);
    if (m_again.empty() || m_again.front().Remaining > 0)
        return false;
    const ShownItem item = std::move(m_again.front().Item);
    m_again.pop_front();
    ShowAgain(item);
    return true;
}

void StudySession::ForgetWaitingItems()
{
    m_undoItems.clear();
    m_returnTo.clear();
    m_again.clear();
    m_reviews->ClearUndo();
}

void StudySession::UndoReview()
{
    if (!ItemShown() || m_autoDisplay.IsAutomatic())
        return;
    // Uncovered, not left yet: nothing is recorded, the item is covered.
    if (m_reviews->DropPending()) {
        ShowAgain(ItemOnShow());
        Publish();
        return;
    }
    if (m_undoItems.empty() || !m_reviews->TakeBackLast())
        return;
    ShownItem undone = std::move(m_undoItems.back());
    m_undoItems.pop_back();
    // Answered "again", it waits no longer: it is on show.
    if (undone.Again && !m_again.empty())
        m_again.pop_back();
    m_returnTo.push_back(ItemOnShow());
    ShowAgain(undone);
    m_previousOffered = false;
    Publish();
    UpdateDueCount();
}

bool StudySession::ShowFirstDueItem(const deck::ReadResult &opened,
                                    const std::filesystem::path &path)
{
    if (m_settings.DueFirst != 1 || !opened.HasItem() || m_ended)
        return false;
    const bool shown = BeginDueItems(opened, path);
    // Counting reads every due item's entry: at the start, after the first
    // card is painted.
    if (m_firstCardPainted)
        UpdateDueCount();
    LookForOtherWritersSoon();
    return shown;
}

bool StudySession::BeginDueItems(const deck::ReadResult &opened, const std::filesystem::path &path)
{
    if (!m_due->Begin(m_reviews->Store(), m_reviews->DeckKey(), path, m_reader->Identity(),
                      m_reviews->EndOfToday())) {
        Q_EMIT StoreUnusable();
        return false;
    }
    const deck::ReadResult *due = m_due->Next();
    if (due == nullptr)
        return false;
    m_deckOrderStart = opened;
    ShowDue(*due);
    return true;
}

void StudySession::LookForOtherWritersSoon()
{
    if (m_storeCheck == nullptr) {
        m_storeCheck = new QTimer(this);
        m_storeCheck->setSingleShot(true);
        m_storeCheck->setInterval(StoreCheckDelayMs);
        connect(m_storeCheck, &QTimer::timeout, this, &StudySession::LookForOtherWriters);
    }
    // Decks opened one after another are looked at once for all.
    if (!m_storeCheck->isActive())
        m_storeCheck->start();
}

void StudySession::LookForOtherWriters()
{
    // What another program wrote is read again: the due items that follow,
    // and the count.
    if (m_settings.DueFirst == 1 && m_reviews->Store().OthersWrote())
        UpdateDueCount();
}

void StudySession::FollowSyncFolder()
{
    m_syncFollowed = true;
    const QString &folder = m_settings.SyncFolder;
    if (m_sync && folder == m_syncFolder)
        return;
    ReviewStore &store = m_reviews->Store();
    store.SetRecordedCallback({});
    m_sync.reset();
    m_syncFolder = folder;
    if (folder.isEmpty())
        return;
    m_sync = std::make_unique<SyncService>(store.FilePath(), folder, m_reviews->Scheduler());
    connect(m_sync.get(), &SyncService::Imported, this, &StudySession::LookForOtherWriters);
    connect(m_sync.get(), &SyncService::Noticed, this, &StudySession::TellSync);
    store.SetRecordedCallback([sync = m_sync.get()] { sync->Recorded(); });
    m_sync->Start();
}

void StudySession::TellSync(const SyncNotice &notice)
{
    namespace Id = res::StringId;
    const QString path = QDir::toNativeSeparators(notice.Path);
    switch (notice.What) {
    case SyncNotice::Kind::FolderUnusable:
        Tell(Id::SyncFolderUnusable, {path, notice.Reason});
        break;
    case SyncNotice::Kind::FileUnusable:
        Tell(Id::SyncLogUnusable, {path, notice.Reason});
        break;
    case SyncNotice::Kind::DamagedLines:
        Tell(Id::SyncLinesDamaged, {QString::number(notice.Lines), path});
        break;
    case SyncNotice::Kind::UnknownLines:
        Tell(Id::SyncLinesUnknown, {QString::number(notice.Lines), path});
        break;
    }
}

void StudySession::ShowDue(const deck::ReadResult &due)
{
    PutOnCard(due, res::LoadString(res::StringId::DueItemNumber), m_due->Offset(), m_due->Tell());
}

void StudySession::StepThroughDueItems()
{
    if (const deck::ReadResult *due = m_due->Next()) {
        ShowDue(*due);
        return;
    }
    // The deck's own order begins with the item the deck opened with.
    const deck::ReadResult opened = std::move(*m_deckOrderStart);
    m_deckOrderStart.reset();
    std::optional<std::size_t> number;
    if (InRandomPass())
        number = m_randomOrder->Order().Current() + 1;
    ShowRead(opened, number);
    m_dueItemsPassed = true;
}

void StudySession::TellDueItemsDone()
{
    // Said as the learner passes the last item due, once nothing is due any
    // more: the deck's own order that follows is no surprise. Items stepped
    // over stay due, and automatic display reviews nothing. The window says
    // it where the count stood, and the learner studies on.
    if (!std::exchange(m_dueItemsPassed, false) || m_autoDisplay.IsAutomatic() ||
        m_dueCountShown != 0)
        return;
    m_dueItemsDone = true;
    Q_EMIT DueItemsFinished();
}

void StudySession::StepBackThroughDueItems()
{
    if (const deck::ReadResult *due = m_due->Previous())
        ShowDue(*due);
}

void StudySession::SwitchToDeckOrder()
{
    m_deckOrderStart.reset();
}

void StudySession::StopDueItems()
{
    m_deckOrderStart.reset();
    m_due->Stop();
}

void StudySession::ReportStoreFailure()
{
    m_reviews->ReportFailure();
}

void StudySession::ReadFirstDueItemAhead()
{
    // Taken up by the first opening of the deck when it is still the deck
    // the settings name then (not the sample deck, nor one handed over).
    if (m_settings.DueFirst == 1 && !m_reviews->Store().NotMadeYet())
        m_reviews->Store().ReadFirstDueAhead(ReviewStore::DeckPathKey(m_settings.FileName),
                                             m_reviews->EndOfToday());
}

void StudySession::UpdateDueCount()
{
    std::optional<int> due;
    if (m_settings.DueFirst == 1 && m_reader->IsOpen()) {
        due = m_reviews->Store().CountDue(m_reviews->DeckKey(), m_reviews->EndOfToday());
        if (!due)
            Q_EMIT StoreUnusable();
    }
    // Every opening of a deck counts: the window hears of it only when the
    // count changes.
    if (due == m_dueCountShown)
        return;
    m_dueCountShown = due;
    Q_EMIT DueCountChanged(due);
}

// --- Uncovering and check files ---

void StudySession::ShowOriginal()
{
    ShowOriginalText();
    // Revealed by the learner's own hand: the item is being reviewed.
    if (m_card.Uncovered > 0 && m_settings.DispMode == 0 && !m_autoDisplay.IsAutomatic())
        m_reviews->Uncovered();
    Publish();
}

void StudySession::ShowOriginalText()
{
    SetCardText(m_card.Item.Original);
    m_card.Uncovered = HiddenPieces();
    UpdateReadings();
    m_cardPending = true;
    m_uncoveredPending = true;
}

void StudySession::UncoverNextBlank()
{
    if (!ItemShown() || m_settings.DispMode != 0)
        return;
    const std::size_t hidden = HiddenPieces();
    if (m_card.Uncovered >= hidden)
        return;
    ++m_card.Uncovered;
    // Up to its last blank by the learner's own hand: the item is being
    // reviewed.
    if (m_card.Uncovered == hidden && !m_autoDisplay.IsAutomatic())
        m_reviews->Uncovered();
    SetCardText(UncoveredUpTo(m_card.Uncovered));
    UpdateReadings();
    m_cardPending = true;
    m_uncoveredPending = m_card.Uncovered == hidden;
    Publish();
}

void StudySession::AddToCheckFile()
{
    // The learner wants to see it again: they did not know it. The card
    // says so while the item is on show.
    if (ItemShown()) {
        m_reviews->Marked();
        m_card.Marked = true;
        m_cardPending = true;
        Publish();
    }
    if (const std::optional<QString> notWritten =
            m_checkFileCommand.AddItem(m_card.Item, m_settings))
        Tell(res::StringId::CheckFileNotWritten, {*notWritten});
}

// --- Readings ---

void StudySession::UseReadingAnalyser(CardReadings::Loader load)
{
    m_readings = CardReadings(std::move(load));
}

void StudySession::LetReadingsLoad()
{
    m_readingsMayLoad = true;
    // Before the first card's paint nothing changes yet: the readings come
    // with it (FirstCardPainted).
    if (!m_firstCardPainted)
        return;
    UpdateReadings();
    m_cardPending = true;
    Publish();
}

void StudySession::FirstCardPainted()
{
    if (std::exchange(m_firstCardPainted, true))
        return; // a paint queued before the first was handled
    // The sync folder is read behind the window, once it has shown.
    QTimer::singleShot(0, this, &StudySession::FollowSyncFolder);
    UpdateReadings();
    m_cardPending = true;
    Publish();
    UpdateDueCount();
    TellDueFirstOnce();
}

void StudySession::ToggleReadings()
{
    const int readings = m_settings.Readings == 0 ? m_settings.ReadingsOn : 0;
    // Readings are stored on only once the analyser reads: one that cannot
    // is told, and the next start begins with readings off as before.
    if (readings != 0 && !m_readings.Load()) {
        TellReadingsProblem();
        return;
    }
    m_settings.Readings = readings;
    StoreReadings(m_store, m_settings);
    UpdateReadings();
    m_cardPending = true;
    Publish();
}

void StudySession::KeepReadingsOnOnlyWhenTheyLoad(int readingsBefore)
{
    // As with the readings key: turned on in the options, readings are
    // stored on only once the analyser reads.
    if (readingsBefore != 0 || m_settings.Readings == 0 || m_readings.Load())
        return;
    m_settings.Readings = 0;
    StoreReadings(m_store, m_settings);
    TellReadingsProblem();
}

void StudySession::TellReadingsProblem()
{
    if (const std::optional<StudyNotice> problem = m_readings.TakeProblem())
        Tell(*problem);
}

void StudySession::UpdateReadings()
{
    const ReadingsShown shown = ReadingsShownAt(m_settings.Readings);
    const deck::ItemText &item = m_card.Item;
    const CardMask mask = MaskOf(m_settings);
    m_card.Pieces = item.Raw.empty()
                        ? std::vector<deck::ShownPiece>{}
                        : deck::ShownPieces(item.Raw, mask.Pair, mask.Symbol, mask.Width,
                                            m_card.AsItIs ? deck::AllUncovered : m_card.Uncovered,
                                            item.Encoding, m_card.AsItIs);
    // Messages in the text area are the program's own: no readings.
    m_card.Accents.clear();
    if (shown == ReadingsShown::Off || m_card.Pieces.empty()) {
        m_card.Readings.clear();
        m_card.ReadingsRoom = false;
        return;
    }
    // The analyser is loaded, and its dictionary tried, once the window has
    // shown and its first card has been painted, which needs neither; the
    // lines keep their room for the readings meanwhile, so that the card does
    // not move when they come.
    if (!m_readings.Loaded() && (!m_readingsMayLoad || !m_firstCardPainted)) {
        m_card.Readings.clear();
        m_card.ReadingsRoom = true;
        return;
    }
    m_card.Readings = m_readings.ReadingsOver(m_card.Text, m_card.Pieces, item.Encoding, shown);
    // The room for readings depends on nothing hidden: every line has it
    // while readings are on.
    m_card.ReadingsRoom = m_readings.Available();
    // The pitch accent, with the readings, over the words in view.
    if (m_settings.Accent == 1)
        m_card.Accents = m_readings.AccentsOver(m_card.Text, m_card.Pieces, item.Encoding, shown);
    TellReadingsProblem();
}

void StudySession::HoldAutomaticStepsWhile(std::function<bool()> held)
{
    m_automaticStepHeld = std::move(held);
}

std::vector<reading::KanjiReading> StudySession::ReadingsOfText(std::string_view utf8)
{
    return m_readings.ReadingsOfText(utf8);
}

void StudySession::OptionsChanged(const Settings &before)
{
    KeepReadingsOnOnlyWhenTheyLoad(before.Readings);
    if (m_settings.RandomOrder != before.RandomOrder)
        StartRandomOrder(false); // on: index the deck now; off: forget the order
    UpdateReadings();            // at once, on the item shown
    m_cardPending = true;
    Publish();
    // Due items come first from the next deck opened; the count shows now.
    if (m_settings.DueFirst != before.DueFirst)
        UpdateDueCount();
    if (m_syncFollowed)
        FollowSyncFolder();
    // The shown item stays as it is; revealing follows the display mode at
    // once (while there is an item to reveal).
    m_originalOffered = m_settings.DispMode != 1 && ItemShown();
    m_cardPending = true;
    Publish();
}

// --- Automatic display ---

void StudySession::StartAutomatic()
{
    if (!m_autoDisplay.Start(m_settings.Sapn)) {
        Tell(res::StringId::TimerUnavailable);
        m_platform.PostQuit(0);
    }
    m_previousOffered = false;
    Publish();
    Q_EMIT AutomaticChanged(true);
}

void StudySession::StopAutomatic()
{
    if (!m_autoDisplay.IsAutomatic())
        return;
    m_autoDisplay.Stop();
    m_previousOffered = CanGoBack();
    m_originalOffered = m_settings.DispMode == 0;
    m_cardPending = true;
    Publish();
    Q_EMIT AutomaticChanged(false);
}

void StudySession::SetAutomaticShowsOriginal(bool showsOriginal)
{
    m_autoDisplay.SetShowsOriginal(showsOriginal);
    if (m_settings.DispMode != 0)
        return;
    // While the display runs, the ticks show the original; the learner's
    // own reveal waits.
    if (showsOriginal && m_autoDisplay.IsAutomatic())
        m_originalOffered = false;
    else if (!showsOriginal && ItemShown())
        m_originalOffered = true;
    m_cardPending = true;
    Publish();
}

void StudySession::AutomaticStep()
{
    if (m_ended || (m_automaticStepHeld && m_automaticStepHeld()))
        return;
    switch (m_autoDisplay.NextStep(m_settings.DispMode)) {
    case AutoDisplay::Step::NextItem:
        StepOn();
        break;
    case AutoDisplay::Step::Original:
        ShowOriginalText();
        break;
    }
    Publish();
}
