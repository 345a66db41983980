// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportMessages.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QDir>

using namespace Qt::StringLiterals;
namespace id = res::StringId;

namespace exchange {

namespace {

// Gives the string id, not the text; Reason loads it. None shares the general answer with NotAZip,
// so every value yields a message. With no default case, a compiler can warn when a new problem is
// not handled here.
int PackageReason(PackageProblem problem)
{
    switch (problem) {
    case PackageProblem::TooManyMembers:
        return id::PackageTooManyMembers;
    case PackageProblem::Encrypted:
        return id::PackageEncrypted;
    case PackageProblem::TooLarge:
        return id::PackageTooLarge;
    case PackageProblem::Damaged:
        return id::PackageMemberDamaged;
    case PackageProblem::NoCollection:
        return id::PackageNoCollection;
    case PackageProblem::UnknownVersion:
        return id::PackageUnknownVersion;
    case PackageProblem::None:
    case PackageProblem::NotAZip:
        break;
    }
    return id::NotAPackage;
}

// Each text takes the outcome's Detail as its first argument, and TooManyNotes also takes the
// bound that was exceeded. None and Damaged leave the switch for the general message at the end.
QString CollectionReason(const ImportOutcome &outcome)
{
    switch (outcome.Collection) {
    case CollectionProblem::UnknownSchema:
        return res::LoadString(id::CollectionUnknownSchema).arg(outcome.Detail);
    case CollectionProblem::NoFields:
        return res::LoadString(id::CollectionNoFields).arg(outcome.Detail);
    case CollectionProblem::TooManyNotes:
        return res::LoadString(id::CollectionTooManyNotes)
            .arg(outcome.Detail)
            .arg(outcome.MaximumNotes);
    case CollectionProblem::None:
    case CollectionProblem::Damaged:
        break;
    }
    return res::LoadString(id::CollectionDamaged).arg(outcome.Detail);
}

// The outcome's Problem tells which stage failed, and only then is that stage's own code looked
// at: Package or Collection. None gives an empty string, so this is meant for failed outcomes.
QString Reason(const ImportOutcome &outcome)
{
    switch (outcome.Problem) {
    case ImportProblem::CannotRead:
        return res::LoadString(id::FileNotReadable).arg(outcome.Detail);
    case ImportProblem::Package:
        return res::LoadString(PackageReason(outcome.Package));
    case ImportProblem::Collection:
        return CollectionReason(outcome);
    case ImportProblem::NothingToWrite:
        return res::LoadString(id::NothingToImport);
    case ImportProblem::CannotWrite:
        return res::LoadString(id::DeckNotWritten).arg(outcome.Detail);
    case ImportProblem::ReviewStore:
        return res::LoadString(id::ReviewsNotWritten).arg(outcome.Detail);
    case ImportProblem::None:
        break;
    }
    return {};
}

} // namespace

QString ImportSummary(const QString &file, const ImportOutcome &outcome)
{
    const QString name = QDir::toNativeSeparators(file);
    // Each arg call fills the lowest placeholder number left, so the calls must keep the order of
    // the numbers in the ImportDone text: file, notes, lines, decks written, reviews.
    QString text = res::LoadString(id::ImportDone)
                       .arg(name)
                       .arg(outcome.Notes)
                       .arg(outcome.Lines)
                       .arg(outcome.Files.size())
                       .arg(outcome.Reviews) +
                   u'\n';
    for (const QString &deck : outcome.Files)
        text += res::LoadString(id::ImportDeckWritten).arg(QDir::toNativeSeparators(deck)) + u'\n';
    // One kind is enough for the line, which then gives both counts: 3 sounds and no images reads
    // as 3 and 0.
    if (outcome.Media.Sounds != 0 || outcome.Media.Images != 0)
        text += res::LoadString(id::ImportMediaLeftOut)
                    .arg(outcome.Media.Sounds)
                    .arg(outcome.Media.Images) +
                u'\n';
    for (const RefusedLine &line : outcome.Refused) {
        // Any problem other than TooLong is told as a line that hides nothing.
        const int reason = line.Problem == LineProblem::TooLong ? id::ImportLineTooLong
                                                                : id::ImportLineNothingHidden;
        // A long line is named by its beginning.
        QString shown = QString::fromStdString(line.Text);
        // Counted in the QString's UTF-16 units, not in the UTF-8 bytes of line.Text: 40 kana, 120
        // bytes there, are shown whole, and 41 become 40 and the ellipsis.
        if (shown.size() > 40)
            shown = shown.left(40) + u'…';
        text += res::LoadString(reason)
                    .arg(QString::fromStdString(line.Deck))
                    .arg(line.NoteId)
                    .arg(shown) +
                u'\n';
    }
    return text;
}

QString ImportFailure(const QString &file, const ImportOutcome &outcome)
{
    // Both arguments go in with one call, so a "%1" or "%2" inside the path or the reason is left
    // as it stands.
    return res::LoadString(id::ImportFailed).arg(QDir::toNativeSeparators(file), Reason(outcome));
}

} // namespace exchange
