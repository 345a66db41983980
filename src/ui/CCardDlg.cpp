// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "artwork/Artwork.h"
#include "deck/MaskItem.h"
#include "deck/MaskStyle.h"
#include "dialogs/CDeleteFileDlg.h"
#include "dialogs/CItemNumberDlg.h"
#include "dialogs/COptionDlg.h"
#include "platform/Platform.h"
#include "settings/FileNameBytes.h"
#include "settings/SettingsStore.h"
#include "speech/Speaker.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/DeckText.h"
#include "study/DueQueue.h"
#include "study/RandomOrder.h"
#include "study/StudyReviews.h"
#include "templates/CardDialogTemplate.h"
#include "templates/ContextMenuTemplate.h"
#include "templates/Mnemonic.h"
#include "ui/ButtonPresser.h"
#include "ui/ItemNumberPainter.h"
#include "ui/ItemTextPainter.h"
#include "ui/ProgressStripStyle.h"
#include "widgets/DialogBuilder.h"
#include "widgets/MenuBuilder.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>
#include <memory>

namespace Id = res::CardControl;
using res::IconId;

namespace {

const QString DefaultDeck = QStringLiteral("define.txt");

QString NumberText(int number)
{
    return QString::asprintf(" No.%3d ", number);
}

void SetTextColour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

CCardDlg::CCardDlg(Settings &settings, SettingsStore &store, Platform &platform, QWidget *parent,
                   std::unique_ptr<deck::DeckReader> reader)
    : QDialog(parent)
    , m_settings(settings)
    , m_store(store)
    , m_platform(platform)
    , m_presser(new ButtonPresser(this))
    , m_randomOrder(new RandomOrder(this))
    , m_reviews(std::make_unique<StudyReviews>(settings, platform, this))
    , m_due(new DueQueue(this))
    , m_reader(reader ? std::move(reader) : std::make_unique<deck::DeckReader>())
    , m_checkFileCommand(platform, this)
    , m_autoDisplay(platform, [this] { OnTimer(AutoDisplayTimerId); })
{
    // Speech: what the card says, read with the readings' analyser; the
    // engine is loaded at the first speech.
    m_cardSpeech =
        CardSpeech([this](std::string_view utf8) { return m_readings.ReadingsOfText(utf8); });
    UseVoiceEngine({});
    LoadSettings(m_settings, m_store);
    m_resumeItem = LoadShownItem(m_store);

    const res::BuiltDialog built = res::DialogBuilder::build(res::CardDialogTemplate(), this);
    for (const auto &[id, widget] : built.byId())
        m_controls.insert(id, widget);
    for (const res::BuiltControl &control : built.controls()) {
        auto *button = qobject_cast<QAbstractButton *>(control.widget);
        const QChar mnemonic = res::MnemonicOf(control.data->caption);
        if (button != nullptr && !mnemonic.isNull()) {
            m_mnemonics.insert(button, mnemonic.toUpper());
            m_presser->TakeShortcutOf(button);
        }
    }
    m_buttons = std::make_unique<CardButtons>(m_controls);
    m_indicatorRect = built.mapDialogRect(res::CardIndicatorRect);

    m_textLabel = qobject_cast<QLabel *>(Control(Id::ItemText));
    m_pathLabel = qobject_cast<QLabel *>(Control(Id::DeckPath));
    m_numberLabel = qobject_cast<QLabel *>(Control(Id::ItemNumber));
    m_progress = qobject_cast<QProgressBar *>(Control(Id::Progress));
    Q_ASSERT(m_textLabel && m_pathLabel && m_numberLabel && m_progress);
    // The bar moves with the items of a small deck: its groove is drawn at
    // once, on this thread, rather than through the thread pool.
    if (QStyle *strips = ProgressStripStyle::ForApplicationStyle(m_progress))
        m_progress->setStyle(strips);

    SetTextColour(m_textLabel, TextColour);
    SetTextColour(m_pathLabel, PathColour);
    m_numberLabel->installEventFilter(new ItemNumberPainter(m_numberLabel));
    m_textPainter = new ItemTextPainter(m_textLabel);
    m_templatePointSize = m_textLabel->font().pointSizeF();
    SetTextSize(m_settings.TextSize);

    setWindowIcon(res::ArtworkIcon(IconId::Application));
    ConnectHandlers();
    AddStudyShortcuts();
    connect(m_randomOrder, &RandomOrder::IndexComplete, this, &CCardDlg::OnIndexComplete);
    connect(m_due, &DueQueue::PlacesForgotten, this, &CCardDlg::ShowDueCount);
}

CCardDlg::~CCardDlg() = default;

QWidget *CCardDlg::Control(int id) const
{
    return m_controls.value(id);
}

QAbstractButton *CCardDlg::Button(int id) const
{
    return m_buttons->Button(id);
}

void CCardDlg::Enable(int id, bool enabled)
{
    m_buttons->Enable(id, enabled);
}

void CCardDlg::ConnectHandlers()
{
    const auto connectButton = [this](int id, void (CCardDlg::*handler)()) {
        connect(Button(id), &QAbstractButton::clicked, this, handler);
    };
    connectButton(Id::Next, &CCardDlg::OnNext);
    connectButton(Id::Previous, &CCardDlg::OnPrevious);
    connectButton(Id::First, &CCardDlg::OnFirst);
    connectButton(Id::ShowOriginal, &CCardDlg::OnShowOriginal);
    connectButton(Id::AddToCheckFile, &CCardDlg::OnAddToCheckFile);
    connectButton(Id::ChangeDeck, &CCardDlg::OnOK);
    connectButton(Id::EditDeck, &CCardDlg::OnEditDeck);
    connectButton(Id::Redisplay, &CCardDlg::OnRedisplay);
    connectButton(Id::AutoManual, &CCardDlg::OnAutoManual);
    connectButton(Id::AutoShowsOriginal, &CCardDlg::OnAutoShowsOriginal);
    connectButton(Id::Quit, &CCardDlg::OnCancel);
    connectButton(Id::EditFile, &CCardDlg::OnEditFile);
    connectButton(Id::HelpContents, &CCardDlg::OnHelpContents);
    connectButton(Id::Options, &CCardDlg::OnOptions);
    connectButton(Id::DeleteFile, &CCardDlg::OnDeleteFile);
    connectButton(Id::GoToNumber, &CCardDlg::OnGoToNumber);
}

void CCardDlg::showEvent(QShowEvent *event)
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CCardDlg::OnInitDialog()
{
    OpenDeck();
    if (m_ended)
        return;

    m_buttons->SetStartIcons();
    EnterDeckState(m_deckMissing ? DeckState::Missing : DeckState::Shown);
    m_buttons->SetToolTips();
}

void CCardDlg::EnterDeckState(DeckState state)
{
    m_buttons->ShowDeckState(state, m_settings.DispMode == 0, !IsCheckFile(m_settings.FileName));
    if (state == DeckState::Shown && m_deckEmpty)
        m_buttons->DisableForEmptyDeck();
}

void CCardDlg::OpenDeck()
{
    m_deckEmpty = false;
    const std::filesystem::path path = FileSystemPath(m_settings.FileName);
    const bool resume = m_settings.StartUp == 1;
    ForgetDueItems();
    // In random order a deck opened afresh starts at a random item, which
    // the first pass then takes for its first.
    const deck::ReadResult result = !resume && m_settings.RandomOrder == 1
                                        ? m_reader->OpenAtRandomItem(path, m_platform.Random())
                                        : m_reader->Open(path, resume, m_settings.FilePos,
                                                         resume ? m_resumeItem : std::nullopt);
    m_randomOrder->Stop();
    if (!m_reader->IsOpen()) {
        ShowUnreadableDeck(result.Outcome);
        return;
    }
    // A deck resumed far into it is shown at once; the bytes in front of the
    // item are checked for a 0x1A behind the scenes.
    m_frontCheck.Start(*m_reader);
    // A range of 0 .. 0 would draw a busy bar: an empty file shows an idle one.
    m_progress->setRange(0, std::max<int>(m_reader->Size(), 1));
    m_deckMissing = false;
    m_pathText = QDir::toNativeSeparators(ShownFileName(m_settings.FileName));
    m_pathLabel->setText(m_pathText);
    m_encodingNote.Begin(m_reader->Lean(), m_reader->HasByteOrderMark());
    m_pathLabel->setToolTip(m_encodingNote.ToolTip(m_pathText));
    m_reviews->SetDeck(m_settings.FileName, m_reader->Identity());
    if (!ShowFirstDueItem(result, path))
        ShowItem(result);
    StartRandomOrder(resume);
}

bool CCardDlg::ReopenDeck()
{
    if (m_reader->IsOpen())
        m_reader->Close();
    OpenDeck();
    return !m_ended;
}

void CCardDlg::ShowMessage(int stringId)
{
    // The message takes the place of the item; number and path stay.
    LeaveShownItem();
    m_itemText = {};
    m_textLabel->setText(res::LoadString(stringId));
    m_pathLabel->setText(m_pathText);
    m_numberLabel->setText(m_numberText);
    UpdateReadings();
    SpeakWhenShown(); // speech: stops
}

void CCardDlg::ShowMissingDeck()
{
    ShowMessage(res::StringId::FileNotFound);
    Enable(Id::ShowOriginal, false);
    Enable(Id::EditDeck, false);
    Enable(Id::AutoManual, false);
    m_deckMissing = true;
}

void CCardDlg::ShowUnreadableDeck(deck::ReadOutcome outcome)
{
    // A deck too large for the offsets, or one whose reading would wait, is
    // no missing deck: the text says so.
    ShowMissingDeck();
    if (outcome == deck::ReadOutcome::TooLarge)
        m_textLabel->setText(res::LoadString(res::StringId::DeckTooLarge));
    else if (outcome == deck::ReadOutcome::WouldWait)
        m_textLabel->setText(res::LoadString(res::StringId::DeckWouldWait));
}

void CCardDlg::ShowEmptyDeck()
{
    LeaveShownItem();
    m_deckEmpty = true;
    m_itemText = {};
    m_numberText.clear();
    m_numberLabel->setText(m_numberText);
    m_textLabel->setText(res::LoadString(res::StringId::DeckHasNoItem));
    UpdateReadings();
    SpeakWhenShown(); // speech: stops
    m_progress->setValue(0);
    // The deck emptied on disk while the display ran: nothing to time.
    EndAutomaticDisplay();
    // What remains is to edit the deck, choose another, and everything that
    // needs no item.
    m_buttons->DisableForEmptyDeck();
}

bool CCardDlg::Accept(const deck::ReadResult &result)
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
            EndAutomaticDisplay();
            ShowUnreadableDeck(result.Outcome);
            EnterDeckState(DeckState::Missing);
        }
        return false;
    case deck::ReadOutcome::Refused:
        return false;
    }
    return false;
}

