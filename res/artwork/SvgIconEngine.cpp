// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgIconEngine.h"

#include "DrawingImage.h"
#include "Prerendered.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <utility>

namespace res {

namespace {

// A disabled icon: every pixel turned to its grey level and lightened towards
// the button face, at 45 % opacity. Transparent pixels stay transparent.
QImage disabledLook(QImage image)
{
    // Without premultiplication the grey comes from the pixel's true colour, and its alpha can be
    // lowered without touching the colour.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Black becomes 96 and white 96 + 159 = 255, so the sum never leaves the range of a
            // channel. An opaque pixel ends at alpha 114.
            const int grey = 96 + qGray(pixel) * 5 / 8;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * 45 / 100);
        }
    }
    return image;
}

} // namespace

SvgIconEngine::SvgIconEngine(QString path, QString smallPath)
    : m_path(std::move(path))
    , m_smallPath(std::move(smallPath))
{}

void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // Rendering in device pixels keeps the icon sharp: a 16-unit square at ratio 2 asks for 32
    // pixels, which are then drawn into the 16 units.
    QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    painter->drawPixmap(rect, picture);
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State /*state*/)
{
    return render(size, mode);
}

QPixmap SvgIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State /*state*/,
                                    qreal scale)
{
    QPixmap picture = render(size, mode);
    // The size is passed on as it came; scale only marks the picture. Setting it detaches this
    // copy, so the one in the cache keeps a ratio of 1.
    picture.setDevicePixelRatio(scale);
    return picture;
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    // Any size can be drawn; these are the sizes the drawings are made for.
    return {QSize(16, 16), QSize(32, 32), QSize(64, 64)};
}

QString SvgIconEngine::key() const
{
    return QStringLiteral("ankifuda-svg");
}

QIconEngine *SvgIconEngine::clone() const
{
    // The copy takes along an answer isNull has already found. The caller owns it.
    return new SvgIconEngine(*this);
}

bool SvgIconEngine::isNull()
{
    // The lookup of a prerendered image comes first, so the drawing itself is consulted only when
    // there is none.
    if (!m_null)
        m_null = !IsPrerendered(m_path) && !DrawingSize(m_path).isValid();
    return *m_null;
}

QPixmap SvgIconEngine::render(const QSize &size, QIcon::Mode mode) const
{
    if (size.isEmpty()) {
        return {};
    }
    // The longer side decides: 16 by 16 takes the small drawing, 16 by 24 the main one.
    const bool small =
        !m_smallPath.isEmpty() && qMax(size.width(), size.height()) < SmallDrawingLimit;
    const QString &source = small ? m_smallPath : m_path;
    const bool disabled = mode == QIcon::Disabled;
    // The cache is shared by the whole application, so the key holds all that shapes the pixels:
    // the drawing chosen, both sides and whether it is disabled. The other modes look alike and
    // share an entry.
    const QString cacheKey = source + u'@' + QString::number(size.width()) + u'x' +
                             QString::number(size.height()) + (disabled ? u'd' : u'n');
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached)) {
        return cached;
    }

    QImage image = PrerenderedIcon(source, size);
    if (image.isNull()) {
        image = DrawnIcon(source, size);
    }
    // A failure is not cached, so the next request tries again.
    if (image.isNull()) {
        return {};
    }
    QPixmap picture = QPixmap::fromImage(disabled ? disabledLook(image) : image);
    QPixmapCache::insert(cacheKey, picture);
    return picture;
}

} // namespace res
