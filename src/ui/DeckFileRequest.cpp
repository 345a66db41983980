#include "ui/DeckFileRequest.h"

OpenFileRequest DeckFileRequest(const QString &checkFileFolder)
{
    OpenFileRequest request;
    request.title = QStringLiteral("アンキフダ用ファイル");
    request.filters = {
        {QStringLiteral("テキストファイル (*.TXT,*.HPS)"),
         {QStringLiteral("*.txt"), QStringLiteral("*.hps")}},
        {QStringLiteral("チェックファイル (CK*.TXT,CK*.HPS)"),
         {QStringLiteral("ck*.txt"), QStringLiteral("ck*.hps")}},
        {QStringLiteral("すべてのファイル (*.*)"), {QStringLiteral("*.*")}},
    };
    request.selectedFilter = 0;
    request.hideReadOnly = true;
    request.mustExist = false;
    request.sidebarUrls = {QUrl::fromLocalFile(checkFileFolder)};
    return request;
}
