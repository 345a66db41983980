// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "artwork/Artwork.h"
#include "deck/MaskItem.h"
#include "dialogs/CDeleteFileDlg.h"
#include "dialogs/CItemNumberDlg.h"
#include "dialogs/COptionDlg.h"
#include "dialogs/EditorLauncher.h"
#include "dialogs/StatisticsWindow.h"
#include "exchange/ImportMessages.h"
#include "exchange/TsvText.h"
#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "settings/SettingsStore.h"
#include "settings/TextSizes.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/SpokenCardText.h"
#include "study/StudyNotice.h"
#include "study/StudyReviews.h"
#include "study/StudySpeech.h"
#include "templates/CardDialogTemplate.h"
#include "templates/ContextMenuTemplate.h"
#include "templates/Mnemonic.h"
#include "ui/ButtonPresser.h"
#include "ui/DeckFileRequest.h"
#include "ui/ExchangeCalls.h"
#include "ui/ItemNumberPainter.h"
#include "ui/ItemTextPainter.h"
#include "ui/ModeIndicator.h"
#include "ui/ProgressStripStyle.h"
#include "widgets/DialogBuilder.h"
#include "widgets/MenuBuilder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace Id = res::CardControl;
using res::IconId;
using namespace Qt::StringLiterals;

namespace {

// Only the text role changes: the label's palette is copied, altered and set back, so its other
// roles stay as they were.
void SetTextColour(QWidget *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// The order of the steps matters. The settings are loaded before the session and the speech are
// built on them, the controls exist before CardButtons and the label pointers use them, and the
// session's signals are connected near the end, when every widget their slots touch is in place.
// No deck is opened here: that waits for the first showEvent.
CCardDlg::CCardDlg(Settings &settings, SettingsStore &store, Platform &platform, QWidget *parent,
                   std::unique_ptr<deck::DeckReader> reader)
    : QDialog(parent)
    , m_settings(settings)
    , m_store(store)
    , m_platform(platform)
    , m_presser(new ButtonPresser(this))
{
    LoadSettings(m_settings, m_store);
    m_session = std::make_unique<StudySession>(m_settings, m_store, m_platform, std::move(reader));
    m_session->ReadFirstDueItemAhead();
    // The card speaks as the session shows it; the engine is loaded at the
    // first speech.
    m_speech = std::make_unique<StudySpeech>(*m_session, m_settings, m_platform);
    connect(m_speech.get(), &StudySpeech::Problem, this,
            [this](const QString &text) { m_platform.MessageBox(this, text, MessageStyle::Ok()); });

    const res::BuiltDialog built = res::DialogBuilder::build(res::CardDialogTemplate(), this);
    // This table has to be full before CardButtons is built from it and before the first Control
    // call, which finds a widget only here.
    for (const auto &[id, widget] : built.byId())
        m_controls.insert(id, widget);
    for (const res::BuiltControl &control : built.controls()) {
        // A button with a mnemonic is reached by two ways. The shortcut Qt makes from its caption
        // goes to the presser's event filter, and a key that arrives at the window itself is
        // looked up in m_mnemonics by ButtonForMnemonic. The character is stored in upper case
        // because that lookup compares it with Qt key codes and upper-cased text: "j" is kept as
        // "J", which equals Qt::Key_J.
        auto *button = qobject_cast<QAbstractButton *>(control.widget);
        const QChar mnemonic = res::MnemonicOf(control.data->caption);
        if (button != nullptr && !mnemonic.isNull()) {
            m_mnemonics.insert(button, mnemonic.toUpper());
            m_presser->TakeShortcutOf(button);
        }
    }
    m_buttons = std::make_unique<CardButtons>(m_controls);
    // The tick stays pressed while the item on show is marked.
    Button(Id::AddToCheckFile)->setCheckable(true);
    m_indicatorRect = built.mapDialogRect(res::CardIndicatorRect);
    // The indicator asks for the mode through this callback and holds no copy, so a change of mode
    // needs no setter, only the repaint of m_indicatorRect in ShowAutomatic.
    m_indicator = new ModeIndicator([this] { return m_session->Automatic().IsAutomatic(); }, this);
    m_indicator->setGeometry(m_indicatorRect);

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
    // Read before SetTextSize changes the label's font; afterwards the template's own size could
    // no longer be found, and a text size of 0 would have nothing to fall back on.
    m_templatePointSize = m_textLabel->font().pointSizeF();
    SetTextSize(m_settings.TextSize);

    setWindowIcon(res::ArtworkIcon(IconId::Application));
    ConnectHandlers();
    // Connected before the window can be shown, because OnInitDialog opens the deck and Render,
    // which fills the window, runs on the session's signals.
    ConnectSession();
    AddStudyShortcuts();
}

CCardDlg::~CCardDlg() = default;

// An id without a control gives a null pointer, since QHash::value returns a default value for a
// missing key.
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

// The handlers hang on clicked, so a mouse click and ButtonPresser::Press, which calls click(),
// end in the same place. A checkable button has already changed its check state when clicked
// arrives, which is why the handlers of the automatic display read isChecked() as the new wish.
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

void CCardDlg::ConnectSession()
{
    StudySession *session = m_session.get();
    connect(session, &StudySession::CardChanged, this, &CCardDlg::Render);
    connect(session, &StudySession::DeckStateChanged, this, &CCardDlg::EnterDeckState);
    connect(session, &StudySession::AutomaticChanged, this, &CCardDlg::ShowAutomatic);
    connect(session, &StudySession::DueCountChanged, this, &CCardDlg::ShowDueCount);
    connect(session, &StudySession::DueItemsFinished, this, &CCardDlg::ShowDueItemsDone);
    connect(session, &StudySession::StoreUnusable, this, &CCardDlg::ReportStoreFailure);
    connect(session, &StudySession::Notice, this, &CCardDlg::Tell);
}

// The actions belong to the window and have no widget of their own; with Qt's default shortcut
// context they work wherever the focus is in the window. Ctrl+= stands beside Ctrl++ because on
// many keyboards the plus sign needs Shift on that very key.
void CCardDlg::AddStudyShortcuts()
{
    const auto add = [this](const QList<QKeySequence> &keys, void (CCardDlg::*handler)()) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    add({QKeySequence(Qt::Key_Period)}, &CCardDlg::OnUncoverNextBlank);
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &CCardDlg::OnLargerText);
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &CCardDlg::OnSmallerText);
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, &CCardDlg::OnTemplateTextSize);
    add({QKeySequence(Qt::Key_Y), QKeySequence(Qt::ALT | Qt::Key_Y)}, &CCardDlg::OnToggleReadings);
    add({QKeySequence(Qt::Key_S), QKeySequence(Qt::ALT | Qt::Key_S)}, &CCardDlg::OnStatistics);
    add({QKeySequence(Qt::Key_R), QKeySequence(Qt::ALT | Qt::Key_R)}, &CCardDlg::OnSpeak);
    add({QKeySequence(Qt::CTRL | Qt::Key_Z)}, &CCardDlg::OnUndoReview);
}