bool CCardDlg::ShowItem(const deck::ReadResult &result, std::optional<std::size_t> number)
{
    if (m_ended || !Accept(result))
        return false;

    if (result.Reloaded) {
        // Read again after a change on disk: its size and head may differ.
        m_progress->setRange(0, std::max<int>(m_reader->Size(), 1));
        m_encodingNote.Reread(m_reader->Lean(), m_reader->HasByteOrderMark());
        m_frontCheck.Start(*m_reader);
    }
    PutItem(result, NumberText(number ? static_cast<int>(*number) : m_reader->Index() + 1),
            m_reader->CurrentItemOffset(), m_reader->Tell());
    if (result.Wrapped)
        Enable(Id::Previous, false);
    return true;
}

void CCardDlg::PutItem(const deck::ReadResult &result, const QString &numberText,
                       std::int64_t offset, int position)
{
    // Leaving the item on show first: its review is written before the
    // next item shows.
    LeaveShownItem();
    m_itemText.Raw = result.Text;
    m_itemText.Encoding = result.Encoding();
    m_uncovered = 0;
    m_shownAsItIs = m_settings.DispMode != 0;
    m_numberText = numberText;
    if (m_shownAsItIs) {
        // Shown as it is: every text goes to its control again.
        m_textLabel->setText(DeckText(m_itemText.Raw, m_itemText.Encoding));
        m_pathLabel->setText(m_pathText);
        m_numberLabel->setText(m_numberText);
    } else {
        m_numberLabel->setText(m_numberText);
        MaskShownItem();
        m_textLabel->setText(DeckText(m_itemText.Masked, m_itemText.Encoding));
    }
    UpdateReadings();
    SpeakWhenShown(); // speech
    NoteEncoding(m_itemText.Encoding);
    m_progress->setValue(position);
    m_reviews->Show(m_itemText.Raw, offset);
}

