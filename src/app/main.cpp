#include "app/CCardApp.h"
#include "app/SingleInstanceGuard.h"
#include "platform/QtPlatform.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QtPlatform platform(res::LoadString(res::StringId::AppName));
    SingleInstanceGuard guard;
    CCardApp app(platform, guard);
    app.InitInstance();
    return platform.exitCode();
}