// --- What the session shows ---

void CCardDlg::Render()
{
    const ShownCard &card = m_session->Card();
    m_textLabel->setText(card.Text);
    ShowPathLine();
    if (card.DeckPathToolTip)
        m_pathLabel->setToolTip(*card.DeckPathToolTip);
    m_numberLabel->setText(card.NumberText);
    // An absent optional leaves what the bar shows. The range goes first because QProgressBar
    // ignores a value outside it: going from a deck of 10 items to number 30 of 50, setValue(30)
    // would be lost if the maximum were still 10.
    if (card.ProgressMaximum)
        m_progress->setRange(0, *card.ProgressMaximum);
    if (card.Progress)
        m_progress->setValue(*card.Progress);
    m_textPainter->SetReadings(card.Readings, card.ReadingsRoom);
    m_textPainter->SetAccents(card.Accents);
    // A screen reader reads the card as shown, a hidden word as hidden; a
    // message of the program's own is read as it stands.
    m_textLabel->setAccessibleName(
        card.Pieces.empty() ? QString() : SpokenCardText(card.Pieces, card.Item.Encoding));

    // These follow the card alone and come before the empty-deck step below, so that an empty deck
    // has the last word on what stays enabled.
    Enable(Id::Previous, m_session->PreviousOffered());
    Enable(Id::ShowOriginal, m_session->OriginalOffered());
    // The click itself has toggled the tick; this sets it to what the session holds. setChecked
    // emits toggled but not clicked, so OnAddToCheckFile does not run again from here.
    Button(Id::AddToCheckFile)->setChecked(card.Marked);
    // What remains of a deck without items is to edit it, choose another,
    // and everything that needs no item.
    if (m_session->DeckEmpty() && m_session->State() == DeckState::Shown)
        m_buttons->DisableForEmptyDeck();
}

