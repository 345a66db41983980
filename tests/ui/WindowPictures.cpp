// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPictures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <ctime>

namespace {

// How long a window may take to show the picture it is checked against.
constexpr int PictureWaitMs = 5000;
constexpr int PollMs = 20;

// Brings an image to 32-bit ARGB. QImage compares images of different formats as unequal, and
// ComparePictures reads the rows as QRgb, so both sides must pass through here first. A null image
// stays null.
QImage Comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

WindowPictures::WindowPictures(QString referenceFolder, QString failureFolder)
    : m_references(std::move(referenceFolder))
    , m_failuresFolder(std::move(failureFolder))
{}

// Must run before the QApplication is constructed, as main does, because Qt reads the platform and
// scale variables while it starts up. Variables inherited from the desktop are removed first, so
// that only the values set here take effect.
void WindowPictures::FixEnvironment(const QString &fontsConfig, const QString &cacheFolder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char *name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
          "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",
          "LANGUAGE", "LC_MESSAGES"})
        qunsetenv(name);
    // Comes after the loop that clears QT_SCALE_FACTOR, which would otherwise undo it. A scale of
    // "1" is treated like none.
    if (const QByteArray scale = qgetenv("SCREENSHOT_SCALE"); !scale.isEmpty() && scale != "1")
        qputenv("QT_SCALE_FACTOR", scale);
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontsConfig));
    QDir().mkpath(cacheFolder);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheFolder));
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "UTC");
    // Makes the C library take up the TZ value just set.
    tzset();
}

bool WindowPictures::Updating()
{
    return qEnvironmentVariable("UPDATE_SCREENSHOTS") == QLatin1String("1");
}

// Returns a null image while the window has no native handle or no screen.
QImage WindowPictures::Picture(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (handle == nullptr || handle->screen() == nullptr)
        return {};
    // The offscreen screen hands back only a window's size in pixels of its
    // buffer in device pixels: at another scale the window is drawn afresh.
    if (window->devicePixelRatioF() != 1.0)
        return Comparable(window->grab().toImage());
    return Comparable(handle->screen()->grabWindow(handle->winId()).toImage());
}

QString WindowPictures::ReferencePath(const QString &name) const
{
    return m_references + u'/' + name + QLatin1String(".png");
}

// Records a failure instead of ending the test, so one test can check several pictures and report
// them together in its cleanup. At another scale the name gets a suffix: "card-hidden" with a
// scale of "2" is looked up as "card-hidden@2x".
void WindowPictures::Check(QWidget *window, const QString &pictureName)
{
    const QByteArray scale = qgetenv("SCREENSHOT_SCALE");
    const QString name = scale.isEmpty() || scale == "1"
                             ? pictureName
                             : pictureName + u'@' + QString::fromLatin1(scale) + u'x';
    if (!QTest::qWaitForWindowExposed(window)) {
        m_failures.append(name + QLatin1String(": the window was never shown"));
        return;
    }
    QDeadlineTimer deadline(PictureWaitMs);
    if (Updating()) {
        // The picture the window keeps for three looks in a row.
        QImage picture = Picture(window);
        // Counts looks equal to the one before; a change sets the count back to 0, so a window
        // still painting is not caught halfway. The deadline bounds the wait, and the last look is
        // the one saved.
        for (int same = 0; same < 3 && !deadline.hasExpired();) {
            QTest::qWait(PollMs);
            const QImage next = Picture(window);
            same = next == picture ? same + 1 : 0;
            picture = next;
        }
        if (!QDir().mkpath(m_references) || !picture.save(ReferencePath(name)))
            m_failures.append(name + QLatin1String(": cannot write ") + ReferencePath(name));
        else
            qInfo("wrote %s", qPrintable(ReferencePath(name)));
        return;
    }

    // A missing file gives a null image, which matches nothing: the loop below then runs its full
    // time and leaves its last look to be reported.
    const QImage reference = Comparable(QImage(ReferencePath(name)));
    QImage picture;
    do {
        QCoreApplication::processEvents();
        picture = Picture(window);
        if (!reference.isNull() && picture == reference) {
            // A picture that failed before and matches now leaves nothing behind.
            QFile::remove(m_failuresFolder + u'/' + name + QLatin1String(".png"));
            QFile::remove(m_failuresFolder + u'/' + name + QLatin1String(".diff.png"));
            return;
        }
        QTest::qWait(PollMs);
    } while (!deadline.hasExpired());

    // The order matters: a null reference also has another size, and only images of equal size may
    // reach ComparePictures.
    if (reference.isNull())
        Fail(name, picture, reference,
             QLatin1String("no reference picture ") + ReferencePath(name) +
                 QLatin1String(" (UPDATE_SCREENSHOTS=1 draws it)"));
    else if (picture.size() != reference.size())
        Fail(name, picture, reference,
             QStringLiteral("%1 x %2 pixels, the reference %3 x %4")
                 .arg(picture.width())
                 .arg(picture.height())
                 .arg(reference.width())
                 .arg(reference.height()));
    else {
        const PictureDifference difference = ComparePictures(picture, reference);
        const QRect bounds = difference.bounds;
        Fail(name, picture, reference,
             QStringLiteral("%1 pixels differ from the reference, within %2 x %3 at (%4, %5)")
                 .arg(difference.pixels)
                 .arg(bounds.width())
                 .arg(bounds.height())
                 .arg(bounds.x())
                 .arg(bounds.y()));
    }
}

// The message grows with each file that could be written, so the failure is recorded even when the
// folder or a picture cannot be saved.
void WindowPictures::Fail(const QString &name, const QImage &picture, const QImage &reference,
                          const QString &why)
{
    QString message = name + QLatin1String(": ") + why;
    const QString actualPath = m_failuresFolder + u'/' + name + QLatin1String(".png");
    if (QDir().mkpath(m_failuresFolder) && picture.save(actualPath)) {
        message += QLatin1String("; drawn now: ") + actualPath;
        if (!reference.isNull() && picture.size() == reference.size()) {
            const QString diffPath = m_failuresFolder + u'/' + name + QLatin1String(".diff.png");
            if (ComparePictures(picture, reference).image.save(diffPath))
                message += QLatin1String(", differences in red: ") + diffPath;
        }
    }
    m_failures.append(message);
}

// Both images must have the same size, since the reference's width and height also bound the reads
// from the picture.
PictureDifference ComparePictures(const QImage &picture, const QImage &reference)
{
    const QImage a = Comparable(picture);
    const QImage b = Comparable(reference);
    PictureDifference difference;
    // The new image starts with undefined pixels; both branches below write theirs, so none is
    // left unset.
    difference.image = QImage(b.size(), QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(difference.image.scanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            if (pa[x] != pb[x]) {
                out[x] = qRgb(255, 0, 0);
                ++difference.pixels;
                // Grows the rectangle to take in this pixel: differences at (3, 5) and (10, 7)
                // alone give 8 x 3 at (3, 5).
                difference.bounds |= QRect(x, y, 1, 1);
            } else {
                // A quarter of the reference on white.
                const auto fade = [](int c) { return 255 - (255 - c) / 4; };
                // Black fades to 255 - 63 = 192 and white stays 255, so the reference remains
                // recognisable behind the red.
                out[x] = qRgb(fade(qRed(pb[x])), fade(qGreen(pb[x])), fade(qBlue(pb[x])));
            }
        }
    }
    return difference;
}
