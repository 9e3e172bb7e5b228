#pragma once

#include <QGuiApplication>

namespace tramela {

// Whether the program runs as a Wayland client (Qt's platform "wayland" or "wayland-egl").
inline bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace tramela