void CCardDlg::EnterDeckState(DeckState state)
{
    // Both flags are worked out anew at each change of state, so they follow m_settings as it
    // stands now. The empty-deck step has to come after this call, or the buttons it disables
    // could be enabled again.
    m_buttons->ShowDeckState(state, m_settings.DispMode == 0, !IsCheckFile(m_settings.FileName));
    if (state == DeckState::Shown && m_session->DeckEmpty())
        m_buttons->DisableForEmptyDeck();
}

void CCardDlg::ShowDueCount(std::optional<int> due)
{
    m_numberLabel->setToolTip(due ? res::LoadString(res::StringId::DueToday).arg(*due) : QString());
    // Stored before ShowPathLine, which reads the member and not the argument. A count of 0 still
    // appears in the tooltip, while the path line passes over it; no count at all clears the
    // tooltip.
    m_dueCount = due;
    ShowPathLine();
}

void CCardDlg::ShowPathLine()
{
    // The items due today stand under the deck's path while there are any:
    // the learner sees them without hovering over the number.
    QString line = m_session->Card().DeckPath;
    // The count goes before the note that today's items are done. With 12 due the second line
    // tells of 12; with 0 or no count it is the note if the session says they are done, and
    // otherwise the path stands alone. The line is built from the card's path each time, so second
    // lines do not pile up.
    if (m_dueCount && *m_dueCount > 0)
        line += u'\n' + res::LoadString(res::StringId::DueCountInPath).arg(*m_dueCount);
    else if (m_session->DueItemsDone())
        line += u'\n' + res::LoadString(res::StringId::DueItemsDone);
    m_pathLabel->setText(line);
}

