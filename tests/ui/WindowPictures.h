// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Pictures of the program's windows, compared pixel for pixel with the
// reference pictures kept in the source tree (tests/ui/screenshots/NAME.png).
//
// A window is pictured as it stands in its window buffer on Qt's offscreen
// platform, so what a partial repaint left there is what is compared (at
// scale 1; at another scale it is drawn afresh for its picture). The
// reference pictures are drawn anew, rather than compared, when the
// environment has UPDATE_SCREENSHOTS=1:
//
//     UPDATE_SCREENSHOTS=1 ctest --test-dir build/test -R screenshot_tests
//
// A picture that differs is written to the failure folder as NAME.png, with
// NAME.diff.png beside it: the reference faded, its differing pixels red.
// At another scale than 1 (SCREENSHOT_SCALE=2) every NAME is NAME@2x.
class WindowPictures
{
public:
    WindowPictures(QString referenceFolder, QString failureFolder);

    // Fixes, before the application object reads them, what decides how a
    // window is drawn: the offscreen platform at scale 1 (or at the scale
    // SCREENSHOT_SCALE names, whose pictures are NAME@<scale>x.png), no style or theme
    // of the user's, the fonts of fontsConfig (a fontconfig file naming the
    // font folders and the rendering), the C locale and UTC. cacheFolder
    // keeps fontconfig's cache between runs.
    static void FixEnvironment(const QString &fontsConfig, const QString &cacheFolder);

    static bool Updating();

    // The window's buffer as it stands.
    static QImage Picture(QWidget *window);

    // Checks that window shows its reference picture name, waiting up to a
    // few seconds for repaints under way; when updating, writes the picture
    // the window settles on instead. What failed is listed in failures().
    void Check(QWidget *window, const QString &name);

    const QStringList &failures() const { return m_failures; }
    void clearFailures() { m_failures.clear(); }

private:
    QString ReferencePath(const QString &name) const;
    void Fail(const QString &name, const QImage &picture, const QImage &reference,
              const QString &why);

    QString m_references;
    QString m_failuresFolder;
    QStringList m_failures;
};

// Where two pictures of one size differ: image is a faded copy of the
// reference with every pixel that differs in red.
struct PictureDifference
{
    int pixels = 0;
    QRect bounds;
    QImage image;
};
PictureDifference ComparePictures(const QImage &picture, const QImage &reference);
