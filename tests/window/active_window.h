#pragma once

class QWidget;

namespace tramela {

// Waits, five seconds at most, until window is the active window; whether it became so.
// With Qt's test library (active_window_qtest.cpp) or, where a Qt has none, the Windows
// build's, on its own events (active_window_events.cpp).
bool waitForActiveWindow(QWidget& window);

}  // namespace tramela
