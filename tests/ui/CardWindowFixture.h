// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "artwork/Artwork.h"
#include "deck/DeckReader.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "support/StudyFolder.h"
#include "templates/CardDialogTemplate.h"
#include "ui/CCardDlg.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

// What the card window's tests share: decks written into a temporary
// folder, a settings store of their own, the scripted platform, and the
// window opened on them.

namespace Id = res::CardControl;

// Three items between comment and blank lines, CR LF line ends.
inline QByteArray ThreeItems()
{
    return Comment + Capital + Open + Tokyo + Close + "\r\n" + "\r\n" + Open + Osaka + Close +
           "\r\n" + Comment + Kyoto + "\r\n";
}

// A reader whose return to the start of the deck fails once armed.
class BrokenRewindReader : public deck::DeckReader
{
public:
    bool armed = false;

protected:
    bool SeekTo(std::int64_t offset) override
    {
        if (armed && offset == 0)
            return false;
        return deck::DeckReader::SeekTo(offset);
    }
};

inline std::set<int> AllButtons()
{
    return {Id::Next,           Id::Previous,          Id::First,      Id::ShowOriginal,
            Id::AddToCheckFile, Id::ChangeDeck,        Id::EditDeck,   Id::Redisplay,
            Id::Options,        Id::HelpContents,      Id::EditFile,   Id::DeleteFile,
            Id::AutoManual,     Id::AutoShowsOriginal, Id::GoToNumber, Id::Quit};
}

Q_DECLARE_METATYPE(std::set<int>)

class CardWindowFixture : public QObject, protected StudyFolder
{
    Q_OBJECT

protected:
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<CCardDlg> m_card;
    BrokenRewindReader *m_reader = nullptr;

    // Writes a deck under name, stores it as the deck to show, and opens the
    // card window on it (read with reader, see ShowCard).
    void OpenCard(const QString &name, const QByteArray &deck,
                  std::unique_ptr<deck::DeckReader> reader = nullptr)
    {
        WriteFile(name, deck);
        StoreDeck(Path(name));
        ShowCard(std::move(reader));
    }

    // Opens the card window on the stored deck. It reads the deck with
    // reader, or else with a BrokenRewindReader that m_reader points to.
    void ShowCard(std::unique_ptr<deck::DeckReader> reader = nullptr)
    {
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        m_reader = nullptr;
        if (!reader) {
            auto broken = std::make_unique<BrokenRewindReader>();
            m_reader = broken.get();
            reader = std::move(broken);
        }
        m_card = std::make_unique<CCardDlg>(*m_settings, *m_store, *m_platform, nullptr,
                                            std::move(reader));
        m_card->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_card.get()));
    }

    QAbstractButton *Button(int id) const
    {
        return qobject_cast<QAbstractButton *>(m_card->Control(id));
    }
    QString Text(int id) const { return qobject_cast<QLabel *>(m_card->Control(id))->text(); }
    QString Number() const { return Text(Id::ItemNumber); }

    std::set<int> DisabledButtons() const
    {
        std::set<int> disabled;
        for (const int id : AllButtons())
            if (!Button(id)->isEnabled())
                disabled.insert(id);
        return disabled;
    }

    // True when button id shows the picture of icon.
    bool ShowsIcon(int id, res::IconId icon) const
    {
        const QSize size(32, 32);
        return Button(id)->icon().pixmap(size).toImage() ==
               res::ArtworkIcon(icon).pixmap(size).toImage();
    }

    void Click(int id)
    {
        QVERIFY2(Button(id)->isEnabled(), qPrintable(QString::number(id)));
        QTest::mouseClick(Button(id), Qt::LeftButton);
    }

    // The learner's moves, a letter each: N reveal, . the next blank, B
    // mark, > next, < previous, M first, J automatic display on or off, T a
    // tick of its timer, K its originals on or off, Q quit.
    void Do(const QString &moves)
    {
        for (const QChar move : moves) {
            switch (move.unicode()) {
            case 'N':
                Click(Id::ShowOriginal);
                break;
            case '.':
                m_card->OnUncoverNextBlank();
                break;
            case 'B':
                Click(Id::AddToCheckFile);
                break;
            case '>':
                Click(Id::Next);
                break;
            case '<':
                Click(Id::Previous);
                break;
            case 'M':
                Click(Id::First);
                break;
            case 'J':
                if (!Button(Id::AutoManual)->isChecked())
                    m_platform->queueStartTimer(true);
                Click(Id::AutoManual);
                break;
            case 'K':
                Click(Id::AutoShowsOriginal);
                break;
            case 'T':
                m_platform->tickTimers();
                break;
            case 'Q':
                Click(Id::Quit);
                break;
            default:
                QFAIL("no such move");
            }
        }
    }

    // A day of study at when: the window opened on the stored deck, and the
    // moves.
    void StudyDay(const QDateTime &when, const QString &moves)
    {
        m_platform->setNow(when);
        ShowCard();
        Do(moves);
    }

protected Q_SLOTS:
    void init() { SetUpFolder(); }

    void cleanup()
    {
        m_card.reset();
        m_store.reset();
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
    }
};
