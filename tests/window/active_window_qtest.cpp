#include "tests/window/active_window.h"

#include <QTest>

namespace tramela {

bool waitForActiveWindow(QWidget& window) { return QTest::qWaitForWindowActive(&window); }

}  // namespace tramela
