// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DeckFileRequest.h"

#include "dialogs/DeckFileFilter.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

// Fills in an open-file request with its title, filters and options, starting on the filter at
// index 0 and passing the check-file folder to the sidebar as a file URL.
OpenFileRequest DeckFileRequest(const QString &checkFileFolder)
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::DeckFileTitle);
    request.filters = DeckFileFilter();
    request.selectedFilter = 0;
    request.hideReadOnly = true;
    request.mustExist = false;
    request.sidebarUrls = {QUrl::fromLocalFile(checkFileFolder)};
    return request;
}
