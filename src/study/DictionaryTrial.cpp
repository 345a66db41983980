// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/DictionaryTrial.h"

#include "reading/DictionaryFiles.h"
#include "reading/MecabAnalyser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace {

// A trial that takes longer than this is taken for a hung analyser.
constexpr int TrialTimeoutMs = 10000;
// Set in the environment of the child.
constexpr char ChildMark[] = "ANKIFUDA_DICTIONARY_TRIAL";
// The verdicts kept: the newest, one a line.
constexpr qsizetype KeptVerdicts = 16;

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

DictionaryTrial::DictionaryTrial(QString program, QString verdicts)
    : m_program(std::move(program))
    , m_verdicts(std::move(verdicts))
{}

DictionaryTrial DictionaryTrial::OfThisProgram()
{
    return OfProgram(QCoreApplication::applicationFilePath());
}

DictionaryTrial DictionaryTrial::OfProgram(QString program)
{
    // Without a cache folder every start tries the dictionary again.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return DictionaryTrial(std::move(program),
                           cache.isEmpty() ? QString()
                                           : cache + QStringLiteral("/reading-dictionaries"));
}

bool DictionaryTrial::operator()(const std::filesystem::path &folder) const
{
    const QString identity = QString::fromStdString(reading::DictionaryIdentity(folder));
    if (!identity.isEmpty() && !m_verdicts.isEmpty() && Passed(identity))
        return true;

    // A child that is itself a trial tries nothing: a program that does not
    // know the option and runs its windows instead cannot start another.
    if (qEnvironmentVariableIsSet(ChildMark))
        return false;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProgram(m_program);
    child.setArguments(
        {QString::fromUtf8(reading::DictionaryTrialOption.data(),
                           static_cast<qsizetype>(reading::DictionaryTrialOption.size())),
         QString::fromStdString(folder.string())});
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted() || !child.waitForFinished(TrialTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        return false;
    }
    // Only the program's own trial says so; any other program that ends
    // well does not.
    const bool passed =
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
        child.readAllStandardOutput() ==
            QByteArrayView(reading::DictionaryTrialPassed.data(),
                           static_cast<qsizetype>(reading::DictionaryTrialPassed.size()));
    // The files must still be those tried.
    if (passed && !identity.isEmpty() && !m_verdicts.isEmpty() &&
        identity == QString::fromStdString(reading::DictionaryIdentity(folder)))
        RememberPassed(identity);
    return passed;
}

bool DictionaryTrial::Passed(const QString &identity) const
{
    return ReadLines(m_verdicts).contains(identity);
}

void DictionaryTrial::RememberPassed(const QString &identity) const
{
    QStringList lines = ReadLines(m_verdicts);
    lines.removeAll(identity);
    lines.append(identity);
    if (lines.size() > KeptVerdicts)
        lines.remove(0, lines.size() - KeptVerdicts);
    // Without a cache folder the trial runs again next time; nothing else.
    QDir().mkpath(QFileInfo(m_verdicts).absolutePath());
    QSaveFile file(m_verdicts);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(lines.join(u'\n').toUtf8() + '\n');
    file.commit();
}