void CCardDlg::NoteEncoding(deck::LineEncoding encoding)
{
    const bool firstUndecodable = m_encodingNote.Note(encoding);
    m_pathLabel->setToolTip(m_encodingNote.ToolTip(m_pathText));
    if (firstUndecodable)
        m_platform.MessageBox(this, res::LoadString(res::StringId::UndecodableLines),
                              MessageStyle::Ok());
}

void CCardDlg::ShowNumber(int number)
{
    m_numberText = NumberText(number);
    m_numberLabel->setText(m_numberText);
}

bool CCardDlg::ItemShown() const
{
    return m_reader->IsOpen() && !m_deckEmpty && !m_ended;
}

void CCardDlg::MaskShownItem()
{
    deck::MaskedItem masked = deck::MaskItem(m_itemText.Raw, m_itemText.Encoding,
                                             deck::BracketPairAt(m_settings.Demilita),
                                             deck::MaskSymbolAt(m_settings.Mask));
    m_itemText.Masked = std::move(masked.Masked);
    m_itemText.Original = std::move(masked.Original);
    if (deck::MaskWidthAt(m_settings.MaskWidth) != deck::MaskWidth::PerTwoBytes)
        m_itemText.Masked = deck::MaskItemUncovering(
            m_itemText.Raw, deck::BracketPairAt(m_settings.Demilita),
            deck::MaskSymbolAt(m_settings.Mask), deck::MaskWidthAt(m_settings.MaskWidth), 0,
            m_itemText.Encoding);
}