void CCardDlg::ShowDueItemsDone()
{
    // In place of the count, and the learner studies on: no message to
    // close. A screen reader hears it as it comes.
    ShowPathLine();
    // Sent after the label has its new text, so that a screen reader answering the alert finds the
    // note there and not the old count.
    QAccessibleEvent alert(m_pathLabel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void CCardDlg::Tell(const StudyNotice &notice)
{
    m_platform.MessageBox(this, notice.Text(), MessageStyle::Ok());
}

void CCardDlg::ReportStoreFailure()
{
    // The deck first opens as the window is about to show: the message then
    // waits until the window is on screen, and comes over it.
    const QWindow *window = windowHandle();
    // windowHandle() is null until the native window exists, so both tests mean "not on screen
    // yet". The queued call goes straight to the session and does not test again; with this as its
    // context it is dropped if the window is destroyed first.
    if (window == nullptr || !window->isVisible()) {
        QMetaObject::invokeMethod(
            this, [this] { m_session->ReportStoreFailure(); }, Qt::QueuedConnection);
        return;
    }
    m_session->ReportStoreFailure();
}

// --- Showing the window ---

void CCardDlg::showEvent(QShowEvent *event)
{
    // Qt sends a show event each time the window appears, but the deck is opened once. The flag is
    // set before OnInitDialog, so a further show event arriving while a message is open there does
    // not open the deck a second time.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
        // The reading analyser loads once the card has painted.
        QTimer::singleShot(0, this, [this] { m_session->LetReadingsLoad(); });
    }
    QDialog::showEvent(event);
}

void CCardDlg::OnInitDialog()
{
    // Opening the deck can end the run; the window is then left as it is, without icons and
    // tooltips.
    m_session->OpenDeck();
    if (m_session->Ended())
        return;
    m_buttons->SetStartIcons();
    m_buttons->SetToolTips();
    // Has to follow SetToolTips, since it appends to the tooltip already there, and has to run
    // once, or the sentence would stand there twice.
    ExplainMarkInToolTip();
}

void CCardDlg::ExplainMarkInToolTip()
{
    // The tick's tooltip also says what marking means for the review.
    QAbstractButton *mark = Button(Id::AddToCheckFile);
    mark->setToolTip(mark->toolTip() + u'\n' + res::LoadString(res::StringId::TipMarkedForgotten));
}

void CCardDlg::PaintFirstCardFirst()
{
    m_session->WaitForFirstCardPaint();
    // Queued: after the paint has gone to the screen.
    connect(m_textPainter, &ItemTextPainter::Painted, this, &CCardDlg::OnFirstTextPaint,
            Qt::QueuedConnection);
}

void CCardDlg::OnFirstTextPaint()
{
    // Painted comes with later paints too, but only the first one is to release the work the
    // session held back since PaintFirstCardFirst.
    disconnect(m_textPainter, &ItemTextPainter::Painted, this, &CCardDlg::OnFirstTextPaint);
    m_session->FirstCardPainted();
}

void CCardDlg::UseReadingAnalyser(CardReadings::Loader load)
{
    m_session->UseReadingAnalyser(std::move(load));
}

void CCardDlg::OnSpeak()
{
    m_speech->SpeakCard();
}

void CCardDlg::UseVoiceEngine(speech::Speaker::Loader load)
{
    m_speech->UseVoiceEngine(std::move(load));
}

bool CCardDlg::Speaking() const
{
    return m_speech->Speaking();
}

// --- Moves and study aids ---

void CCardDlg::OnFirst()
{
    m_session->First();
}

void CCardDlg::OnNext()
{
    m_session->Next();
}

void CCardDlg::OnPrevious()
{
    m_session->Previous();
}

void CCardDlg::OnShowOriginal()
{
    m_session->ShowOriginal();
}

void CCardDlg::OnUncoverNextBlank()
{
    m_session->UncoverNextBlank();
}

void CCardDlg::OnUndoReview()
{
    m_session->UndoReview();
}

void CCardDlg::OnAddToCheckFile()
{
    m_session->AddToCheckFile();
}

void CCardDlg::OnToggleReadings()
{
    m_session->ToggleReadings();
}

// A size of 0 or less means the template's size, and a positive one is in points: 18 gives 18
// points, 0 gives m_templatePointSize. Only the settings in memory change here; the key handlers
// call StoreTextSize themselves, and the constructor and OnOptions do not need to.
void CCardDlg::SetTextSize(int textSize)
{
    m_settings.TextSize = textSize;
    QFont font = m_textLabel->font();
    font.setPointSizeF(textSize > 0 ? textSize : m_templatePointSize);
    m_textLabel->setFont(font);
}

void CCardDlg::OnLargerText()
{
    // The step starts from the size the label really has, because the setting may be 0. With a
    // template size of 12 points and a setting of 0, the next larger size is sought from 12 and
    // not from 0.
    SetTextSize(LargerTextSize(m_textLabel->font().pointSize()));
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::OnSmallerText()
{
    SetTextSize(SmallerTextSize(m_textLabel->font().pointSize()));
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::OnTemplateTextSize()
{
    // What is stored is 0 and not the size in points, so the next start again takes whatever size
    // the template has.
    SetTextSize(0);
    StoreTextSize(m_store, m_settings.TextSize);
}

void CCardDlg::OnStatistics()
{
    ReviewStore &store = m_session->Reviews().Store();
    if (!store.Open()) {
        // The two-argument form of arg fills both places in one pass, so a file path that itself
        // contains "%2" is not taken for a place to fill.
        m_platform.MessageBox(this,
                              res::LoadString(res::StringId::StatisticsUnavailable)
                                  .arg(QDir::toNativeSeparators(store.FilePath()),
                                       m_session->Reviews().FailureReason()),
                              MessageStyle::Ok());
        return;
    }
    // The statistics window gets the store's connection by name, so the store must have been
    // opened above.
    statisticswindow::Open(m_platform, store.ConnectionName(), this);
}

// --- The deck file ---

void CCardDlg::OnOK()
{
    const std::optional<QString> chosen =
        m_platform.OpenFile(this, DeckFileRequest(m_session->CheckFileFolder()));
    if (chosen)
        ChangeDeck(*chosen);
}

void CCardDlg::ChangeDeck(const QString &path)
{
    m_session->ChangeDeck(path);
}

void CCardDlg::OnEditDeck()
{
    // Handed over first: when no program takes the deck, nothing changes,
    // and the study goes on where it was.
    if (!m_platform.OpenDocument(m_settings.FileName)) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::ShellFailed),
                              MessageStyle::IconStop());
        return;
    }
    m_session->CloseForEditing();
    // Comes after the deck is closed, because EnterDeckState decides which buttons are enabled and
    // setFocus does nothing on a disabled one. The focus then waits on the button that reads the
    // edited deck again.
    Button(Id::Redisplay)->setFocus();
}

