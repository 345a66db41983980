// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/ScrambleFile.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

// Scrambles or unscrambles one file into another, as ScrambleFile does, in
// pieces between which the event loop runs, so that the window stays
// responsive and shows how far it has come. The output is written to a
// temporary file beside it and takes the output's name only once complete:
// an existing output file is replaced whole or not at all, and the input is
// never written.
class FileConversion : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        Done,
        IoFailed,  // a read or write failed; the output is as it was
        Cancelled, // the output is as it was
    };
    Q_ENUM(Outcome)

    // Why a conversion did not start or did not finish: the file at fault
    // and the reason, in words the user can read (what the system answered,
    // or the program's own words).
    struct Failure
    {
        QString file;
        QString reason;
    };

    // The output of a conversion of input: .akf becomes .lzh and .lzh .akf,
    // the extension's letters in any case, the new one in lower case, beside
    // the input. Nothing when input has no folder or neither extension.
    static std::optional<QString> OutputPathOf(const QString &input);

    explicit FileConversion(QObject *parent = nullptr);
    ~FileConversion() override;

    // Begins converting input into output with key (not empty). False, and
    // nothing begun, when a file cannot be opened or output is the input;
    // LastFailure() then tells why.
    bool Start(const QString &input, const QString &output, const QByteArray &key);
    // Stops a conversion that runs; Finished(Cancelled) follows at once.
    void Cancel();
    bool IsRunning() const { return m_timer.isActive(); }
    // Why the last Start() was refused or the last conversion ended with
    // IoFailed.
    const Failure &LastFailure() const { return m_failure; }

Q_SIGNALS:
    // Bytes converted so far, of total.
    void Progress(qint64 done, qint64 total);
    void Finished(FileConversion::Outcome outcome);

private:
    void Step();
    bool WritePiece(qint64 size);
    // Records why for LastFailure(); answers false.
    bool NoteFailure(const QString &file, const QString &reason);
    // Records why and ends the conversion with IoFailed.
    void FailWith(const QString &file, const QString &reason);
    void Finish(Outcome outcome);

    QFile m_input;
    std::optional<QSaveFile> m_output;
    std::optional<deck::Scrambler> m_scrambler;
    std::vector<char> m_buffer;
    qint64 m_done = 0;
    qint64 m_total = 0;
    QTimer m_timer;
    Failure m_failure;
};