void CCardDlg::OnFirst()
{
    LeaveDueItems();
    if (InRandomPass()) {
        // The first item of the pass in progress.
        if (ShowItemInOrder(m_randomOrder->Order().First()))
            Enable(Id::Previous, false);
        return;
    }
    if (ShowItem(m_reader->First()))
        Enable(Id::Previous, false);
}

void CCardDlg::OnNext()
{
    if (ShowsDueItems()) {
        StepThroughDueItems();
        Enable(Id::Previous, CanGoBack());
        return;
    }
    if (InRandomOrder()) {
        if (ShowItemInOrder(m_randomOrder->Order().Next().item))
            Enable(Id::Previous, CanGoBack());
        return;
    }
    if (ShowItem(m_reader->Next()))
        Enable(Id::Previous, m_reader->Index() > 0);
}

void CCardDlg::OnPrevious()
{
    if (ShowsDueItems()) {
        StepBackThroughDueItems();
        Enable(Id::Previous, CanGoBack());
        return;
    }
    if (InRandomPass()) {
        // Back along the order of this pass.
        if (const auto item = m_randomOrder->Order().Previous())
            ShowItemInOrder(*item);
        Enable(Id::Previous, CanGoBack());
        return;
    }
    if (m_reader->Index() <= 0)
        return;
    if (ShowItem(m_reader->Previous()) && m_reader->Index() == 0)
        Enable(Id::Previous, false);
}

