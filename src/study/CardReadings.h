// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/MaskStyle.h"
#include "reading/MecabAnalyser.h"
#include "study/StudyNotice.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A reading shown above the card's text: the characters of the text it
// stands over (UTF-16 positions) and its kana.
struct Ruby
{
    int Begin = 0;
    int End = 0;
    QString Kana;

    bool operator==(const Ruby &) const = default;
};

// The pitch accent of a word shown on the card: the characters of the word
// (UTF-16 positions) and its accent (reading::WordAccent).
struct Accent
{
    int Begin = 0;
    int End = 0;
    int Type = 0;
    int Morae = 0;

    bool operator==(const Accent &) const = default;
};

// Where readings are shown (the Readings setting).
enum class ReadingsShown
{
    Off = 0,
    Uncovered = 1, // on the hidden words once they are uncovered: on the answers
    WholeCard = 2, // on every word shown
};

ReadingsShown ReadingsShownAt(int readings);

// The readings the card shows above its text. The analyser is loaded the
// first time readings are asked for; when it cannot be loaded, the card
// shows none, and the reason is told once.
class CardReadings
{
public:
    using Loader = std::function<reading::LoadedAnalyser()>;

    // load: how the analyser is loaded (the morphological analyser with the
    // dictionaries installed, each tried in a child process before it is
    // first read with, unless a test gives another).
    explicit CardReadings(Loader load = LoadTriedAnalyser);

    // The morphological analyser with the first installed dictionary that
    // passes DictionaryTrial.
    static reading::LoadedAnalyser LoadTriedAnalyser();

    // The readings over shownText, the card's text made of pieces (in the
    // line's encoding). None on a line while a piece of it is covered, so
    // that no reading tells a hidden answer, nor its absence what is hidden;
    // on the uncovered pieces alone when shown is Uncovered. None when the
    // pieces do not make shownText.
    QList<Ruby> ReadingsOver(const QString &shownText, const std::vector<deck::ShownPiece> &pieces,
                             deck::LineEncoding encoding, ReadingsShown shown);

    // The pitch accent of the words the learner can see on shownText, made
    // of pieces as for ReadingsOver: the words of the pieces shown, each run
    // between covered pieces analysed alone, so that nothing hidden takes
    // part; on the uncovered pieces alone when shown is Uncovered.
    QList<Accent> AccentsOver(const QString &shownText, const std::vector<deck::ShownPiece> &pieces,
                              deck::LineEncoding encoding, ReadingsShown shown);

    // The readings of the kanji runs of a UTF-8 text, as the analyser gives
    // them (loaded now if need be); none without it.
    std::vector<reading::KanjiReading> ReadingsOfText(std::string_view utf8);

    // Loads the analyser unless it was loaded or failed; true when it reads.
    bool Load();

    // True unless loading the analyser failed.
    bool Available() const { return !m_failed; }
    // True once the analyser was loaded, or failed to be.
    bool Loaded() const { return m_analyser || m_failed; }

    // What to tell the user once loading failed; none afterwards.
    std::optional<StudyNotice> TakeProblem();

private:
    Loader m_load;
    std::unique_ptr<reading::ReadingAnalyser> m_analyser;
    bool m_failed = false;
    std::optional<StudyNotice> m_problem;
};
