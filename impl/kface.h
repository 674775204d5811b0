#pragma once

#include <QtQml/qqml.h>
// Qt's Rectangle is a private class: the face is one, so that a document
// that declares a face declares a Rectangle, with all its members. Only this
// file and kface.cpp see Qt's private headers.
#include <QtQuick/private/qquickrectangle_p.h>

// The controls' rounded or bordered faces. A Rectangle in every member, it
// draws such a face from an image shared by all faces of the same size and
// colours in its window (kfaceimages.h) instead of painting corners of its
// own: the software renderer then blits it, and under the RHI the faces are
// textured quads of one atlas, which draw in one batch. A gradient, corners
// of different radii, or a face neither rounded nor bordered are painted by
// Rectangle itself.
//
// borderWidth and borderColor give the border without the grouped border's
// object of its own (one object less per face); a valid border.* set by the
// document wins over them. They are pixel-aligned, as border.* is by default.
class KFace : public QQuickRectangle
{
    Q_OBJECT
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged FINAL)
    QML_NAMED_ELEMENT(Face)

public:
    explicit KFace(QQuickItem *parent = nullptr);

    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);

signals:
    void borderWidthChanged();
    void borderColorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::black; // as border.color
    bool m_sharedNode = false; // the last node returned is ours, not Rectangle's
};
