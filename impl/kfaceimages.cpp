#include "kfaceimages.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtMath>

int KFaceLook::cornerRadius() const
{
    // Never more than half the shorter side, and whole pixels.
    return qFloor(qMin(qMin(size.width(), size.height()) * 0.5, radius));
}

bool KFaceLook::isOpaque() const
{
    return cornerRadius() <= 0 && qAlpha(fill) == 255 && (penWidth <= 0 || qAlpha(pen) == 255);
}

KFaceLook KFaceLook::discLook() const
{
    KFaceLook d = *this;
    d.radius = cornerRadius();
    d.size = QSize(); // the disc does not depend on the face's size
    return d;
}

size_t qHash(const KFaceLook &look, size_t seed)
{
    return qHashMulti(seed, look.size.width(), look.size.height(), look.dpr, look.radius, look.penWidth, look.fill,
                      look.pen);
}

namespace KFaceImages {

namespace {

// A rectangle given by two corners, kept only where it has an area: the
// software renderer skips the empty ones too, and an empty QRectF given to
// fillRect would still touch a row of pixels.
void addBetween(QList<QRectF> &list, QPointF topLeft, QPointF bottomRight)
{
    const QRectF r(topLeft, bottomRight);
    if (r.isValid())
        list << r;
}

} // namespace

KFaceParts parts(const KFaceLook &look)
{
    KFaceParts p;
    const int w = look.size.width(), h = look.size.height();
    const int r = p.radius = look.cornerRadius();
    const qreal pw = look.penWidth;

    if (pw > 0) {
        // Borders are at most half the face thick; where thicker than the
        // corners, the top and bottom run inside the corners as well.
        const qreal bw = qMin(pw, w * 0.5), bh = qMin(pw, h * 0.5);
        if (bw > r) {
            addBetween(p.border, {qreal(r), 0}, {qreal(w - r), qreal(r)});
            addBetween(p.border, {bw, qreal(r)}, {w - bw, bh});
            addBetween(p.border, {qreal(r), qreal(h - r)}, {qreal(w - r), qreal(h)});
            addBetween(p.border, {bw, h - bh}, {w - bw, qreal(h - r)});
        } else {
            addBetween(p.border, {qreal(r), 0}, {qreal(w - r), bh});
            addBetween(p.border, {qreal(r), h - bh}, {qreal(w - r), qreal(h)});
        }
        addBetween(p.border, {0, qreal(r)}, {bw, qreal(h - r)});
        addBetween(p.border, {w - bw, qreal(r)}, {qreal(w), qreal(h - r)});
    }

    if (r > 0) {
        if (r * 2 >= w && r * 2 >= h) {
            p.corners << CornerPart{QRectF(0, 0, w, h), QRectF(0, 0, 1, 1)};
        } else {
            p.corners << CornerPart{QRectF(0, 0, r, r), QRectF(0, 0, 0.5, 0.5)}
                      << CornerPart{QRectF(w - r, 0, r, r), QRectF(0.5, 0, 0.5, 0.5)}
                      << CornerPart{QRectF(0, h - r, r, r), QRectF(0, 0.5, 0.5, 0.5)}
                      << CornerPart{QRectF(w - r, h - r, r, r), QRectF(0.5, 0.5, 0.5, 0.5)};
        }
    }

    if (qAlpha(look.fill) > 0) {
        QRectF inner = QRectF(0, 0, w, h).marginsRemoved(QMarginsF(pw, pw, pw, pw));
        inner.setWidth(qMax<qreal>(0, inner.width()));
        inner.setHeight(qMax<qreal>(0, inner.height()));
        const qreal ir = qMax<qreal>(0, r - pw);
        if (ir > 0) {
            // A cross of three fills; the corners' discs round it off.
            addBetween(p.fill, {inner.left() + ir, inner.top()}, {inner.right() - ir, inner.bottom()});
            addBetween(p.fill, {inner.left(), inner.top() + ir}, {inner.left() + ir, inner.bottom() - ir});
            addBetween(p.fill, {inner.right() - ir, inner.top() + ir}, {inner.right(), inner.bottom() - ir});
        } else {
            p.fill << inner;
        }
    }
    return p;
}

// A disc look: its radius is the corners' own already.
QImage paintDisc(const KFaceLook &look)
{
    const int r = qFloor(look.radius);
    const qreal pw = look.penWidth;
    const int side = qRound(r * 2 * look.dpr);
    QImage disc(side, side, QImage::Format_ARGB32_Premultiplied);
    disc.setDevicePixelRatio(look.dpr);
    disc.fill(Qt::transparent);
    if (r <= 0)
        return disc;
    QPainter c(&disc);
    c.setRenderHint(QPainter::Antialiasing);
    c.setCompositionMode(QPainter::CompositionMode_Source);
    c.setPen(Qt::NoPen);
    const QRectF outer(0, 0, r * 2, r * 2);
    if (pw > 0) {
        c.setBrush(QColor::fromRgba(look.pen));
        c.drawRoundedRect(outer, r, r);
    }
    if (r > pw) {
        c.setBrush(QColor::fromRgba(look.fill));
        c.drawRoundedRect(outer.marginsRemoved(QMarginsF(pw, pw, pw, pw)), r, r);
    }
    return disc;
}

QImage paint(const KFaceLook &look)
{
    const qreal dpr = look.dpr;
    QImage image(qRound(look.size.width() * dpr), qRound(look.size.height() * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    const KFaceParts p = parts(look);
    QPainter painter(&image);
    for (const QRectF &r : p.border)
        painter.fillRect(r, QColor::fromRgba(look.pen));
    if (!p.corners.isEmpty()) {
        const QImage disc = paintDisc(look.discLook());
        const QSizeF s = disc.size();
        for (const CornerPart &c : p.corners) {
            painter.drawImage(c.target, disc, QRectF(c.source.x() * s.width(), c.source.y() * s.height(),
                                                     c.source.width() * s.width(), c.source.height() * s.height()));
        }
    }
    for (const QRectF &r : p.fill)
        painter.fillRect(r, QColor::fromRgba(look.fill));
    return image;
}

namespace {

struct Shared
{
    QSGTexture *texture = nullptr;
    int users = 0;
};

QMutex g_mutex;
QHash<QQuickWindow *, QHash<KFaceLook, Shared>> g_images;

} // namespace

QSGTexture *acquire(QQuickWindow *window, const KFaceLook &look)
{
    QMutexLocker lock(&g_mutex);
    Shared &s = g_images[window][look];
    if (!s.texture) {
        // The atlas lets faces of different looks share one texture, so
        // under the RHI they still draw in one batch.
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
        if (look.size.isEmpty() || !look.isOpaque())
            options |= QQuickWindow::TextureHasAlphaChannel;
        s.texture = window->createTextureFromImage(look.size.isEmpty() ? paintDisc(look) : paint(look), options);
        if (!s.texture) {
            g_images[window].remove(look);
            return nullptr;
        }
    }
    ++s.users;
    return s.texture;
}

void release(QQuickWindow *window, const KFaceLook &look)
{
    QMutexLocker lock(&g_mutex);
    auto w = g_images.find(window);
    if (w == g_images.end())
        return;
    auto it = w->find(look);
    if (it == w->end() || --it->users > 0)
        return;
    delete it->texture;
    w->erase(it);
    if (w->isEmpty())
        g_images.erase(w);
}

} // namespace KFaceImages