void CCardDlg::OnRedisplay()
{
    // The focus goes to the button that helps next: choosing another deck when the file is
    // missing, editing when the deck has no items, and the next item otherwise. When the run has
    // ended, the focus is left alone.
    m_session->Reopen();
    if (m_session->Ended())
        return;
    if (m_session->DeckMissing())
        Button(Id::ChangeDeck)->setFocus();
    else
        Button(m_session->DeckEmpty() ? Id::EditDeck : Id::Next)->setFocus();
}

void CCardDlg::OnEditFile()
{
    const EditorLauncher editor(m_platform, m_settings);
    QAbstractButton *button = Button(Id::EditFile);
    if (!editor.EditorIsSet(this)) {
        button->setFocus();
        return;
    }
    // The tests on the chosen path below run in a fixed order: the shown deck is refused first, so
    // when its path also has a space the learner is told that it is the shown deck, not that
    // spaces are refused.
    const std::optional<QString> chosen =
        m_platform.OpenFile(this, EditorLauncher::EditFileRequest());
    if (!chosen)
        return;
    // The shown deck is edited with "&C", which also closes it first. A
    // space stays refused, as users of the program know it.
    if (IsShownDeckPath(*chosen, m_settings.FileName))
        m_platform.MessageBox(this, res::LoadString(res::StringId::IsShownDeck),
                              MessageStyle::Ok());
    else if (chosen->contains(QLatin1Char(' ')))
        m_platform.MessageBox(this, res::LoadString(res::StringId::PathHasSpace),
                              MessageStyle::Ok());
    else
        editor.Start(this, *chosen);
    button->setFocus();
}

void CCardDlg::OnHelpContents()
{
    m_platform.Help(nullptr, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Contents);
}

// --- Automatic display ---

void CCardDlg::OnAutoManual()
{
    // The button has already toggled, so a checked state means the display is to start. The
    // session answers with AutomaticChanged, and ShowAutomatic sets the tick by setChecked, which
    // emits no clicked and so does not come back here.
    if (Button(Id::AutoManual)->isChecked())
        m_session->StartAutomatic();
    else
        m_session->StopAutomatic();
}

void CCardDlg::EndAutomaticDisplay()
{
    m_session->StopAutomatic();
}

