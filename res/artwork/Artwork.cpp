// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include "DrawingImage.h"
#include "Prerendered.h"
#include "strings/Language.h"
#include "SvgIconEngine.h"

#include <QFile>
#include <QImage>
#include <QPixmapCache>

#include <limits>

namespace res {

namespace {

// One case per enumerator and no default: the compiler names any id left out
// (-Wswitch), so the lists below always hold every id.
bool isIcon(IconId id)
{
    switch (id) {
    case IconId::Application:
    case IconId::ShowOriginal:
    case IconId::NextItem:
    case IconId::PreviousItem:
    case IconId::Quit:
    case IconId::HelpContents:
    case IconId::AddToCheckFile:
    case IconId::ChangeDeck:
    case IconId::FirstItem:
    case IconId::EditDeck:
    case IconId::Redisplay:
    case IconId::Options:
    case IconId::OptionsDialog:
    case IconId::ManualDisplay:
    case IconId::OriginalShown:
    case IconId::DeleteFile:
    case IconId::EditFile:
    case IconId::DeleteWarning:
    case IconId::AutomaticDisplay:
    case IconId::OriginalHidden:
        return true;
    }
    // Reached for numbers that name no enumerator. allIds casts such numbers to the enum on
    // purpose, which is well defined because its underlying type is fixed as int.
    return false;
}

bool isBitmap(BitmapId id)
{
    switch (id) {
    case BitmapId::CardHeader:
    case BitmapId::VersionPicture:
    case BitmapId::ManualIndicator:
    case BitmapId::AutomaticIndicator:
        return true;
    }
    return false;
}

// Resource numbers are 16-bit, so every id lies in this range.
constexpr int HighestResourceNumber = std::numeric_limits<quint16>::max();

// Tries every possible resource number against known and keeps those it accepts, so the ids come
// out in ascending order whatever the order of the cases. The list is built anew on each call.
template<typename Id, typename Known>
std::vector<Id> allIds(Known known)
{
    std::vector<Id> ids;
    // The counter is an int because a 16-bit one would wrap from 65535 to 0 and the loop would
    // never end.
    for (int number = 0; number <= HighestResourceNumber; ++number) {
        if (known(static_cast<Id>(number))) {
            ids.push_back(static_cast<Id>(number));
        }
    }
    return ids;
}

// The drawing for small sizes, where a subject has one: 190-16.svg beside 190.svg.
QString smallIconPath(IconId id)
{
    const QString path = QStringLiteral(":/artwork/icons/%1-16.svg").arg(static_cast<int>(id));
    return QFile::exists(path) ? path : QString();
}

} // namespace

QString ArtworkIconPath(IconId id)
{
    return QStringLiteral(":/artwork/icons/%1.svg").arg(static_cast<int>(id));
}

QString ArtworkBitmapPath(BitmapId id)
{
    return ArtworkBitmapPath(id, CurrentLanguage());
}

QString ArtworkBitmapPath(BitmapId id, const Language &language)
{
    const QString japanese = QStringLiteral(":/artwork/bitmaps/%1.svg").arg(static_cast<int>(id));
    // The Japanese drawing carries no language in its name, and its path is returned without a
    // check that it exists; callers check that themselves.
    if (language == Language::Japanese)
        return japanese;
    // Tries the requested language first, then English: for bitmap 143 in English,
    // ":/artwork/bitmaps/143.en.svg".
    for (const Language &lettered : {language, Language::English}) {
        const QString path = QStringLiteral(":/artwork/bitmaps/%1.%2.svg")
                                 .arg(static_cast<int>(id))
                                 .arg(lettered.name());
        if (QFile::exists(path))
            return path;
    }
    return japanese;
}

QIcon ArtworkIcon(IconId id)
{
    const QString path = ArtworkIconPath(id);
    if (!QFile::exists(path)) {
        return {};
    }
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(path, smallIconPath(id)));
}

QSize ArtworkBitmapSize(BitmapId id)
{
    const QString path = ArtworkBitmapPath(id);
    if (!QFile::exists(path)) {
        return {};
    }
    return DrawingSize(path);
}

QPixmap ArtworkBitmap(BitmapId id, qreal devicePixelRatio)
{
    const QString path = ArtworkBitmapPath(id);
    // Written as a negation so that NaN is turned away along with zero and negative ratios.
    if (!(devicePixelRatio > 0.0)) {
        return {};
    }
    // Windows paint their bitmaps on every paint: the drawing is rendered
    // once per ratio and kept.
    const QString cacheKey = path + u'@' + QString::number(devicePixelRatio);
    // The key holds the path, which differs by language, so a language change cannot bring back a
    // picture with the old lettering.
    QPixmap cached;
    if (QPixmapCache::find(cacheKey, &cached)) {
        return cached;
    }
    // A ratio such as 1.25 equals none of the whole ratios rendered by the build, so this gives
    // null and the drawing is rendered now.
    QImage image = PrerenderedBitmap(path, devicePixelRatio);
    if (image.isNull() && QFile::exists(path)) {
        image = DrawnBitmap(path, devicePixelRatio);
    }
    // A failure is not cached, so the next call tries again.
    if (image.isNull()) {
        return {};
    }
    QPixmap picture = QPixmap::fromImage(image);
    // Set before caching, so cached copies carry it too: at ratio 2 a 212 x 86 drawing has 424 x
    // 172 pixels but still lays out as 212 x 86.
    picture.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(cacheKey, picture);
    return picture;
}

std::vector<IconId> AllIconIds()
{
    return allIds<IconId>(isIcon);
}

// Gives 143, 159, 187 and 193.
std::vector<BitmapId> AllBitmapIds()
{
    return allIds<BitmapId>(isBitmap);
}

} // namespace res
