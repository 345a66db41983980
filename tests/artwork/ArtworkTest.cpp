// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/Artwork.h"
#include "artwork/DrawingImage.h"
#include "artwork/Prerendered.h"
#include "artwork/SvgImage.h"
#include "strings/Language.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(res::IconId)
Q_DECLARE_METATYPE(res::BitmapId)

namespace {

template<typename Predicate>
int countPixels(const QImage &image, Predicate predicate)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (predicate(pixels.pixel(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// A picture that failed to draw comes out as one flat colour, usually fully
// transparent.
bool isBlank(const QImage &image)
{
    const QRgb first = image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    return countPixels(image, [first](QRgb p) { return p != first; }) == 0;
}

// Three by two pixels, every one different, some of them see-through.
QImage smallImage()
{
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qPremultiply(qRgba(200 - 30 * x, 20 + 50 * y, 90, 85 * (x + y))));
    }
    return image;
}

} // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The numbers are those the windows load their pictures by.
    void everyNumberHasItsId()
    {
        std::vector<int> icons;
        for (const res::IconId id : res::AllIconIds()) {
            icons.push_back(static_cast<int>(id));
        }
        const std::vector<int> expectedIcons{128, 131, 132, 133, 134, 141, 142, 144, 145, 150,
                                             151, 156, 158, 163, 170, 172, 188, 189, 190, 192};
        QCOMPARE(icons, expectedIcons);

        std::vector<int> bitmaps;
        for (const res::BitmapId id : res::AllBitmapIds()) {
            bitmaps.push_back(static_cast<int>(id));
        }
        QCOMPARE(bitmaps, (std::vector<int>{143, 159, 187, 193}));
    }

    void iconRenders_data()
    {
        QTest::addColumn<res::IconId>("id");
        QTest::addColumn<int>("size");
        for (const res::IconId id : res::AllIconIds()) {
            // 16 px may use the small drawing; 20 and 32 the main one.
            for (const int size : {16, 20, 32, 64}) {
                const QByteArray name = QByteArray::number(static_cast<int>(id)) + " at " +
                                        QByteArray::number(size) + " px";
                QTest::newRow(name.constData()) << id << size;
            }
        }
    }

