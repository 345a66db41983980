// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/DeckReader.h"
#include "deck/ItemText.h"
#include "settings/Settings.h"
#include "study/AutoDisplay.h"
#include "study/CardReadings.h"
#include "study/StudySession.h"
#include "study/StudySpeech.h"
#include "ui/CardButtons.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QAbstractButton;
class ButtonPresser;
class ItemTextPainter;
class ModeIndicator;
class RandomOrder;
class QLabel;
class QProgressBar;
class Platform;
class SettingsStore;
struct StudyNotice;

// The main card window: one item of the deck at a time on a white card, its
// number and the deck's path above it, icon buttons below and beside it, and
// a progress bar along the bottom edge. It is a view of the study session
// (StudySession): a press hands the session the command, and the session's
// card is drawn in one place, Render, which also sets the buttons that
// follow the card.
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

    StudySession &Session() const { return *m_session; }
    const deck::DeckReader &Reader() const { return m_session->Reader(); }
    const deck::ItemText &Item() const { return m_session->Item(); }
    bool DeckMissing() const { return m_session->DeckMissing(); }
    bool DeckEmpty() const { return m_session->DeckEmpty(); }
    int AutoMode() const { return m_session->Automatic().IsAutomatic() ? 1 : 0; }
    const AutoDisplay &Automatic() const { return m_session->Automatic(); }
    const RandomOrder &Random() const { return m_session->Random(); }
    bool ShowsDueItems() const { return m_session->ShowsDueItems(); }
    ItemTextPainter &TextPainter() const { return *m_textPainter; }
    // Where marked items are written, native separators.
    const QString &CheckFileFolder() const { return m_session->CheckFileFolder(); }

    // The deck of this run, handed over at start: it opens from its first
    // item, and the stored choice to resume stays for the next start.
    void StartWithDeck(const QString &path) { m_session->StartWithDeck(path); }
    // What the first card does not need waits until it has been painted:
    // the reading analyser with its dictionary, and the count of due items.
    // The program's start asks for that before the window first shows.
    void PaintFirstCardFirst();
    // Shows the deck at path from its first item, as choosing it with the
    // change-deck command does; the path is stored when the program ends.
    void ChangeDeck(const QString &path);
    // The next item without a press, as automatic display steps on.
    void AdvanceItem() { m_session->StepOn(); }
    // Loads the reading analyser with load when readings are first shown.
    void UseReadingAnalyser(CardReadings::Loader load);
    // Remembers the deck and the position of the item shown for the next
    // start; the window stays as it is. Quitting runs it, and so does the end
    // of the desktop session.
    void StoreDeckAndPosition();

    // The handlers of the card's controls and keys.
    void OnFirst();
    void OnNext();
    void OnPrevious();
    void OnShowOriginal();
    // Uncovers the next hidden piece of the shown item, left to right.
    void OnUncoverNextBlank();
    // Readings above the kanji off, or on to where they were last shown.
    void OnToggleReadings();
    // Speech ("R", and the context menu): speaks the card as it is shown,
    // a hidden word as a silence. The engine is loaded by load (the one
    // installed unless a test gives another) at the first speech.
    void OnSpeak();
    void UseVoiceEngine(speech::Speaker::Loader load);
    bool Speaking() const;
    // The card's text a step larger or smaller, or back to the template's size.
    void OnLargerText();
    void OnSmallerText();
    void OnTemplateTextSize();
    void OnAddToCheckFile();
    // Ctrl+Z: the last review taken back, its item shown again covered.
    void OnUndoReview();
    // Opens a file the user picks in the editor; help contents.
    void OnEditFile();
    void OnHelpContents();

    // The deck file. OnOK (IDOK, "&V") does not close the window: it chooses
    // another deck. Then the deck handed to its program to be edited, and
    // read again afterwards.
    void OnOK();
    void OnEditDeck();
    void OnRedisplay();

    // Automatic display, by the two push-like check boxes and the timer.
    void OnAutoManual();
    // Turns the automatic display off, as unchecking "&J" does, while it runs.
    void EndAutomaticDisplay();
    void OnAutoShowsOriginal();
    void OnTimer(int timerId);

    // OnCancel (IDCANCEL, the quit button, Esc, the close box) quits the
    // program: it remembers the deck and the position, then ends.
    void OnCancel();

    // The secondary dialogs: options, deleting a file, going to an item number.
    void OnOptions();
    void OnDeleteFile();
    void OnGoToNumber();

    // The statistics window over this one ("S", and the context menu), on
    // the review store the window records reviews in. A store that cannot
    // be opened is named in a message, with the reason, instead.
    void OnStatistics();

    // Another program's package or a tab-separated file imported as decks
    // into a folder the learner chooses, with its reviews; the first deck
    // is shown then. The shown deck written as a package for the other
    // program. What became of either is said in a message.
    void OnImport();
    void OnExport();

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
    void ConnectSession();
    void AddStudyShortcuts();
    void SetTextSize(int textSize);
    // Draws the session's card and sets the buttons that follow it.
    void Render();
    void EnterDeckState(DeckState state);
    void ShowAutomatic(bool automatic);
    void ShowDueCount(std::optional<int> due);
    // The deck's path, and under it the items due today while there are
    // any, or that today's reviews are done once the last was passed.
    void ShowPathLine();
    void ShowDueItemsDone();
    void ExplainMarkInToolTip();
    void Tell(const StudyNotice &notice);
    // Tells the learner that the review store cannot be used, over the
    // window once it is on screen.
    void ReportStoreFailure();
    void OnFirstTextPaint();
    void Enable(int id, bool enabled);
    QAbstractButton *Button(int id) const;
    QAbstractButton *ButtonForMnemonic(const QKeyEvent &event) const;

    Settings &m_settings;
    SettingsStore &m_store;
    Platform &m_platform;
    std::unique_ptr<StudySession> m_session;
    std::unique_ptr<StudySpeech> m_speech;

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
    QPointer<QWidget> m_focusBeforeAutomatic; // where the focus was when the display started
    QRect m_indicatorRect;
    ModeIndicator *m_indicator = nullptr;
    bool m_initialised = false;
    std::optional<int> m_dueCount; // as the session counted them last
};
