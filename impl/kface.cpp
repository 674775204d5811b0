#include "kface.h"

#include "kfaceimages.h"

#include <QtQuick/private/qquickrectangle_p_p.h>

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>

namespace {

// Rectangles of one colour in one triangle strip, joined by degenerate
// triangles, the colour per vertex (premultiplied): drawn as a Rectangle's
// node is, so faces of different colours and plain rectangles share a batch.
QSGGeometry *rectangles(const QList<QRectF> &rects, QRgb color)
{
    const int n = int(rects.size());
    auto *g = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), n * 6 - 2);
    g->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    const QRgb p = qPremultiply(color);
    const uchar r = qRed(p), gr = qGreen(p), b = qBlue(p), a = qAlpha(p);
    QSGGeometry::ColoredPoint2D *v = g->vertexDataAsColoredPoint2D();
    for (int i = 0; i < n; ++i) {
        const QRectF &rc = rects.at(i);
        const float l = rc.left(), t = rc.top(), rt = rc.right(), bt = rc.bottom();
        if (i > 0)
            (v++)->set(l, t, r, gr, b, a);
        v[0].set(l, t, r, gr, b, a); v[1].set(rt, t, r, gr, b, a);
        v[2].set(l, bt, r, gr, b, a); v[3].set(rt, bt, r, gr, b, a);
        v += 4;
        if (i + 1 < n)
            (v++)->set(rt, bt, r, gr, b, a);
    }
    return g;
}

// One face's nodes, and its share of a shared texture, given back when the
// scene graph destroys the node (on the render thread, after the last frame
// that drew it). The software renderer blits the whole face from one image.
// Under the RHI the face is its parts: the border and the fill as solid
// triangles, opaque where their colour is, and the corners as quads on the
// disc's image, so that only the corners blend and the labels over the faces
// still draw in one batch.
class FaceNode : public QSGNode
{
public:
    explicit FaceNode(QQuickWindow *window)
        : m_window(window),
          m_software(window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
    {
    }
    ~FaceNode() override
    {
        // The corners' nodes draw with this node's materials: they go first.
        while (QSGNode *child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
        drop();
    }

    // False where no texture could be made. A node shows one look: for
    // another, the face makes a new node.
    bool show(const KFaceLook &look)
    {
        m_look = look;
        m_key = m_software ? look : look.discLook();
        if (m_software || look.cornerRadius() > 0) {
            m_texture = KFaceImages::acquire(m_window, m_key);
            if (!m_texture)
                return false;
        }
        if (m_software)
            addImage();
        else
            addParts();
        return true;
    }

    const KFaceLook &look() const { return m_look; }

private:
    void addImage()
    {
        QSGImageNode *image = m_window->createImageNode();
        image->setFiltering(QSGTexture::Nearest);
        image->setOwnsTexture(false);
        image->setTexture(m_texture);
        image->setRect(QRectF(QPointF(0, 0), m_look.size));
        image->setSourceRect(QRectF(QPointF(0, 0), m_texture->textureSize()));
        appendChildNode(image);
    }

    void addParts()
    {
        const KFaceParts parts = KFaceImages::parts(m_look);
        addSolid(parts.border, m_look.pen);
        addSolid(parts.fill, m_look.fill);
        if (parts.corners.isEmpty() || !m_texture)
            return;
        // A node per corner: the renderer keeps a label in the batch of the
        // other labels only where it overlaps no node drawn between them,
        // and one node for four corners would span the whole face.
        // In the atlas, the disc is a part of a larger texture.
        const QRectF sub = m_texture->normalizedTextureSubRect();
        // The materials of an Image's node (smooth off), shared by the four
        // corners, so that a mark drawn on the face batches with the corners
        // beneath it.
        m_corners.setTexture(m_texture);
        m_corners.setFiltering(QSGTexture::Nearest);
        m_opaqueCorners.setTexture(m_texture);
        m_opaqueCorners.setFiltering(QSGTexture::Nearest);
        m_opaqueCorners.setFlag(QSGMaterial::Blending);
        for (const CornerPart &c : parts.corners) {
            auto *g = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
            g->setDrawingMode(QSGGeometry::DrawTriangleStrip);
            const QRectF uv(sub.x() + c.source.x() * sub.width(), sub.y() + c.source.y() * sub.height(),
                            c.source.width() * sub.width(), c.source.height() * sub.height());
            QSGGeometry::updateTexturedRectGeometry(g, c.target, uv);
            QSGGeometryNode *node = addGeometry(g, &m_corners);
            node->setFlag(QSGNode::OwnsMaterial, false);
            node->setOpaqueMaterial(&m_opaqueCorners);
        }
    }

    void addSolid(const QList<QRectF> &rects, QRgb color)
    {
        if (rects.isEmpty() || qAlpha(color) == 0)
            return;
        auto *m = new QSGVertexColorMaterial;
        // Opaque colours go to the renderer's opaque pass, batched whatever the order.
        m->setFlag(QSGMaterial::Blending, qAlpha(color) < 255);
        addGeometry(rectangles(rects, color), m);
    }

    QSGGeometryNode *addGeometry(QSGGeometry *g, QSGMaterial *m)
    {
        auto *node = new QSGGeometryNode;
        node->setGeometry(g);
        node->setMaterial(m);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(node);
        return node;
    }

    void drop()
    {
        if (m_texture)
            KFaceImages::release(m_window, m_key);
        m_texture = nullptr;
    }

    QQuickWindow *m_window;
    const bool m_software;
    QSGTexture *m_texture = nullptr;
    QSGTextureMaterial m_corners;
    QSGOpaqueTextureMaterial m_opaqueCorners;
    KFaceLook m_look, m_key;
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
    look.size = QRectF(0, 0, width(), height()).toAlignedRect().size();
    look.dpr = window()->effectiveDevicePixelRatio();
    look.radius = radius();
    look.fill = color().rgba();
    if (bordered) {
        look.penWidth = penWidth;
        look.pen = penColor.rgba();
    }
    auto *node = static_cast<FaceNode *>(oldNode);
    if (node && node->look() == look)
        return node;
    delete node;
    node = new FaceNode(window());
    if (!node->show(look)) {
        delete node;
        m_sharedNode = false;
        return nullptr;
    }
    return node;
}