    void iconRenders()
    {
        QFETCH(res::IconId, id);
        QFETCH(int, size);
        const QIcon icon = res::ArtworkIcon(id);
        QVERIFY2(!icon.isNull(), qPrintable(res::ArtworkIconPath(id)));

        const QImage normal = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(normal.size(), QSize(size, size));
        QVERIFY(!isBlank(normal));
        // Icons sit on buttons of any colour: the corners stay see-through.
        QCOMPARE(qAlpha(normal.pixel(0, 0)), 0);

        // A disabled button shows its icon in greys only.
        const QImage disabled = icon.pixmap(QSize(size, size), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), QSize(size, size));
        QVERIFY(!isBlank(disabled));
        QCOMPARE(countPixels(disabled,
                             [](QRgb p) { return qRed(p) != qGreen(p) || qGreen(p) != qBlue(p); }),
                 0);
    }

    // On a high-density screen the icon is drawn at device pixels, not scaled up.
    void iconIsSharpAtHigherRatios()
    {
        const QIcon icon = res::ArtworkIcon(res::IconId::Application);
        const QPixmap twice = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(twice.size(), QSize(64, 64));
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        QImage device = twice.toImage();
        device.setDevicePixelRatio(1.0);
        QCOMPARE(device, icon.pixmap(QSize(64, 64), 1.0).toImage());
    }

    void bitmapHasItsExactSize_data()
    {
        QTest::addColumn<res::BitmapId>("id");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        const struct
        {
            res::BitmapId id;
            QSize size;
        } bitmaps[] = {
            {res::BitmapId::CardHeader, QSize(212, 86)},
            {res::BitmapId::VersionPicture, QSize(108, 107)},
            {res::BitmapId::ManualIndicator, QSize(56, 44)},
            {res::BitmapId::AutomaticIndicator, QSize(56, 44)},
        };
        for (const auto &bitmap : bitmaps) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                const QByteArray name = QByteArray::number(static_cast<int>(bitmap.id)) + " at " +
                                        QByteArray::number(ratio) + "x";
                QTest::newRow(name.constData()) << bitmap.id << bitmap.size << ratio;
            }
        }
    }

    void bitmapHasItsExactSize()
    {
        QFETCH(res::BitmapId, id);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QCOMPARE(res::ArtworkBitmapSize(id), size);

        const QPixmap bitmap = res::ArtworkBitmap(id, ratio);
        QVERIFY2(!bitmap.isNull(), qPrintable(res::ArtworkBitmapPath(id)));
        // Whole device pixels: within one of them of the exact size.
        QCOMPARE(bitmap.size(), size * ratio);
        QCOMPARE(bitmap.devicePixelRatio(), ratio);
        const QSizeF drawn = bitmap.deviceIndependentSize();
        QVERIFY(qAbs(drawn.width() - size.width()) < 1.0 / ratio);
        QVERIFY(qAbs(drawn.height() - size.height()) < 1.0 / ratio);
        const QImage image = bitmap.toImage();
        QVERIFY(!isBlank(image));
        // A bitmap covers its whole rectangle, like the card under it.
        QCOMPARE(countPixels(image, [](QRgb p) { return qAlpha(p) != 255; }), 0);
    }

    // The bitmaps with lettering have a drawing of their own in every
    // language of the program, of the Japanese one's size; the others have
    // one drawing for all. A language without a drawing gets the English one.
    void letteredBitmapsFollowTheLanguage_data()
    {
        QTest::addColumn<res::BitmapId>("id");
        QTest::addColumn<bool>("lettered");
        for (const res::BitmapId id : res::AllBitmapIds())
            QTest::addRow("%d", int(id))
                << id
                << (id == res::BitmapId::CardHeader || id == res::BitmapId::ManualIndicator ||
                    id == res::BitmapId::AutomaticIndicator);
    }

    void letteredBitmapsFollowTheLanguage()
    {
        QFETCH(res::BitmapId, id);
        QFETCH(bool, lettered);
        const auto drawn = [id](const res::Language &language) {
            QSvgRenderer renderer(res::ArtworkBitmapPath(id, language));
            return res::RenderBitmapImage(renderer, 1.0);
        };
        const QImage japanese = drawn(res::Language::Japanese);
        QVERIFY(!isBlank(japanese));
        QStringList paths;
        for (const res::Language &language : res::AvailableLanguages()) {
            const QString path = res::ArtworkBitmapPath(id, language);
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QCOMPARE(res::DrawingSize(path), res::ArtworkBitmapSize(id));
            QVERIFY(!isBlank(drawn(language)));
            if (language != res::Language::Japanese)
                QCOMPARE(drawn(language) != japanese, lettered);
            paths.append(path);
        }
        paths.removeDuplicates();
        QCOMPARE(paths.size(), lettered ? res::AvailableLanguages().size() : 1);
        QCOMPARE(res::ArtworkBitmapPath(id, res::Language(QStringLiteral("de"))),
                 res::ArtworkBitmapPath(id, res::Language::English));
    }

    // 187 is lettered in blue, 193 in red: a swap would show the wrong mode.
    void indicatorsHaveTheirColours_data()
    {
        QTest::addColumn<res::BitmapId>("id");
        QTest::addColumn<bool>("blue");
        QTest::newRow("manual") << res::BitmapId::ManualIndicator << true;
        QTest::newRow("automatic") << res::BitmapId::AutomaticIndicator << false;
    }

    void indicatorsHaveTheirColours()
    {
        QFETCH(res::BitmapId, id);
        QFETCH(bool, blue);
        const QImage image = res::ArtworkBitmap(id).toImage();
        const int bluePixels = countPixels(image, [](QRgb p) { return qBlue(p) > qRed(p) + 80; });
        const int redPixels = countPixels(image, [](QRgb p) { return qRed(p) > qBlue(p) + 80; });
        // The lettering covers a good part of the picture, in one colour.
        const int lettering = blue ? bluePixels : redPixels;
        const int other = blue ? redPixels : bluePixels;
        QVERIFY2(lettering > image.width() * image.height() / 10,
                 qPrintable(QString::number(lettering)));
        QCOMPARE(other, 0);
    }

    // A start shows images rendered when the program was built. They must be
    // what the drawings render to now, pixel for pixel (a stored image keeps
    // straight alpha, a rendering is premultiplied), the small drawings too.
    void prerenderedImagesMatchTheDrawings_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("side");    // an icon's, or 0 for a bitmap
        QTest::addColumn<qreal>("ratio"); // a bitmap's
        for (const res::IconId id : res::AllIconIds()) {
            const QString small =
                QStringLiteral(":/artwork/icons/%1-16.svg").arg(static_cast<int>(id));
            for (const QString &drawing : {res::ArtworkIconPath(id), small}) {
                if (!QFile::exists(drawing))
                    continue;
                for (const int side : res::PrerenderedIconSides) {
                    QTest::addRow("%s at %d px", qPrintable(drawing), side)
                        << drawing << side << 0.0;
                }
            }
        }
        for (const res::BitmapId id : res::AllBitmapIds()) {
            for (const int ratio : res::PrerenderedBitmapRatios) {
                QTest::addRow("%s at %dx", qPrintable(res::ArtworkBitmapPath(id)), ratio)
                    << res::ArtworkBitmapPath(id) << 0 << qreal(ratio);
            }
        }
    }

    void prerenderedImagesMatchTheDrawings()
    {
        QFETCH(QString, drawing);
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        QSvgRenderer renderer(drawing);
        QVERIFY(renderer.isValid());
        const QSize size(side, side);
        const QImage stored =
            side > 0 ? res::PrerenderedIcon(drawing, size) : res::PrerenderedBitmap(drawing, ratio);
        QVERIFY(!stored.isNull());
        QCOMPARE(stored, side > 0 ? res::RenderIconImage(renderer, size)
                                  : res::RenderBitmapImage(renderer, ratio));
    }

    // Sizes the build did not render are drawn through Qt's SVG image plugin,
    // and look exactly as the build would have rendered them.
    void drawnImagesMatchTheBuildRendering_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("size");  // an icon's, or empty for a bitmap
        QTest::addColumn<qreal>("ratio"); // a bitmap's
        for (const res::IconId id : {res::IconId::Application, res::IconId::AutomaticDisplay}) {
            for (const QSize size : {QSize(20, 20), QSize(48, 48), QSize(40, 24)}) {
                QTest::addRow("%s at %dx%d", qPrintable(res::ArtworkIconPath(id)), size.width(),
                              size.height())
                    << res::ArtworkIconPath(id) << size << 0.0;
            }
        }
        for (const qreal ratio : {1.0, 1.5}) {
            const QString drawing = res::ArtworkBitmapPath(res::BitmapId::CardHeader);
            QTest::addRow("%s at %gx", qPrintable(drawing), ratio) << drawing << QSize() << ratio;
        }
    }

    void drawnImagesMatchTheBuildRendering()
    {
        QFETCH(QString, drawing);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QSvgRenderer renderer(drawing);
        QVERIFY(renderer.isValid());
        const QImage drawn =
            size.isValid() ? res::DrawnIcon(drawing, size) : res::DrawnBitmap(drawing, ratio);
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, size.isValid() ? res::RenderIconImage(renderer, size)
                                       : res::RenderBitmapImage(renderer, ratio));
    }

    // Bytes that are not a whole stored image give no image, not garbage.
    void storedImageMustBeWhole_data()
    {
        const QByteArray whole = res::StoredImage(smallImage());
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::newRow("whole") << whole << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("header only") << whole.left(8) << false;
        QTest::newRow("a pixel short") << whole.chopped(4) << false;
        QTest::newRow("a byte over") << whole + '\0' << false;
        QByteArray noWidth = whole;
        noWidth.replace(0, 4, QByteArray(4, '\0'));
        QTest::newRow("no width") << noWidth << false;
    }

    void storedImageMustBeWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        const QImage image = res::ImageFromStored(bytes);
        QCOMPARE(!image.isNull(), loads);
        if (loads)
            QCOMPARE(image, smallImage());
    }

    // A number with no drawing behind it loads nothing, and nothing breaks:
    // the window then shows a button without a picture.
    void unknownNumberLoadsNothing()
    {
        QVERIFY(res::ArtworkIcon(static_cast<res::IconId>(129)).isNull());
        QVERIFY(res::ArtworkBitmap(static_cast<res::BitmapId>(144)).isNull());
        QCOMPARE(res::ArtworkBitmapSize(static_cast<res::BitmapId>(144)), QSize());
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
