// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The options the program keeps between runs. Field names are the value
// names in the "Option" section of the settings store.
struct Settings
{
    int StartUp = 0;   // 1: resume a deck at FilePos instead of its first item
    int DispMode = 0;  // 0: brackets masked; 1: lines shown as they are
    int Extension = 0; // 0: check files end in TXT; 1: HPS
    int Demilita = 0;  // bracket pair, index into deck::BracketPairs
    int Mask = 0;      // mask symbol, index into deck::MaskSymbols
    int Sapn = 3;      // seconds between items in automatic display
    int Strip = 0;     // 1: also write added items without brackets
    int FilePos = 0;   // offset of the item shown when the program last ended
    QString FileName = QStringLiteral("define.txt"); // the deck; relative to the current folder
    QString Editor = QStringLiteral("notepad.exe");  // the program files are edited with
    // Study options of their own value names; a store without them reads
    // as the program always was.
    int RandomOrder = 0; // 1: every pass shows each item once, in a new random order
    int RandomSeed = 0;  // the random pass in progress when the program last ended
    int RandomStart = 0; // the place of the seed's order it starts at
    int RandomPlace = 0; // and the place in it
    int RandomCount = 0; // and the number of items it passes (0: not known)
    int MaskWidth = 0;   // 0: a symbol for every two bytes hidden; 1: three symbols a piece
    int TextSize = 0;    // point size of the card's text; 0: the size of the window's template
    // Readings above the kanji: 0 off, 1 on the words uncovered only, 2 on
    // the whole card. ReadingsOn is what the readings key turns them on to.
    int Readings = 0;
    int ReadingsOn = 2;
    // Speech: 0 only by its key, 1 each card when shown, 2 when its words are
    // uncovered, 3 both. Accent: 1 shows the pitch accent with the readings.
    int Speech = 0;
    int Accent = 0;
    // Reviews, also of their own value names.
    int DueFirst = 1;        // 1: opening a deck shows its items due for review first
    int DueFirstTold = 0;    // 1: the learner was told that due items come first
    int AgainInSession = 0;  // 1: an item answered "again" comes back later in the run
    int AgainAfter = 10;     // after how many other items it comes back, 1 .. 100
    int Retention = 90;      // per cent of items to be recalled when they come back, 80 .. 97
    QString ReviewWeights{}; // the scheduler's 21 weights as the optimizer prints them;
                             // empty: its own
    QString SyncFolder{};    // the folder this machine's review log goes to and the
                             // others' are read from; empty: no sync

    bool operator==(const Settings &) const = default;
};

// True when the deck at path is a check file: its file name begins with "CK"
// in any case of those two letters.
bool IsCheckFile(const QString &path);

// True when path names the shown deck, deckPath: when both name one existing
// file, however spelt (another folder route, a relative path, a link, another
// hard link), and when the texts are equal character by character, the ASCII
// letters A-Z and a-z taken as equal and nothing else folded, unless both
// name existing files that are not the same one (names that differ in case
// on a file system that tells case apart).
bool IsShownDeckPath(const QString &path, const QString &deckPath);

// The help file: the program file's path with its extension replaced by ".HLP".
QString HelpFilePath(const QString &programFilePath);

// The sample deck installed with the program, in its data folder
// (<prefix>/share/ankifuda/define.txt beside <prefix>/bin/ankifuda).
QString SampleDeckPath(const QString &programFilePath);

// The deck a start opens in place of fileName: the sample deck, when
// fileName is the default deck, which the learner has not chosen, and it is
// not found while the sample is. Empty otherwise.
QString SampleDeckInstead(const QString &fileName, const QString &programFilePath);