void CCardDlg::ShowAutomatic(bool automatic)
{
    Button(Id::AutoManual)->setChecked(automatic);
    if (automatic) {
        // Revealing, marking, the options, help and quitting stay as they
        // were.
        QWidget *focused = focusWidget();
        // The focused widget is noted before this call, because disabling a button that has the
        // focus moves the focus away and its former place would be lost.
        m_buttons->ShowAutomatic(true);
        // Qt hands the focus of a disabled button on to the next one, where
        // Enter would reveal or mark items: it waits on "&J" instead, and
        // goes back when the display stops.
        if (focused != nullptr && !focused->isEnabled()) {
            // Held in a QPointer, so it turns null if the widget goes away while the display runs.
            // When the display stops, the focus returns there only if it still rests on the
            // automatic button: a learner who moved it meanwhile keeps it.
            m_focusBeforeAutomatic = focused;
            Button(Id::AutoManual)->setFocus();
        }
    } else {
        m_buttons->ShowAutomatic(false);
        // Drawn again after the buttons are released, because which of them are enabled also
        // depends on the card. It has to come before the test below, which asks whether the
        // remembered widget is enabled.
        Render();
        if (m_focusBeforeAutomatic && m_focusBeforeAutomatic->isEnabled() &&
            focusWidget() == Button(Id::AutoManual))
            m_focusBeforeAutomatic->setFocus();
        // Cleared even when the focus was not given back, so that a later run of the display does
        // not return to an old place.
        m_focusBeforeAutomatic.clear();
    }
    repaint(m_indicatorRect); // the indicator tells the new mode at once
}

void CCardDlg::OnAutoShowsOriginal()
{
    const bool showsOriginal = Button(Id::AutoShowsOriginal)->isChecked();
    m_buttons->SetIcon(Id::AutoShowsOriginal,
                       showsOriginal ? IconId::OriginalShown : IconId::OriginalHidden);
    m_session->SetAutomaticShowsOriginal(showsOriginal);
}

void CCardDlg::OnTimer(int timerId)
{
    // A tick with another timer id does nothing.
    if (timerId == AutoDisplayTimerId)
        m_session->AutomaticStep();
}

// --- Leaving ---

void CCardDlg::StoreDeckAndPosition()
{
    m_session->StoreDeckAndPosition();
}