void CCardDlg::OnShowOriginal()
{
    ShowOriginalText();
    // Revealed by the learner's own hand: the item is being reviewed.
    if (m_uncovered > 0 && m_settings.DispMode == 0 && !m_autoDisplay.IsAutomatic())
        m_reviews->Uncovered();
}

void CCardDlg::ShowOriginalText()
{
    m_textLabel->setText(DeckText(m_itemText.Original, m_itemText.Encoding));
    m_uncovered = deck::HiddenPieceCount(m_itemText.Raw, deck::BracketPairAt(m_settings.Demilita),
                                         m_itemText.Encoding);
    UpdateReadings();
    SpeakWhenUncovered(); // speech
}

void CCardDlg::AdvanceItem()
{
    if (ShowsDueItems())
        StepThroughDueItems();
    else if (InRandomOrder())
        ShowItemInOrder(m_randomOrder->Order().Next().item);
    else
        ShowItem(m_reader->Next());
}

void CCardDlg::OnAddToCheckFile()
{
    // The learner wants to see it again: they did not know it.
    if (ItemShown())
        m_reviews->Marked();
    m_checkFileCommand.AddItem(m_itemText, m_settings);
}

void CCardDlg::OnHelpContents()
{
    m_platform.Help(nullptr, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Contents);
}

void CCardDlg::EndOnReadFailure()
{
    // The deck can no longer be trusted: forget it, so the next start opens
    // the default deck at its beginning, and end without the exit sequence.
    LeaveShownItem();
    m_ended = true;
    m_autoDisplay.Stop();
    m_platform.MessageBox(this, res::LoadString(res::StringId::DeckBroken), MessageStyle::Ok());
    StoreDeckPath(m_store, DefaultDeck);
    StoreDeckPosition(m_store, 0);
    StoreShownItem(m_store, std::nullopt);
    m_platform.PostQuit(0);
}

void CCardDlg::StoreDeckAndPosition()
{
    // After a broken deck only the default deck is remembered.
    if (m_ended)
        return;
    LeaveShownItem();
    if (m_reader->IsOpen()) {
        StoreDeckPosition(m_store, m_reader->CurrentItemOffset());
        StoreShownItem(m_store, m_reader->ShownFingerprint());
    }
    StoreDeckPath(m_store, m_settings.FileName);
    if (InRandomPass()) {
        const deck::ItemOrder &order = m_randomOrder->Order();
        StoreRandomPass(m_store, static_cast<int>(order.Seed()), static_cast<int>(order.Start()),
                        static_cast<int>(order.Place()),
                        static_cast<int>(m_randomOrder->Index().Count()));
    }
}

void CCardDlg::OnCancel()
{
    StoreDeckAndPosition();
    m_reader->Close();
    m_platform.Help(this, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Quit);
    m_autoDisplay.Stop();
    m_speaker->Stop(); // speech
    QDialog::reject();
}

void CCardDlg::OnOptions()
{
    const int randomOrder = m_settings.RandomOrder;
    const int textSize = m_settings.TextSize;
    const int dueFirst = m_settings.DueFirst;
    COptionDlg options(m_settings, m_store, m_platform, AutoMode() == 1, this);
    if (m_platform.RunModal(options) != QDialog::Accepted)
        return;
    if (m_settings.TextSize != textSize)
        SetTextSize(m_settings.TextSize);
    if (m_settings.RandomOrder != randomOrder)
        StartRandomOrder(false); // on: index the deck now; off: forget the order
    UpdateReadings();            // at once, on the item shown
    // Due items come first from the next deck opened; the count shows now.
    if (m_settings.DueFirst != dueFirst)
        ShowDueCount();
    // The shown item stays as it is; "&N" follows the display mode at once
    // (while there is an item to reveal).
    Enable(Id::ShowOriginal, m_settings.DispMode != 1 && ItemShown());
}

