#include "ui/DeckFileRequest.h"

#include "dialogs/DeckFileFilter.h"

OpenFileRequest DeckFileRequest(const QString &checkFileFolder)
{
    OpenFileRequest request;
    request.title = QStringLiteral("アンキフダ用ファイル");
    request.filters = DeckFileFilter();
    request.selectedFilter = 0;
    request.hideReadOnly = true;
    request.mustExist = false;
    request.sidebarUrls = {QUrl::fromLocalFile(checkFileFolder)};
    return request;
}
