// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>

// Tries a reading dictionary before the window reads with it: the program
// runs itself as a short-lived child with the trial option
// (reading::DictionaryTrialOption), never through a shell, so that a
// dictionary damaged behind a sound header crashes the child instead of the
// window. A dictionary that passed is written down by the identity of its
// files (reading::DictionaryIdentity) in the file of verdicts, so a later
// start with the same files costs a few stat calls; one that failed is tried
// again at the next start, in case it has been mended.
class DictionaryTrial
{
public:
    // program: the program to run as the child; verdicts: the file of the
    // dictionaries that passed (none when empty).
    DictionaryTrial(QString program, QString verdicts);

    // The running program, with its verdicts in the user's cache folder.
    static DictionaryTrial OfThisProgram();
    // Another program, with the verdicts the running one reads: the tests
    // have the real program try the dictionaries for them, as a test
    // program does not know the trial option.
    static DictionaryTrial OfProgram(QString program);

    // True when the dictionary in folder read the trial sentence.
    bool operator()(const std::filesystem::path &folder) const;

private:
    bool Passed(const QString &identity) const;
    void RememberPassed(const QString &identity) const;

    QString m_program;
    QString m_verdicts;
};
