#include "tests/window/active_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>

namespace tramela {

bool waitForActiveWindow(QWidget& window) {
  const QDeadlineTimer deadline(5000);
  while (!window.isActiveWindow() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  return window.isActiveWindow();
}

}  // namespace tramela
