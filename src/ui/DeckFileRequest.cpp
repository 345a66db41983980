#include "ui/DeckFileRequest.h"

#include "strings/LoadString.h"
#include "strings/StringId.h"

OpenFileRequest DeckFileRequest(const QString &checkFileFolder)
{
    OpenFileRequest request;
    request.title = res::LoadString(res::StringId::DeckFileTitle);
    request.filters = {
        {res::LoadString(res::StringId::TextFilesFilter),
         {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
        {res::LoadString(res::StringId::CheckFilesFilter),
         {QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}},
        {res::LoadString(res::StringId::AllFilesFilter), {QStringLiteral("*.*")}},
    };
    request.selectedFilter = 0;
    request.hideReadOnly = true;
    request.mustExist = false;
    request.sidebarUrls = {QUrl::fromLocalFile(checkFileFolder)};
    return request;
}
