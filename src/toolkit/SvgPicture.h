#pragma once
#include <QString>

class QLabel;
class QWidget;

// A picture of a window at its SVG's own size, drawn on white, its top left at left, top twips.
QLabel *svgPicture(QWidget *parent, const QString &resource, int leftTw, int topTw);
