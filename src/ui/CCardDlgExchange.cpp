// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "deck/MaskItem.h"
#include "exchange/ApkgExport.h"
#include "exchange/ImportMessages.h"
#include "exchange/PackageImport.h"
#include "exchange/TsvText.h"
#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/StudyReviews.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

// The card window's import of another program's package or of a
// tab-separated file as decks, and the export of the shown deck as a
// package for the other program's desktop and phone apps.

namespace {

// The bracket pair of the options, as UTF-8.
std::string Utf8Of(std::uint16_t shiftJis)
{
    // The high byte goes first, as Shift-JIS stores a two-byte character: 0x8179 becomes the bytes
    // 0x81, 0x79. Both bytes are passed on every time, so a code below 0x100 would carry a leading
    // zero byte.
    const char bytes[] = {static_cast<char>(shiftJis >> 8), static_cast<char>(shiftJis & 0xFF)};
    return exchange::Utf8FromShiftJis(std::string_view(bytes, 2));
}

} // namespace

// Cancelling either dialog returns before anything is imported or changed. The deck on show is
// replaced only after an import without a problem.
void CCardDlg::OnImport()
{
    const QString deckFolder = QFileInfo(m_settings.FileName).absolutePath();
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::ImportTitle);
    request.filters = {{res::LoadString(res::StringId::ImportFilesFilter),
                        {u"*.apkg"_s, u"*.colpkg"_s, u"*.txt"_s, u"*.tsv"_s}},
                       {res::LoadString(res::StringId::AllFilesFilter), {u"*"_s}}};
    request.initialFile = deckFolder;
    request.mustExist = true;
    const std::optional<QString> file = m_platform.OpenFile(this, request);
    if (!file)
        return;
    const std::optional<QString> folder = m_platform.ChooseFolder(
        this, res::LoadString(res::StringId::ImportFolderTitle), deckFolder);
    if (!folder)
        return;

    // A large package takes seconds: a bar shows how far it is.
    QProgressDialog progress(res::LoadString(res::StringId::Importing).arg(0), QString(), 0, 100,
                             this);
    // The callback below lets events run in the middle of the import. Being modal, the bar keeps
    // clicks and keys from the card window meanwhile, so no command can start on top of the
    // import.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    exchange::ImportOptions options;
    options.Folder = *folder;
    options.StorePath = m_reviews->Store().FilePath();
    options.Scheduler = m_reviews->Scheduler();
    // The lambda holds the local bar by reference and touches widgets, so it may be called only on
    // this thread and before this function returns.
    options.Progress = [&progress](int percent) {
        progress.setValue(percent);
        progress.setLabelText(res::LoadString(res::StringId::Importing).arg(percent));
        // The import keeps this thread busy; without this call the new label might not be painted
        // until it ends.
        QCoreApplication::processEvents();
    };
    const exchange::ImportOutcome outcome = exchange::ImportFile(*file, options);
    // Hides the bar even if the last percentage was below 100, and stops its pending delayed show,
    // so that it can't come up over the message boxes.
    progress.reset();
    if (outcome.Problem != exchange::ImportProblem::None) {
        m_platform.MessageBox(this, exchange::ImportFailure(*file, outcome),
                              MessageStyle::IconStop());
        return;
    }
    m_platform.MessageBox(this, exchange::ImportSummary(*file, outcome).trimmed(),
                          MessageStyle::Ok());
    // The reviews came through a connection of the import's own.
    m_reviews->Store().OthersWrote();
    // Needs at least one file in the outcome when no problem is reported. Only the first becomes
    // the shown deck, and automatic display ends with the change.
    ChangeDeck(outcome.Files.first());
}

void CCardDlg::OnExport()
{
    const QFileInfo deck(m_settings.FileName);
    SaveFileRequest request;
    request.title = res::LoadString(res::StringId::ExportPackageTitle);
    request.filters = {{res::LoadString(res::StringId::PackageFilter), {u"*.apkg"_s}}};
    // Only the last suffix is dropped: "n5.verbs.txt" suggests "n5.verbs.apkg", beside the deck.
    request.initialFile = deck.dir().filePath(deck.completeBaseName() + u".apkg"_s);
    request.defaultSuffix = u"apkg"_s;
    const std::optional<QString> package = m_platform.SaveFile(this, request);
    if (!package)
        return;
    exchange::ExportOptions options;
    options.StorePath = m_reviews->Store().FilePath();
    // The same setting picks the brackets for the card's blanks on screen, so the export goes by
    // the pair the learner sees in use.
    const deck::BracketPair pair = deck::BracketPairAt(m_settings.Demilita);
    options.Open = Utf8Of(pair.Opening);
    options.Close = Utf8Of(pair.Closing);
    options.NowMs = m_platform.NowMs();
    const exchange::ExportOutcome outcome =
        exchange::ExportDeck(deck.filePath(), *package, options);
    if (!outcome.Written) {
        m_platform.MessageBox(this,
                              res::LoadString(res::StringId::PackageExportFailed)
                                  .arg(QDir::toNativeSeparators(*package), outcome.Error),
                              MessageStyle::IconStop());
        return;
    }
    // The path is put in last: a "%2" in a folder name would otherwise be taken for a placeholder
    // by the next arg call.
    m_platform.MessageBox(this,
                          res::LoadString(res::StringId::PackageExported)
                              .arg(outcome.Notes)
                              .arg(outcome.Reviews)
                              .arg(QDir::toNativeSeparators(*package)),
                          MessageStyle::Ok());
}