void CCardDlg::OnDeleteFile()
{
    CDeleteFileDlg deleteFile(m_settings.FileName, m_platform, this);
    m_platform.RunModal(deleteFile);
}

void CCardDlg::OnGoToNumber()
{
    if (!m_reader->StartedAtFirstItem() || !m_reader->AllItemsSeen()) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::OnlyAfterFullPass),
                              MessageStyle::Ok());
        return;
    }
    CItemNumberDlg itemNumber(*m_reader, m_platform, this);
    itemNumber.SetLabelText(
        res::LoadString(res::StringId::ItemNumberRange).arg(1).arg(m_reader->Count()));
    if (m_platform.RunModal(itemNumber) != QDialog::Accepted)
        return;
    // The reader's table of offsets finds the item: no pass from the start.
    LeaveDueItems();
    ShowItem(m_reader->JumpTo(static_cast<int>(itemNumber.Number())));
    if (m_reader->Index() == 0)
        Enable(Id::Previous, false);
}

void CCardDlg::accept()
{
    // The change-deck button never closes the window.
    OnOK();
}

void CCardDlg::reject()
{
    // Esc and the close box quit like the quit button.
    OnCancel();
}

void CCardDlg::paintEvent(QPaintEvent *)
{
    if (!m_painted) {
        m_painted = true;
        if (m_speakAfterPaint) // speech: nothing of it is loaded before the first paint
            SpeakWhenShown();
    }
    QPainter painter(this);
    const QRect card = Control(Id::Card)->geometry();
    painter.fillRect(card, CardColour);

    painter.save();
    painter.setClipRect(card);
    painter.drawPixmap(card.topLeft(),
                       res::ArtworkBitmap(res::BitmapId::CardHeader, devicePixelRatioF()));
    painter.restore();

    const res::BitmapId indicator = m_autoDisplay.IsAutomatic() ? res::BitmapId::AutomaticIndicator
                                                                : res::BitmapId::ManualIndicator;
    painter.setClipRect(m_indicatorRect);
    painter.drawPixmap(m_indicatorRect.topLeft(),
                       res::ArtworkBitmap(indicator, devicePixelRatioF()));
}

QAbstractButton *CCardDlg::ButtonForMnemonic(const QKeyEvent &event) const
{
    // Shift only makes the character (">" and "<" need it on most keyboards),
    // so it counts as no modifier.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool withAlt = modifiers == Qt::AltModifier;
    const bool aloneOnAButton =
        modifiers == Qt::NoModifier && qobject_cast<QAbstractButton *>(focusWidget()) != nullptr;
    if (!withAlt && !aloneOnAButton)
        return nullptr;

    const QString text = event.text().toUpper();
    const int key = event.key();
    for (auto it = m_mnemonics.cbegin(); it != m_mnemonics.cend(); ++it) {
        const QChar mnemonic = it.value();
        if (key == mnemonic.unicode() || (text.size() == 1 && text.front() == mnemonic))
            return it.key();
    }
    return nullptr;
}

void CCardDlg::keyPressEvent(QKeyEvent *event)
{
    if (QAbstractButton *button = ButtonForMnemonic(*event)) {
        // Every press counts, and so does every repeat of a held key.
        m_presser->Press(button);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCardDlg::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(res::MenuBuilder::build(res::ContextMenuTemplate(), this));
    const QAction *chosen = menu->exec(event->globalPos());
    if (chosen == nullptr)
        return;
    // Uncovering and the study record are the card's own business; the rest
    // goes to the application.
    if (chosen->data().toInt() == res::Command::UncoverNextBlank)
        OnUncoverNextBlank();
    else if (chosen->data().toInt() == res::Command::Statistics)
        OnStatistics();
    else if (chosen->data().toInt() == res::Command::Speak) // speech
        OnSpeak();
    else
        Q_EMIT ContextCommand(chosen->data().toInt());
}
