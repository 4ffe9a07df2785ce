/*
 * Renders an SVG resource once into a white image and shows it in a label owned by the parent.
 */
#include "toolkit/SvgPicture.h"

#include "toolkit/Twips.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QLabel *svgPicture(QWidget *parent, const QString &resource, int leftTw, int topTw)
{
    QSvgRenderer renderer(resource);
    // A resource that cannot be loaded gives one white pixel instead of a null image.
    const QSize size = renderer.isValid() ? renderer.defaultSize() : QSize(1, 1);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setGeometry(QRect(QPoint(tw::px(leftTw), tw::px(topTw)), size));
    return label;
}
