#include "tests/window/form1_fixture.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace tramela {

// As Qt's test library waits: the events of a few milliseconds at a time, until the deadline.
bool waitForActiveWindow(QWidget& window) {
  constexpr int kStepMs = 10;
  const QDeadlineTimer deadline(5000);
  while (!window.isActiveWindow() && !deadline.hasExpired()) {
    QEventLoop loop;
    QTimer::singleShot(kStepMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return window.isActiveWindow();
}

}  // namespace tramela
