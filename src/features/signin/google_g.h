#pragma once
// Google's "G", drawn from its path data.

class QPainter;
class QRectF;

// Fills `box` (square) with the four-colour "G".
void paintGoogleG(QPainter &painter, const QRectF &box);
