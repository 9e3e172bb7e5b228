#pragma once

#include <QRect>

class QWidget;

namespace tramela {

// The place a control takes under the style that draws it: its layout box, grown where the
// style's own measure of the control is larger (its sizeHint(), never below its
// minimumSizeHint(), as Qt's layouts take it). The left edge stays; a taller control grows
// around the middle of its row, so that it keeps the row it sits on.
//   styleFit(QRect(16, 56, 113, 13), QSize(120, 20)) -> QRect(16, 53, 120, 20)
//   styleFit(QRect(16, 56, 113, 13), QSize(100, 12)) -> QRect(16, 56, 113, 13)
QRect styleFit(const QRect& box, QSize needed);

// What the style needs for control: its sizeHint() under its style, never below its
// minimumSizeHint(), nor, for a control holding others, below their extent and its own
// margins.
QSize styleNeeds(QWidget& control);

}  // namespace tramela
