#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QImage>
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
    // No transparent pixel: the renderer may draw it without blending.
    bool isOpaque() const;
};

size_t qHash(const KFaceLook &look, size_t seed = 0);

// The faces' shared images: one texture per window and look, made on first
// use and dropped when the last face showing it lets go. Called on the
// render thread (updatePaintNode and node destruction); several windows may
// render on threads of their own, so the table is locked.
namespace KFaceImages {

// The pixels the software renderer paints for a Rectangle of this look: the
// straight border parts and the fill as unsmoothed fills, the corners as the
// quarters of one smoothed disc of the border colour with the fill's disc
// inside.
QImage paint(const KFaceLook &look);

QSGTexture *acquire(QQuickWindow *window, const KFaceLook &look);
void release(QQuickWindow *window, const KFaceLook &look);

} // namespace KFaceImages