void CCardDlg::OnCancel()
{
    m_session->EndRun();
    m_speech->Stop();
    m_platform.Help(this, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Quit);
    // Called by its class name on purpose: this window's own reject() leads back to OnCancel, and
    // a plain call would recurse without end. The session ends its run and the speech stops before
    // the dialog closes.
    QDialog::reject();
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

// --- The secondary dialogs ---

void CCardDlg::OnOptions()
{
    // A copy, not a reference: the dialog works on m_settings itself, and the session needs the
    // earlier values to see what changed. When the dialog is not accepted, neither the session nor
    // the text size is touched.
    const Settings before = m_settings;
    COptionDlg options(m_settings, m_store, m_platform, AutoMode() == 1, this);
    if (m_platform.RunModal(options) != QDialog::Accepted)
        return;
    m_session->OptionsChanged(before);
    if (m_settings.TextSize != before.TextSize)
        SetTextSize(m_settings.TextSize);
}

void CCardDlg::OnDeleteFile()
{
    CDeleteFileDlg deleteFile(m_settings.FileName, m_platform, this);
    m_platform.RunModal(deleteFile);
}

void CCardDlg::OnGoToNumber()
{
    if (!m_session->CanGoToNumber()) {
        m_platform.MessageBox(this, res::LoadString(res::StringId::OnlyAfterFullPass),
                              MessageStyle::Ok());
        return;
    }
    const deck::DeckReader &reader = m_session->Reader();
    CItemNumberDlg itemNumber(reader, m_platform, this);
    // The range shown runs from 1 to the number of items: for a deck of 240 the label names 1 and
    // 240.
    itemNumber.SetLabelText(
        res::LoadString(res::StringId::ItemNumberRange).arg(1).arg(reader.Count()));
    if (m_platform.RunModal(itemNumber) != QDialog::Accepted)
        return;
    m_session->GoToNumber(static_cast<int>(itemNumber.Number()));
}

// --- Import and export ---

void CCardDlg::OnImport()
{
    // The shown deck's folder is where both the file dialog and the folder dialog start.
    // Cancelling either one leaves before anything is loaded or written.
    const QString deckFolder = QFileInfo(m_settings.FileName).absolutePath();
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::ImportTitle);
    request.filters = {{res::LoadString(res::StringId::ImportFilesFilter),
                        {u"*.apkg"_s, u"*.colpkg"_s, u"*.txt"_s, u"*.tsv"_s}},
                       {res::LoadString(res::StringId::AllFilesFilter), {u"*"_s}}};
    request.initialFile = deckFolder;
    request.mustExist = true;
    const std::optional<QString> file = m_platform.OpenFile(this, request);
    if (!file)
        return;
    const std::optional<QString> folder = m_platform.ChooseFolder(
        this, res::LoadString(res::StringId::ImportFolderTitle), deckFolder);
    if (!folder)
        return;

    // A large package takes seconds: a bar shows how far it is.
    QProgressDialog progress(res::LoadString(res::StringId::Importing).arg(0), QString(), 0, 100,
                             this);
    // The import runs on this thread and lets events through at each progress step. Window
    // modality keeps the card window from taking input meanwhile, so no button or key can start
    // another command in the middle of it.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    exchange::ImportOptions options;
    options.Folder = *folder;
    options.StorePath = m_session->Reviews().Store().FilePath();
    options.Scheduler = m_session->Reviews().Scheduler();
    // The callback holds the bar by reference, which works because ImportFile is called and
    // returns while the bar is still alive in this method. Without processEvents the window would
    // not repaint until the import is over.
    options.Progress = [&progress](int percent) {
        progress.setValue(percent);
        progress.setLabelText(res::LoadString(res::StringId::Importing).arg(percent));
        QCoreApplication::processEvents();
    };
    QString unloaded;
    const exchangecalls::Calls *calls = exchangecalls::Load(m_platform.ProgramFilePath(), unloaded);
    if (calls == nullptr) {
        m_platform.MessageBox(this,
                              res::LoadString(res::StringId::ImportFailed)
                                  .arg(QDir::toNativeSeparators(*file), unloaded),
                              MessageStyle::IconStop());
        return;
    }
    const exchange::ImportOutcome outcome = calls->ImportFile(*file, options);
    // The bar is put away before either message, so that it does not stand beside the outcome.
    progress.reset();
    if (outcome.Problem != exchange::ImportProblem::None) {
        m_platform.MessageBox(this, exchange::ImportFailure(*file, outcome),
                              MessageStyle::IconStop());
        return;
    }
    m_platform.MessageBox(this, exchange::ImportSummary(*file, outcome).trimmed(),
                          MessageStyle::Ok());
    m_session->Imported(outcome.Files.first());
}

