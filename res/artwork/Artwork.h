// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace res {

class Language;

// Icons of the program, by resource number. Each enumerator names what the
// picture is for; the comment says what it shows. Every icon is drawn to be
// clear at 16 px and at 32 px and beyond.
enum class IconId : int
{
    Application = 128,      // a page with a red star: window icon, go-to-item button
    ShowOriginal = 131,     // speech balloon with a question mark
    NextItem = 132,         // arrow pointing right
    PreviousItem = 133,     // arrow pointing left
    Quit = 134,             // white cross on a red disc
    HelpContents = 141,     // red heart
    AddToCheckFile = 142,   // blue tick
    ChangeDeck = 144,       // folder with a sheet
    FirstItem = 145,        // space shuttle on its launch stand
    EditDeck = 150,         // notebook with a pen
    Redisplay = 151,        // light bulb
    Options = 156,          // desktop computer
    OptionsDialog = 158,    // the options dialog's own icon
    ManualDisplay = 163,    // stopwatch: press to start automatic display
    OriginalShown = 170,    // sun: automatic display also shows the original
    DeleteFile = 172,       // waste-paper bin
    EditFile = 188,         // open book with a pencil
    DeleteWarning = 189,    // the delete dialog's warning sign
    AutomaticDisplay = 190, // stop sign: press to stop automatic display
    OriginalHidden = 192,   // snowflake: automatic display keeps the original hidden
};

// Bitmaps of the program, by resource number. They are drawn at one exact
// size in pixels and are painted unscaled.
enum class BitmapId : int
{
    CardHeader = 143,         // 212 x 86, top-left corner of the card
    VersionPicture = 159,     // 108 x 107, the version dialog's picture
    ManualIndicator = 187,    // 56 x 44, blue lettering: display is manual
    AutomaticIndicator = 193, // 56 x 44, red lettering: automatic display runs
};

// The icon, sharp at every size it is asked for. An icon that cannot be
// loaded comes back null (QIcon::isNull()).
QIcon ArtworkIcon(IconId id);

// The bitmap at its exact size in device-independent pixels, rendered with
// devicePixelRatio device pixels per pixel. Null if it cannot be loaded.
QPixmap ArtworkBitmap(BitmapId id, qreal devicePixelRatio = 1.0);

// The size a bitmap is drawn at, in device-independent pixels.
QSize ArtworkBitmapSize(BitmapId id);

// The resource paths of the SVG drawings (":/artwork/icons/128.svg"). A
// bitmap with lettering has a drawing for each language of the program
// (":/artwork/bitmaps/143.en.svg"); the one of the program's language is
// taken, else the English one, else the Japanese one.
QString ArtworkIconPath(IconId id);
QString ArtworkBitmapPath(BitmapId id);
QString ArtworkBitmapPath(BitmapId id, const Language &language);

// Every id, in ascending order of number.
std::vector<IconId> AllIconIds();
std::vector<BitmapId> AllBitmapIds();

} // namespace res
