// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CCardDlg.h"

#include "platform/Platform.h"
#include "reviewstore/ReviewStore.h"
#include "reviewstore/SyncService.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"
#include "study/StudyReviews.h"

#include <QDir>

// The card window's sync folder: the reviews of this machine go to its log
// there after the store has them, the others' come in behind the window,
// and the due count follows.

void CCardDlg::StartSync()
{
    const QString &folder = m_settings.SyncFolder;
    if (m_sync && folder == m_syncFolder)
        return;
    ReviewStore &store = m_reviews->Store();
    store.SetRecordedCallback({});
    m_sync.reset();
    m_syncFolder = folder;
    if (folder.isEmpty())
        return;
    m_sync = std::make_unique<SyncService>(store.FilePath(), folder, m_reviews->Scheduler());
    connect(m_sync.get(), &SyncService::Imported, this, &CCardDlg::LookForOtherWriters);
    connect(m_sync.get(), &SyncService::Noticed, this, &CCardDlg::ShowSyncNotice);
    store.SetRecordedCallback([sync = m_sync.get()] { sync->Recorded(); });
    m_sync->Start();
}

void CCardDlg::ShowSyncNotice(const SyncNotice &notice)
{
    using res::LoadString;
    namespace Id = res::StringId;
    const QString path = QDir::toNativeSeparators(notice.Path);
    QString text;
    switch (notice.What) {
    case SyncNotice::Kind::FolderUnusable:
        text = LoadString(Id::SyncFolderUnusable).arg(path, notice.Reason);
        break;
    case SyncNotice::Kind::FileUnusable:
        text = LoadString(Id::SyncLogUnusable).arg(path, notice.Reason);
        break;
    case SyncNotice::Kind::DamagedLines:
        text = LoadString(Id::SyncLinesDamaged).arg(notice.Lines).arg(path);
        break;
    }
    m_platform.MessageBox(this, text, MessageStyle::Ok());
}
