#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

class QQuickWindow;
class QSGTexture;

// What a rounded or bordered face looks like: all that its pixels depend on.
struct KFaceLook
{
    QSize size;         // in logical pixels, already aligned outwards
    qreal dpr = 1;      // the window's device pixel ratio
    qreal radius = 0;
    qreal penWidth = 0; // 0: no border
    QRgb fill = 0;      // unpremultiplied, as QColor::rgba() gives it
    QRgb pen = 0;

    bool operator==(const KFaceLook &o) const
    {
        return size == o.size && dpr == o.dpr && radius == o.radius && penWidth == o.penWidth && fill == o.fill
               && pen == o.pen;
    }
    // The corners' radius as drawn: never over half the shorter side, whole pixels.
    int cornerRadius() const;
    // No transparent pixel: the renderer may draw it without blending.
    bool isOpaque() const;
    // The look of the corners' disc alone (no size), the key of its image.
    KFaceLook discLook() const;
};

size_t qHash(const KFaceLook &look, size_t seed = 0);

// A corner: where it goes in the face, and which part of the disc it shows
// (in fractions of the disc).
struct CornerPart
{
    QRectF target, source;
};

// A face as the software renderer paints a Rectangle: the straight border
// parts and the fill as unsmoothed fills, the corners as the quarters of
// one smoothed disc (border colour outside, the fill inside), all disjoint.
struct KFaceParts
{
    int radius = 0;
    QList<QRectF> border, fill;
    QList<CornerPart> corners;
};

// The faces' shared images: one texture per window and look, made on first
// use and dropped when the last face showing it lets go. Called on the
// render thread (updatePaintNode and node destruction); several windows may
// render on threads of their own, so the table is locked.
namespace KFaceImages {

KFaceParts parts(const KFaceLook &look);
// The corners' disc of a look, 2 radius square.
QImage paintDisc(const KFaceLook &look);
// The whole face, the pixels the software renderer paints for a Rectangle.
QImage paint(const KFaceLook &look);

// A look without a size stands for its corners' disc (discLook()).
QSGTexture *acquire(QQuickWindow *window, const KFaceLook &look);
void release(QQuickWindow *window, const KFaceLook &look);

} // namespace KFaceImages
