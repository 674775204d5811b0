#include "kfaceimages.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtMath>

bool KFaceLook::isOpaque() const
{
    const int r = qFloor(qMin(qMin(size.width(), size.height()) * 0.5, radius));
    return r <= 0 && qAlpha(fill) == 255 && (penWidth <= 0 || qAlpha(pen) == 255);
}

size_t qHash(const KFaceLook &look, size_t seed)
{
    return qHashMulti(seed, look.size.width(), look.size.height(), look.dpr, look.radius, look.penWidth, look.fill,
                      look.pen);
}

namespace KFaceImages {

namespace {

// A rectangle given by two corners, filled only where it has an area: the
// software renderer skips the empty ones too, and an empty QRectF given to
// fillRect would still touch a row of pixels.
void fillBetween(QPainter &p, QPointF topLeft, QPointF bottomRight, const QColor &color)
{
    const QRectF r(topLeft, bottomRight);
    if (r.isValid())
        p.fillRect(r, color);
}

} // namespace

QImage paint(const KFaceLook &look)
{
    const QColor fill = QColor::fromRgba(look.fill), pen = QColor::fromRgba(look.pen);
    const qreal dpr = look.dpr;
    const int w = look.size.width(), h = look.size.height();
    QImage image(qRound(w * dpr), qRound(h * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);

    // Never more than half the shorter side, and whole pixels.
    const int r = qFloor(qMin(qMin(w, h) * 0.5, look.radius));
    const qreal pw = look.penWidth;

    if (pw > 0) {
        // Borders are at most half the face thick; where thicker than the
        // corners, the top and bottom run inside the corners as well.
        const qreal bw = qMin(pw, w * 0.5), bh = qMin(pw, h * 0.5);
        if (bw > r) {
            fillBetween(p, {qreal(r), 0}, {qreal(w - r), qreal(r)}, pen);
            fillBetween(p, {bw, qreal(r)}, {w - bw, bh}, pen);
            fillBetween(p, {qreal(r), qreal(h - r)}, {qreal(w - r), qreal(h)}, pen);
            fillBetween(p, {bw, h - bh}, {w - bw, qreal(h - r)}, pen);
        } else {
            fillBetween(p, {qreal(r), 0}, {qreal(w - r), bh}, pen);
            fillBetween(p, {qreal(r), h - bh}, {qreal(w - r), qreal(h)}, pen);
        }
        fillBetween(p, {0, qreal(r)}, {bw, qreal(h - r)}, pen);
        fillBetween(p, {w - bw, qreal(r)}, {qreal(w), qreal(h - r)}, pen);
    }

    if (r > 0) {
        // One smoothed disc, border colour outside and fill inside; each
        // corner takes its quarter, a face no larger than the disc all of it.
        const int disc = qRound(r * 2 * dpr);
        QImage corners(disc, disc, QImage::Format_ARGB32_Premultiplied);
        corners.setDevicePixelRatio(dpr);
        corners.fill(Qt::transparent);
        {
            QPainter c(&corners);
            c.setRenderHint(QPainter::Antialiasing);
            c.setCompositionMode(QPainter::CompositionMode_Source);
            c.setPen(Qt::NoPen);
            const QRectF outer(0, 0, r * 2, r * 2);
            if (pw > 0) {
                c.setBrush(pen);
                c.drawRoundedRect(outer, r, r);
            }
            if (r > pw) {
                c.setBrush(fill);
                c.drawRoundedRect(outer.marginsRemoved(QMarginsF(pw, pw, pw, pw)), r, r);
            }
        }
        if (r * 2 >= w && r * 2 >= h) {
            p.drawImage(QRectF(0, 0, w, h), corners, corners.rect());
        } else {
            const int q = qRound(r * dpr);
            p.drawImage(QRectF(0, 0, r, r), corners, QRectF(0, 0, q, q));
            p.drawImage(QRectF(w - r, 0, r, r), corners, QRectF(q, 0, q, q));
            p.drawImage(QRectF(0, h - r, r, r), corners, QRectF(0, q, q, q));
            p.drawImage(QRectF(w - r, h - r, r, r), corners, QRectF(q, q, q, q));
        }
    }

    if (fill.alpha() > 0) {
        QRectF inner = QRectF(0, 0, w, h).marginsRemoved(QMarginsF(pw, pw, pw, pw));
        inner.setWidth(qMax<qreal>(0, inner.width()));
        inner.setHeight(qMax<qreal>(0, inner.height()));
        const qreal ir = qMax<qreal>(0, r - pw);
        if (ir > 0) {
            // A cross of three fills; the corners' discs round it off.
            fillBetween(p, {inner.left() + ir, inner.top()}, {inner.right() - ir, inner.bottom()}, fill);
            fillBetween(p, {inner.left(), inner.top() + ir}, {inner.left() + ir, inner.bottom() - ir}, fill);
            fillBetween(p, {inner.right() - ir, inner.top() + ir}, {inner.right(), inner.bottom() - ir}, fill);
        } else {
            p.fillRect(inner, fill);
        }
    }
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
        if (!look.isOpaque())
            options |= QQuickWindow::TextureHasAlphaChannel;
        s.texture = window->createTextureFromImage(paint(look), options);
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