void CCardDlg::OnExport()
{
    const QFileInfo deck(m_settings.FileName);
    SaveFileRequest request;
    request.title = res::LoadString(res::StringId::ExportPackageTitle);
    request.filters = {{res::LoadString(res::StringId::PackageFilter), {u"*.apkg"_s}}};
    // The name offered is the deck's, in the deck's folder, with only the last suffix replaced:
    // "verbs.n1.txt" becomes "verbs.n1.apkg", because completeBaseName() cuts at the last dot.
    request.initialFile = deck.dir().filePath(deck.completeBaseName() + u".apkg"_s);
    request.defaultSuffix = u"apkg"_s;
    const std::optional<QString> package = m_platform.SaveFile(this, request);
    if (!package)
        return;
    exchange::ExportOptions options;
    options.StorePath = m_session->Reviews().Store().FilePath();
    const deck::BracketPair pair = deck::BracketPairAt(m_settings.Demilita);
    options.Open = exchange::Utf8FromShiftJis(pair.Opening);
    options.Close = exchange::Utf8FromShiftJis(pair.Closing);
    options.NowMs = m_platform.NowMs();
    QString unloaded;
    const exchangecalls::Calls *calls = exchangecalls::Load(m_platform.ProgramFilePath(), unloaded);
    // When the exchange calls cannot be loaded, an outcome that is not written is made up with the
    // reason, so one message below serves both kinds of failure.
    const exchange::ExportOutcome outcome =
        calls != nullptr ? calls->ExportDeck(deck.filePath(), *package, options)
                         : exchange::ExportOutcome{false, unloaded};
    if (!outcome.Written) {
        m_platform.MessageBox(this,
                              res::LoadString(res::StringId::PackageExportFailed)
                                  .arg(QDir::toNativeSeparators(*package), outcome.Error),
                              MessageStyle::IconStop());
        return;
    }
    // The path is filled in last: with chained arg calls, a "%2" in a file name would otherwise be
    // replaced by the number that follows.
    m_platform.MessageBox(this,
                          res::LoadString(res::StringId::PackageExported)
                              .arg(outcome.Notes)
                              .arg(outcome.Reviews)
                              .arg(QDir::toNativeSeparators(*package)),
                          MessageStyle::Ok());
}

// --- Painting, keys and the context menu ---

void CCardDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect card = Control(Id::Card)->geometry();
    painter.fillRect(card, CardColour);

    painter.save();
    // The clip keeps a header picture larger than the card from painting over the window around
    // it; save and restore limit the clip to this one drawing.
    painter.setClipRect(card);
    painter.drawPixmap(card.topLeft(),
                       res::ArtworkBitmap(res::BitmapId::CardHeader, devicePixelRatioF()));
    painter.restore();
}

QAbstractButton *CCardDlg::ButtonForMnemonic(const QKeyEvent &event) const
{
    // Shift only makes the character (">" and "<" need it on most keyboards),
    // so it counts as no modifier.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Ctrl and the other modifiers rule a key out. A plain key counts only while a button has the
    // focus. For Shift and the full stop on a US keyboard, Shift is masked out, the text is ">",
    // and with the focus on a button this finds the one whose mnemonic is ">".
    const bool withAlt = modifiers == Qt::AltModifier;
    const bool aloneOnAButton =
        modifiers == Qt::NoModifier && qobject_cast<QAbstractButton *>(focusWidget()) != nullptr;
    if (!withAlt && !aloneOnAButton)
        return nullptr;

    const QString text = event.text().toUpper();
    // The key code is compared as well as the text, because with Alt held the text may be empty or
    // another character. QHash has no fixed order, so a mnemonic must belong to one button only;
    // with two, either could be found.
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
        // The key counts as used even when Press did nothing because the button is disabled, so it
        // does not go on to QDialog. Keys that match no mnemonic do go there, and Esc and Enter
        // get their dialog meaning from it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CCardDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // The window is the menu's parent, but the unique_ptr deletes the menu on return, so menus do
    // not gather until the window closes. The chosen action belongs to the menu and is used only
    // while the menu lives; it is null when the menu was dismissed.
    const std::unique_ptr<QMenu> menu(res::MenuBuilder::build(res::ContextMenuTemplate(), this));
    const QAction *chosen = menu->exec(event->globalPos());
    if (chosen == nullptr)
        return;
    // Uncovering, the study record, import and export are the card's own
    // business; the rest goes to the application.
    if (chosen->data().toInt() == res::Command::UncoverNextBlank)
        OnUncoverNextBlank();
    else if (chosen->data().toInt() == res::Command::Statistics)
        OnStatistics();
    else if (chosen->data().toInt() == res::Command::Speak)
        OnSpeak();
    else if (chosen->data().toInt() == res::Command::Import)
        OnImport();
    else if (chosen->data().toInt() == res::Command::Export)
        OnExport();
    else
        Q_EMIT ContextCommand(chosen->data().toInt());
}
