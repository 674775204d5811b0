#include "kface.h"

#include "kfaceimages.h"

#include <QtQuick/private/qquickrectangle_p_p.h>

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace {

// Holds the image node of one face and its share of the texture, which it
// gives back when the scene graph destroys it (on the render thread, after
// the last frame that drew it).
class FaceNode : public QSGNode
{
public:
    FaceNode(QQuickWindow *window) : m_window(window)
    {
        m_image = window->createImageNode();
        m_image->setFiltering(QSGTexture::Nearest);
        m_image->setOwnsTexture(false);
        appendChildNode(m_image);
    }
    ~FaceNode() override { drop(); }

    // False where no texture could be made; the node then draws nothing.
    bool show(const KFaceLook &look, const QRectF &rect)
    {
        if (!m_texture || !(look == m_look)) {
            QSGTexture *texture = KFaceImages::acquire(m_window, look);
            drop();
            m_texture = texture;
            m_look = look;
            if (!texture)
                return false;
            m_image->setTexture(texture);
            m_image->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
        }
        m_image->setRect(rect);
        return true;
    }

private:
    void drop()
    {
        if (m_texture)
            KFaceImages::release(m_window, m_look);
        m_texture = nullptr;
    }

    QQuickWindow *m_window;
    QSGImageNode *m_image;
    QSGTexture *m_texture = nullptr;
    KFaceLook m_look;
};

bool sameCorners(const QQuickRectangle *r)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    // An unset corner reads as the common radius, or as a negative value.
    for (qreal c : {r->topLeftRadius(), r->topRightRadius(), r->bottomLeftRadius(), r->bottomRightRadius()}) {
        if (c >= 0 && c != r->radius())
            return false;
    }
#else
    Q_UNUSED(r);
#endif
    return true;
}

} // namespace

KFace::KFace(QQuickItem *parent) : QQuickRectangle(parent) { }

void KFace::setBorderWidth(qreal width)
{
    if (m_borderWidth == width)
        return;
    m_borderWidth = width;
    update();
    emit borderWidthChanged();
}

void KFace::setBorderColor(const QColor &color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    update();
    emit borderColorChanged();
}

QSGNode *KFace::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    // Read from Rectangle's own data: its border() would make a border
    // object for a face that has none.
    const QQuickPen *pen = static_cast<QQuickRectanglePrivate *>(QQuickItemPrivate::get(this))->pen;
    qreal penWidth = 0;
    QColor penColor;
    if (pen && pen->isValid()) {
        penWidth = pen->width();
        penColor = pen->color();
        // As Rectangle does: a pixel-aligned border is a whole number of device pixels.
        if (pen->pixelAligned() && window())
            penWidth = qRound(penWidth * window()->effectiveDevicePixelRatio()) / window()->effectiveDevicePixelRatio();
    } else if (m_borderColor.alpha() > 0 && qRound(m_borderWidth) >= 1 && window()) {
        const qreal dpr = window()->effectiveDevicePixelRatio();
        penWidth = qRound(m_borderWidth * dpr) / dpr;
        penColor = m_borderColor;
    }
    const bool bordered = penWidth > 0;
    const bool shared = (radius() > 0 || bordered) && gradient().isUndefined() && sameCorners(this) && window();
    if (shared != m_sharedNode) {
        // The other kind's node is of another class.
        delete oldNode;
        oldNode = nullptr;
        m_sharedNode = shared;
    }
    if (!shared)
        return QQuickRectangle::updatePaintNode(oldNode, data);

    // Nothing to draw, as for a Rectangle: no area, or neither fill nor border to see.
    if (width() <= 0 || height() <= 0 || (color().alpha() == 0 && (!bordered || penColor.alpha() == 0))) {
        delete oldNode;
        return nullptr;
    }
    KFaceLook look;
    const QRect rect = QRectF(0, 0, width(), height()).toAlignedRect();
    look.size = rect.size();
    look.dpr = window()->effectiveDevicePixelRatio();
    look.radius = radius();
    look.fill = color().rgba();
    if (bordered) {
        look.penWidth = penWidth;
        look.pen = penColor.rgba();
    }
    auto *node = static_cast<FaceNode *>(oldNode);
    if (!node)
        node = new FaceNode(window());
    if (!node->show(look, rect)) {
        delete node;
        m_sharedNode = false;
        return nullptr;
    }
    return node;
}
