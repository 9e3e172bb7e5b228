#include "window/style_fit.h"

#include <QWidget>

namespace tramela {

QRect styleFit(const QRect& box, QSize needed) {
  const QSize size = box.size().expandedTo(needed);
  // Half the growth above the row, the rest below; an odd pixel goes below.
  const int top = box.top() - (size.height() - box.height()) / 2;
  return {QPoint(box.left(), top), size};
}

QSize styleNeeds(QWidget& control) {
  // The style measures a control once it has polished it, as it does before showing it.
  control.ensurePolished();
  QSize needed = control.sizeHint().expandedTo(control.minimumSizeHint());
  const QRect children = control.childrenRect();
  if (!children.isEmpty()) {
    const QMargins margins = control.contentsMargins();
    needed = needed.expandedTo(QSize(children.right() + 1 + margins.right(),
                                     children.bottom() + 1 + margins.bottom()));
  }
  return needed;
}

}  // namespace tramela
