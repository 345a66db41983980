#include "ui/CCardDlg.h"

#include "artwork/Artwork.h"
#include "deck/MaskItem.h"
#include "platform/Platform.h"
#include "settings/SettingsStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "templates/CardDialogTemplate.h"
#include "templates/ContextMenuTemplate.h"
#include "templates/DialogBuilder.h"
#include "templates/MenuBuilder.h"
#include "templates/Mnemonic.h"
#include "ui/ButtonPresser.h"
#include "ui/ItemNumberPainter.h"
#include "ui/ShiftJisText.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>

#include <memory>

namespace Id = res::CardControl;
using res::IconId;

namespace {

// The icon each button starts with, in the order they are set.
struct StartIcon
{
    int control;
    IconId icon;
};
constexpr StartIcon StartIcons[] = {
    {Id::Next, IconId::NextItem},
    {Id::Previous, IconId::PreviousItem},
    {Id::Quit, IconId::Quit},
    {Id::First, IconId::FirstItem},
    {Id::ShowOriginal, IconId::ShowOriginal},
    {Id::ChangeDeck, IconId::ChangeDeck},
    {Id::AddToCheckFile, IconId::AddToCheckFile},
    {Id::EditDeck, IconId::EditDeck},
    {Id::Redisplay, IconId::Redisplay},
    {Id::Options, IconId::Options},
    {Id::HelpContents, IconId::HelpContents},
    {Id::EditFile, IconId::EditFile},
    {Id::DeleteFile, IconId::DeleteFile},
    {Id::AutoManual, IconId::ManualDisplay},
    {Id::AutoShowsOriginal, IconId::OriginalHidden},
    {Id::GoToNumber, IconId::Application},
};

// The tooltip of each button, in the order they are registered.
struct ToolTip
{
    int control;
    int string;
};
constexpr ToolTip ToolTips[] = {
    {Id::Redisplay, res::StringId::TipRedisplay},
    {Id::EditDeck, res::StringId::TipEditDeck},
    {Id::Previous, res::StringId::TipPrevious},
    {Id::Next, res::StringId::TipNext},
    {Id::First, res::StringId::TipFirst},
    {Id::AddToCheckFile, res::StringId::TipAddToCheckFile},
    {Id::ShowOriginal, res::StringId::TipShowOriginal},
    {Id::ChangeDeck, res::StringId::TipChangeDeck},
    {Id::Quit, res::StringId::TipQuit},
    {Id::Options, res::StringId::TipOptions},
    {Id::AutoManual, res::StringId::TipAutoManual},
    {Id::AutoShowsOriginal, res::StringId::TipAutoShowsOriginal},
    {Id::EditFile, res::StringId::TipEditFile},
    {Id::DeleteFile, res::StringId::TipDeleteFile},
    {Id::HelpContents, res::StringId::TipHelpContents},
    {Id::GoToNumber, res::StringId::TipGoToNumber},
};

const QString DefaultDeck = QStringLiteral("define.txt");

QString NumberText(int number)
{
    return QString::asprintf(" No.%3d ", number);
}

// The date and time the check-file writer names its files and headers by.
std::tm ToLocalTm(const QDateTime &now)
{
    std::tm tm{};
    const QDate date = now.date();
    const QTime time = now.time();
    tm.tm_year = date.year() - 1900;
    tm.tm_mon = date.month() - 1;
    tm.tm_mday = date.day();
    tm.tm_hour = time.hour();
    tm.tm_min = time.minute();
    tm.tm_sec = time.second();
    return tm;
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
    , m_reader(reader ? std::move(reader) : std::make_unique<deck::DeckReader>())
    , m_checkFileWriter(
          QFileInfo(platform.ProgramFilePath()).absoluteDir().filesystemAbsolutePath(),
          [&platform] { return ToLocalTm(platform.Now()); })
{
    LoadSettings(m_settings, m_store);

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
    m_indicatorRect = built.mapDialogRect(res::CardIndicatorRect);

    m_textLabel = qobject_cast<QLabel *>(Control(Id::ItemText));
    m_pathLabel = qobject_cast<QLabel *>(Control(Id::DeckPath));
    m_numberLabel = qobject_cast<QLabel *>(Control(Id::ItemNumber));
    m_progress = qobject_cast<QProgressBar *>(Control(Id::Progress));
    Q_ASSERT(m_textLabel && m_pathLabel && m_numberLabel && m_progress);

    SetTextColour(m_textLabel, TextColour);
    SetTextColour(m_pathLabel, PathColour);
    m_numberLabel->installEventFilter(new ItemNumberPainter(m_numberLabel));

    setWindowIcon(res::ArtworkIcon(IconId::Application));
    ConnectHandlers();
}

CCardDlg::~CCardDlg() = default;

QWidget *CCardDlg::Control(int id) const
{
    return m_controls.value(id);
}

QAbstractButton *CCardDlg::Button(int id) const
{
    return qobject_cast<QAbstractButton *>(Control(id));
}

void CCardDlg::Enable(int id, bool enabled)
{
    Control(id)->setEnabled(enabled);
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
    connectButton(Id::Quit, &CCardDlg::OnCancel);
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

    SetButtonIcons();
    Enable(Id::Redisplay, false);
    Enable(Id::Previous, false);
    if (m_settings.DispMode == 1)
        Enable(Id::ShowOriginal, false);
    Enable(Id::AddToCheckFile, !IsCheckFile(m_settings.FileName) && !m_deckMissing);
    if (!m_reader->IsOpen()) {
        Enable(Id::Next, false);
        Enable(Id::First, false);
        Enable(Id::Previous, false);
    }
    if (m_deckEmpty)
        DisableForEmptyDeck();
    SetToolTips();
}

void CCardDlg::SetButtonIcons()
{
    // Icon buttons show the 32-pixel picture, as icon buttons do on Windows.
    for (const StartIcon &start : StartIcons) {
        QAbstractButton *button = Button(start.control);
        button->setIcon(res::ArtworkIcon(start.icon));
        button->setIconSize(QSize(32, 32));
    }
}

void CCardDlg::SetToolTips()
{
    for (const ToolTip &tip : ToolTips)
        Control(tip.control)->setToolTip(res::LoadString(tip.string));
}

void CCardDlg::OpenDeck()
{
    m_deckEmpty = false;
    const std::filesystem::path path = QFileInfo(m_settings.FileName).filesystemFilePath();
    const deck::ReadResult result =
        m_reader->Open(path, m_settings.StartUp == 1, m_settings.FilePos);
    if (!m_reader->IsOpen()) {
        ShowMissingDeck();
        return;
    }
    m_progress->setRange(0, m_reader->Size());
    m_deckMissing = false;
    m_pathText = QDir::toNativeSeparators(m_settings.FileName);
    m_pathLabel->setText(m_pathText);
    ShowItem(result);
}

void CCardDlg::ChangeDeck(const QString &path)
{
    m_settings.FileName = path;
    m_settings.StartUp = 0; // in memory only: the stored option stays
    m_reader->Close();
    OpenDeck();
    if (m_ended)
        return;
    const bool checkFile = IsCheckFile(path);
    if (m_deckMissing) {
        for (const int id : {Id::Next, Id::First, Id::Previous, Id::AddToCheckFile})
            Enable(id, false);
        return;
    }
    Enable(Id::Next, true);
    Enable(Id::First, true);
    Enable(Id::Previous, false);
    Enable(Id::AutoManual, true);
    Enable(Id::EditDeck, true);
    Enable(Id::ShowOriginal, m_settings.DispMode == 0);
    Enable(Id::AddToCheckFile, !checkFile);
    if (m_deckEmpty)
        DisableForEmptyDeck();
}

void CCardDlg::ShowMissingDeck()
{
    m_itemText = {};
    m_textLabel->setText(res::LoadString(res::StringId::FileNotFound));
    m_pathLabel->setText(m_pathText);
    m_numberLabel->setText(m_numberText);
    Enable(Id::ShowOriginal, false);
    Enable(Id::EditDeck, false);
    Enable(Id::AutoManual, false);
    m_deckMissing = true;
}

void CCardDlg::ShowEmptyDeck()
{
    m_deckEmpty = true;
    m_itemText = {};
    m_numberText.clear();
    m_numberLabel->setText(m_numberText);
    m_textLabel->setText(res::LoadString(res::StringId::DeckHasNoItem));
    m_progress->setValue(0);
    DisableForEmptyDeck();
}

void CCardDlg::DisableForEmptyDeck()
{
    // Nothing to step through, reveal, collect or time: what remains is to
    // edit the deck, choose another, and everything that needs no item.
    for (const int id : {Id::Next, Id::First, Id::Previous, Id::ShowOriginal, Id::AddToCheckFile,
                         Id::AutoManual, Id::GoToNumber})
        Enable(id, false);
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
    case deck::ReadOutcome::Refused:
        return false;
    }
    return false;
}

void CCardDlg::ShowItem(const deck::ReadResult &result)
{
    if (m_ended || !Accept(result))
        return;

    m_itemText.Raw = result.Text;
    m_numberText = NumberText(m_reader->Index() + 1);
    if (m_settings.DispMode != 0) {
        // Shown as it is: every text goes to its control again.
        m_textLabel->setText(FromShiftJis(m_itemText.Raw));
        m_pathLabel->setText(m_pathText);
        m_numberLabel->setText(m_numberText);
    } else {
        m_numberLabel->setText(m_numberText);
        MaskShownItem();
        m_textLabel->setText(FromShiftJis(m_itemText.Masked));
    }
    m_progress->setValue(m_reader->Tell());
    if (result.Wrapped)
        Enable(Id::Previous, false);
}

void CCardDlg::MaskShownItem()
{
    const std::size_t pair = static_cast<std::size_t>(m_settings.Demilita);
    const std::size_t symbol = static_cast<std::size_t>(m_settings.Mask);
    Q_ASSERT(pair < deck::BracketPairs.size() && symbol < deck::MaskSymbols.size());
    deck::MaskedItem masked =
        deck::MaskItem(m_itemText.Raw, deck::BracketPairs[pair], deck::MaskSymbols[symbol]);
    m_itemText.Masked = std::move(masked.Masked);
    m_itemText.Original = std::move(masked.Original);
}

void CCardDlg::OnFirst()
{
    ShowItem(m_reader->First());
    Enable(Id::Previous, false);
}

void CCardDlg::OnNext()
{
    ShowItem(m_reader->Next());
    Enable(Id::Previous, m_reader->Index() > 0);
}

void CCardDlg::OnPrevious()
{
    if (m_reader->Index() <= 0)
        return;
    ShowItem(m_reader->Previous());
    if (m_reader->Index() == 0)
        Enable(Id::Previous, false);
}

void CCardDlg::OnShowOriginal()
{
    m_textLabel->setText(FromShiftJis(m_itemText.Original));
}

void CCardDlg::AdvanceItem()
{
    ShowItem(m_reader->Next());
}

void CCardDlg::OnAddToCheckFile()
{
    m_checkFileWriter.AppendItem(m_itemText.Raw, m_itemText.Original,
                                 {m_settings.Extension, m_settings.DispMode, m_settings.Strip});
}

void CCardDlg::EndOnReadFailure()
{
    // The deck can no longer be trusted: forget it, so the next start opens
    // the default deck at its beginning, and end without the exit sequence.
    m_ended = true;
    m_platform.MessageBox(this, res::LoadString(res::StringId::DeckBroken), MessageStyle::Ok());
    StoreDeckPath(m_store, DefaultDeck);
    StoreDeckPosition(m_store, 0);
    m_platform.PostQuit(0);
}

void CCardDlg::StoreDeckAndPosition()
{
    // After a broken deck only the default deck is remembered.
    if (m_ended)
        return;
    if (m_reader->IsOpen())
        StoreDeckPosition(m_store, m_reader->CurrentItemOffset());
    StoreDeckPath(m_store, m_settings.FileName);
}

void CCardDlg::OnCancel()
{
    StoreDeckAndPosition();
    m_reader->Close();
    m_platform.Help(this, HelpFilePath(m_platform.ProgramFilePath()), HelpCommand::Quit);
    QDialog::reject();
}

void CCardDlg::reject()
{
    // Esc and the close box quit like the quit button.
    OnCancel();
}

void CCardDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect card = Control(Id::Card)->geometry();
    painter.fillRect(card, CardColour);

    painter.save();
    painter.setClipRect(card);
    painter.drawPixmap(card.topLeft(),
                       res::ArtworkBitmap(res::BitmapId::CardHeader, devicePixelRatioF()));
    painter.restore();

    const res::BitmapId indicator =
        m_autoMode == 1 ? res::BitmapId::AutomaticIndicator : res::BitmapId::ManualIndicator;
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
    if (const QAction *chosen = menu->exec(event->globalPos()))
        Q_EMIT ContextCommand(chosen->data().toInt());
}
