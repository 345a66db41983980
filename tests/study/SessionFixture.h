// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reviewstore/ReviewStore.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "study/StudyNotice.h"
#include "study/StudySession.h"
#include "support/ReviewStoreFile.h"
#include "support/StudyFolder.h"

#include <QTest>

#include <memory>
#include <optional>

// What the study session's tests share, without a window: decks written
// into a temporary folder, a settings store of their own, the scripted
// platform, and the session on them, with what it told and counted.

class SessionFixture : public QObject, protected StudyFolder
{
    Q_OBJECT

protected:
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<StudySession> m_session;
    // What the session told and counted since it started.
    QList<StudyNotice> m_notices;
    std::optional<int> m_dueCount;
    int m_reviewed = 0;
    bool m_showsOriginal = false;

    // A run of the program: the settings loaded, the session on them, and
    // its deck opened; with paintFirst, as the program's start opens it,
    // waiting for the first card's paint.
    void Start(bool paintFirst = false)
    {
        m_session.reset();
        m_settings = std::make_unique<Settings>();
        m_store = std::make_unique<SettingsStore>();
        LoadSettings(*m_settings, *m_store);
        m_session = std::make_unique<StudySession>(*m_settings, *m_store, *m_platform);
        m_notices.clear();
        m_dueCount.reset();
        m_reviewed = 0;
        m_showsOriginal = false;
        connect(m_session.get(), &StudySession::Notice, this,
                [this](const StudyNotice &notice) { m_notices.append(notice); });
        connect(m_session.get(), &StudySession::DueCountChanged, this,
                [this](std::optional<int> due) { m_dueCount = due; });
        connect(m_session.get(), &StudySession::ItemReviewed, this, [this] { ++m_reviewed; });
        if (paintFirst)
            m_session->WaitForFirstCardPaint();
        m_session->OpenDeck();
    }

    // Writes a deck under name, stores it as the deck to study, and starts.
    void StartOn(const QString &name, const QByteArray &deck)
    {
        WriteFile(name, deck);
        StoreDeck(Path(name));
        Start();
    }

    QByteArray Shown() const { return QByteArray::fromStdString(m_session->Item().Raw); }
    QString Number() const { return m_session->Card().NumberText; }
    QString Text() const { return m_session->Card().Text; }

    // The learner's moves, a letter each: N reveal, . the next blank, B
    // mark, > next, < previous, M first, J automatic display on or off, T a
    // tick of its timer, K its originals on or off, Z the last review taken
    // back, Q the end of the run.
    void Do(const QString &moves)
    {
        for (const QChar move : moves) {
            switch (move.unicode()) {
            case 'N':
                m_session->ShowOriginal();
                break;
            case '.':
                m_session->UncoverNextBlank();
                break;
            case 'B':
                m_session->AddToCheckFile();
                break;
            case '>':
                m_session->Next();
                break;
            case '<':
                m_session->Previous();
                break;
            case 'M':
                m_session->First();
                break;
            case 'J':
                if (m_session->Automatic().IsAutomatic()) {
                    m_session->StopAutomatic();
                } else {
                    m_platform->queueStartTimer(true);
                    m_session->StartAutomatic();
                }
                break;
            case 'K':
                m_showsOriginal = !m_showsOriginal;
                m_session->SetAutomaticShowsOriginal(m_showsOriginal);
                break;
            case 'T':
                m_platform->tickTimers();
                break;
            case 'Z':
                m_session->UndoReview();
                break;
            case 'Q':
                m_session->EndRun();
                break;
            default:
                QFAIL("no such move");
            }
        }
    }

    // A day of study: a run on the stored deck on `day`, the moves, and
    // the end of the run.
    void StudyDay(int day, const QString &moves)
    {
        m_platform->setNow(Day(day));
        Start();
        Do(moves + u'Q');
    }

    QString StoreFile() const { return ReviewStore::DefaultFilePath(); }

    QList<QVariant> Column(const QString &statement) const
    {
        return ReviewStoreColumn(StoreFile(), statement);
    }
    QList<int> Ratings() const { return ReviewStoreRatings(StoreFile()); }

protected Q_SLOTS:
    void init() { SetUpFolder(); }

    void cleanup()
    {
        m_session.reset();
        m_store.reset();
        QVERIFY(m_platform->unscriptedCalls().isEmpty());
    }
};
