// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every icon and bitmap of the program into one picture, each with its
// number under it, so the whole set can be reviewed at a glance:
//
//     contact_sheet OUTPUT.png
//
// Icons appear at 16, 32 and 64 px and, greyed, as on a disabled button at
// 16 and 32 px; bitmaps at their own size and at twice it.

#include "artwork/Artwork.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <vector>

namespace {

const QColor Background(0xec, 0xe9, 0xe4);
const QColor Ink(0x30, 0x30, 0x30);
constexpr int Margin = 16;
constexpr int LabelHeight = 18;
constexpr int Gap = 10;
constexpr int IconColumns = 4;
constexpr int IconCellWidth = 16 + 32 + 64 + 16 + 32 + 6 * Gap;
constexpr int IconCellHeight = 64 + LabelHeight + Gap;

void drawLabel(QPainter &painter, const QRect &cell, int number)
{
    painter.setPen(Ink);
    painter.drawText(
        QRect(cell.left(), cell.bottom() - LabelHeight - Gap + 1, cell.width(), LabelHeight),
        Qt::AlignCenter, QString::number(number));
}

// One icon: its three sizes, then the disabled look, bottoms aligned.
void drawIconCell(QPainter &painter, const QRect &cell, res::IconId id)
{
    const QIcon icon = res::ArtworkIcon(id);
    const int baseline = cell.top() + 64;
    int x = cell.left() + Gap;
    const auto put = [&](int size, QIcon::Mode mode) {
        painter.drawPixmap(x, baseline - size, icon.pixmap(QSize(size, size), 1.0, mode));
        x += size + Gap;
    };
    put(16, QIcon::Normal);
    put(32, QIcon::Normal);
    put(64, QIcon::Normal);
    put(16, QIcon::Disabled);
    put(32, QIcon::Disabled);
    drawLabel(painter, cell, static_cast<int>(id));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: contact_sheet OUTPUT.png\n";
        return 2;
    }

    const std::vector<res::IconId> icons = res::AllIconIds();
    const std::vector<res::BitmapId> bitmaps = res::AllBitmapIds();

    const int iconRows = (static_cast<int>(icons.size()) + IconColumns - 1) / IconColumns;
    int bitmapRowWidth = 0;
    int bitmapRowHeight = 0;
    for (const res::BitmapId id : bitmaps) {
        const QSize size = res::ArtworkBitmapSize(id);
        bitmapRowWidth += size.width() * 3 + 3 * Gap;
        bitmapRowHeight = qMax(bitmapRowHeight, size.height() * 2 + LabelHeight + Gap);
    }
    const int width = qMax(IconColumns * IconCellWidth, bitmapRowWidth) + 2 * Margin;
    const int height = 2 * Margin + iconRows * IconCellHeight + Gap + bitmapRowHeight;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Background);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);

    for (std::size_t index = 0; index < icons.size(); ++index) {
        const int column = static_cast<int>(index) % IconColumns;
        const int row = static_cast<int>(index) / IconColumns;
        const QRect cell(Margin + column * IconCellWidth, Margin + row * IconCellHeight,
                         IconCellWidth, IconCellHeight);
        drawIconCell(painter, cell, icons[index]);
    }

    int x = Margin;
    const int top = Margin + iconRows * IconCellHeight + Gap;
    for (const res::BitmapId id : bitmaps) {
        const QSize size = res::ArtworkBitmapSize(id);
        const int baseline = top + size.height() * 2;
        painter.drawPixmap(x, baseline - size.height(), res::ArtworkBitmap(id, 1.0));
        // The sharp 2x rendering, shown one device pixel per sheet pixel.
        QPixmap twice = res::ArtworkBitmap(id, 2.0);
        twice.setDevicePixelRatio(1.0);
        painter.drawPixmap(x + size.width() + Gap, baseline - size.height() * 2, twice);
        const QRect cell(x, top, size.width() * 3 + Gap, size.height() * 2 + LabelHeight + Gap);
        drawLabel(painter, cell, static_cast<int>(id));
        x += size.width() * 3 + 3 * Gap;
    }
    painter.end();

    if (!sheet.save(arguments.at(1))) {
        QTextStream(stderr) << "contact_sheet: cannot write " << arguments.at(1) << '\n';
        return 1;
    }
    return 0;
}
