// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the statistics window on a made-up study of a few months, in the
// desktop's language, for the README's picture (scripts/screenshot):
//
//     statistics_sample [--dark] [DAYS [REVIEWS_PER_DAY]]
//
// --dark shows it as on a desktop with a dark palette.
//
// The store is written to a temporary folder and removed at the end.

#include "dialogs/CStatisticsDlg.h"
#include "platform/QtPlatform.h"
#include "ReviewSample.h"
#include "strings/Language.h"
#include "strings/LoadString.h"
#include "strings/StringId.h"

#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A dark desktop's palette, as a dark theme sets it.
QPalette DarkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    QPalette dark(window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    res::SetLanguage(res::DesktopLanguage());
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.removeAll(QStringLiteral("--dark")) > 0)
        application.setPalette(DarkPalette());
    SampleStudy study;
    study.days = arguments.value(1, QStringLiteral("120")).toInt();
    study.reviewsPerDay = arguments.value(2, QStringLiteral("60")).toInt();

    QTextStream errors(stderr);
    QTemporaryDir folder;
    QString error;
    const QString connection = QStringLiteral("sample");
    if (!folder.isValid() ||
        !CreateReviewStore(folder.filePath(QStringLiteral("reviews.sqlite")), connection, &error) ||
        !WriteSampleStudy(QSqlDatabase::database(connection), study, QDateTime::currentDateTime(),
                          &error)) {
        errors << "statistics_sample: " << error << '\n';
        return 1;
    }
    QtPlatform platform(res::LoadString(res::StringId::AppName));
    {
        CStatisticsDlg dialog(connection, platform);
        dialog.exec();
    }
    QSqlDatabase::database(connection).close();
    return 0;
}
