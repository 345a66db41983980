// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Prerendered.h"

#include <QResource>

#include <algorithm>

// The images live in a resource file of their own, made by the build, which
// a static library registers itself.
static void initPrerenderedArtwork()
{
    Q_INIT_RESOURCE(prerendered_artwork);
}

namespace res {

namespace {

void registerImages()
{
    static const bool registered = [] {
        initPrerenderedArtwork();
        return true;
    }();
    Q_UNUSED(registered);
}

bool exists(const QString &path)
{
    registerImages();
    return QResource(path).isValid();
}

QImage loadStored(const QString &path)
{
    registerImages();
    // Uncompressed, the resource's bytes are read where they lie.
    return ImageFromStored(QResource(path).uncompressedData());
}

} // namespace

QImage PrerenderedIcon(const QString &drawing, const QSize &size)
{
    const int side = size.width();
    if (size.height() != side || std::find(PrerenderedIconSides.begin(), PrerenderedIconSides.end(),
                                           side) == PrerenderedIconSides.end())
        return {};
    return loadStored(PrerenderedIconPath(drawing, side));
}

QImage PrerenderedBitmap(const QString &drawing, qreal ratio)
{
    const auto whole = std::find_if(PrerenderedBitmapRatios.begin(), PrerenderedBitmapRatios.end(),
                                    [ratio](int r) { return qreal(r) == ratio; });
    if (whole == PrerenderedBitmapRatios.end())
        return {};
    return loadStored(PrerenderedBitmapPath(drawing, *whole));
}

bool IsPrerendered(const QString &drawing)
{
    return exists(PrerenderedIconPath(drawing, PrerenderedIconSides[0])) ||
           exists(PrerenderedBitmapPath(drawing, PrerenderedBitmapRatios[0]));
}

} // namespace res
