// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the drawings at the sizes a start asks for, when the program is
// built, and lists the images in a resource file for rcc.
//
//   prerender_artwork <drawings folder> <output folder> <drawing>...
//
// Each drawing is named relative to the drawings folder: icons/NNN.svg is
// rendered at every icon side, bitmaps/NNN.svg at every bitmap ratio. The
// images and prerendered_artwork.qrc go to the output folder, under the
// same relative names. A drawing that does not load fails the build.

#include "PrerenderedNames.h"
#include "SvgImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &outputFolder, const QString &name,
          QStringList &written)
{
    const QString path = QDir(outputFolder).filePath(name);
    QFile file(path);
    const QByteArray stored = res::StoredImage(image);
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(stored) != stored.size() || !file.flush()) {
        std::fprintf(stderr, "prerender_artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    written.append(name);
    return true;
}

bool writeResourceFile(const QString &outputFolder, const QStringList &names)
{
    QFile file(QDir(outputFolder).filePath(QStringLiteral("prerendered_artwork.qrc")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<RCC>\n  <qresource prefix=\"/artwork\">\n";
    for (const QString &name : names)
        out << "    <file>" << name << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    out.flush();
    return file.error() == QFile::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: prerender_artwork <drawings folder> <output folder> "
                             "<drawing>...\n");
        return 2;
    }
    const QDir drawings(QString::fromLocal8Bit(argv[1]));
    const QString outputFolder = QString::fromLocal8Bit(argv[2]);
    QStringList written;
    for (int i = 3; i < argc; ++i) {
        const QString drawing = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(drawings.filePath(drawing));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "prerender_artwork: %s does not load\n", qPrintable(drawing));
            return 1;
        }
        if (drawing.startsWith(QLatin1String("icons/"))) {
            for (const int side : res::PrerenderedIconSides) {
                if (!save(res::RenderIconImage(renderer, QSize(side, side)), outputFolder,
                          res::PrerenderedIconPath(drawing, side), written))
                    return 1;
            }
        } else if (drawing.startsWith(QLatin1String("bitmaps/"))) {
            for (const int ratio : res::PrerenderedBitmapRatios) {
                if (!save(res::RenderBitmapImage(renderer, ratio), outputFolder,
                          res::PrerenderedBitmapPath(drawing, ratio), written))
                    return 1;
            }
        } else {
            std::fprintf(stderr, "prerender_artwork: %s is neither an icon nor a bitmap\n",
                         qPrintable(drawing));
            return 1;
        }
    }
    if (!writeResourceFile(outputFolder, written)) {
        std::fprintf(stderr, "prerender_artwork: cannot write the resource file\n");
        return 1;
    }
    return 0;
}
