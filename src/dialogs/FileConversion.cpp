// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FileConversion.h"

#include "settings/AsciiCase.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Read, converted and written between two turns of the event loop: a few
// milliseconds of work.
constexpr qsizetype PieceSize = 1024 * 1024;

} // namespace

std::optional<QString> FileConversion::OutputPathOf(const QString &input)
{
    // With every separator turned into "/", one search finds the end of the folder on each
    // platform.
    const QString path = QDir::fromNativeSeparators(input);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QString name = path.mid(slash + 1);
    // Only the last dot counts, so "a.b.akf" becomes "a.b.lzh". It is looked for in the name
    // alone, as a folder may hold dots too.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    QString converted;
    if (EqualIgnoringAsciiCase(extension, u"akf"))
        converted = u"lzh"_s;
    else if (EqualIgnoringAsciiCase(extension, u"lzh"))
        converted = u"akf"_s;
    else
        return std::nullopt;
    // The folder keeps its slash and the name its dot: "/d/x.AKF" is put together from "/d/", "x."
    // and "lzh".
    return QDir::toNativeSeparators(path.left(slash + 1) + name.left(dot + 1) + converted);
}

FileConversion::FileConversion(QObject *parent)
    : QObject(parent)
{
    // An interval of 0 fires once the pending events are handled, so each turn of the event loop
    // converts one piece.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &FileConversion::Step);
}

FileConversion::~FileConversion() = default;

bool FileConversion::Start(const QString &input, const QString &output, const QByteArray &key)
{
    // Cleared before the first test, so a refusal because of a running conversion or an empty key
    // leaves LastFailure() empty.
    m_failure = {};
    if (IsRunning() || key.isEmpty())
        return false;
    const QFileInfo inputFile(input);
    if (!inputFile.exists())
        return NoteFailure(input, res::LoadString(res::StringId::NoSuchFile));
    if (!inputFile.isFile())
        return NoteFailure(input, res::LoadString(res::StringId::NotARegularFile));
    // Tested before anything is opened, since the commit at the end would replace the input with
    // its converted form.
    if (deck::SameFile(inputFile.filesystemFilePath(), QFileInfo(output).filesystemFilePath()))
        return NoteFailure(output, res::LoadString(res::StringId::OutputIsInput));

    m_input.setFileName(input);
    if (!m_input.open(QIODevice::ReadOnly))
        return NoteFailure(input, m_input.errorString());
    m_output.emplace(output);
    if (!m_output->open(QIODevice::WriteOnly)) {
        // The reason is copied first, because reset() destroys the object that holds it. The input
        // is closed as well, so that a later Start can open it again.
        const QString reason = m_output->errorString();
        m_output.reset();
        m_input.close();
        return NoteFailure(output, reason);
    }
    // The length is passed along, so a zero byte in the key does not end it.
    m_scrambler.emplace(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
    m_buffer.resize(PieceSize);
    m_done = 0;
    // Used for Progress only; the end is found by a read that returns nothing.
    m_total = m_input.size();
    // The running timer is what IsRunning() reports, so it starts only after every step that can
    // fail.
    m_timer.start();
    return true;
}

void FileConversion::Cancel()
{
    if (IsRunning())
        Finish(Outcome::Cancelled);
}

bool FileConversion::NoteFailure(const QString &file, const QString &reason)
{
    m_failure = {QDir::toNativeSeparators(file), reason};
    return false;
}

void FileConversion::Step()
{
    const qint64 read = m_input.read(m_buffer.data(), PieceSize);
    if (read < 0) {
        FailWith(m_input.fileName(), m_input.errorString());
        return;
    }
    // An empty input comes here on the first step: it ends as Done with an empty output and no
    // Progress signal.
    if (read == 0) {
        Finish(Outcome::Done);
        return;
    }
    m_scrambler->Apply(m_buffer.data(), static_cast<std::size_t>(read));
    // On failure WritePiece has already ended the conversion and released the buffer and files, so
    // nothing may be touched after it.
    if (!WritePiece(read))
        return;
    m_done += read;
    Q_EMIT Progress(m_done, m_total);
}

bool FileConversion::WritePiece(qint64 size)
{
    // A write cut short (the disk has just filled up) is tried again with
    // the rest: that goes in, or fails and says why.
    for (qint64 written = 0; written < size;) {
        // If 1000000 of 1048576 bytes go in, the next round offers the remaining 48576 from where
        // the first stopped.
        const qint64 now = m_output->write(m_buffer.data() + written, size - written);
        if (now <= 0) {
            FailWith(m_output->fileName(), m_output->errorString());
            return false;
        }
        written += now;
    }
    return true;
}

void FileConversion::FailWith(const QString &file, const QString &reason)
{
    NoteFailure(file, reason);
    Finish(Outcome::IoFailed);
}

void FileConversion::Finish(Outcome outcome)
{
    // Stopped first, so that IsRunning() is false and no further Step comes while the rest is
    // taken down.
    m_timer.stop();
    m_input.close();
    // Only a complete conversion is committed. The commit can fail too, and that turns Done into
    // IoFailed; its reason must be read before m_output is reset.
    if (outcome == Outcome::Done && !m_output->commit()) {
        NoteFailure(m_output->fileName(), m_output->errorString());
        outcome = Outcome::IoFailed;
    }
    // Without a commit the temporary file goes and the output stays as it was.
    m_output.reset();
    m_scrambler.reset();
    m_buffer = {};
    // Sent last, with everything released, so a receiver may call Start again from its slot.
    Q_EMIT Finished(outcome);
}
