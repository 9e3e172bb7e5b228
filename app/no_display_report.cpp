#include "app/no_display_report.h"

#include <QDir>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

#include "app/error_report.h"

namespace tramela {
namespace {

// The variables that choose and reach the window system, as Qt reads them.
constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

QtMessageHandler qtHandler = nullptr;
// Whether a platform plugin loaded and spoke in its own category (qt.qpa.xcb ...): it then
// failed to reach its display. Qt's loader speaks in qt.qpa.plugin.
bool platformSpoke = false;

// Whether a Wayland compositor takes connections at WAYLAND_DISPLAY, found as libwayland
// finds it: a path, or a name in XDG_RUNTIME_DIR.
bool waylandReachable() {
#ifdef Q_OS_UNIX
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (name.isEmpty() || (QDir::isRelativePath(name) && runtime.isEmpty())) return false;
  const QByteArray path = QDir(runtime).filePath(name).toLocal8Bit();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool reached =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return reached;
#else
  return false;
#endif
}

std::string unreachableCause() {
  std::string set;
  for (const char* variable : kDisplayVariables) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    set += (set.empty() ? "" : ", ") + std::string(variable) + "=" + value.toStdString();
  }
  const std::string noPlugin = "nessun modulo di piattaforma caricabile (" + set + ")";
  if (!platformSpoke) return noPlugin;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return "nessun display indicato (DISPLAY e WAYLAND_DISPLAY non sono impostate" +
           (set.empty() ? "" : ", " + set) + ")";
  }
  // A compositor answers, yet nothing opened a window on it: the plugin that speaks Wayland
  // did not load (qt6-wayland missing), while another one spoke of its own display.
  if (waylandReachable()) return noPlugin;
  return "nessun display raggiungibile (" + set + ")";
}

// Installed only while the application is being created: a fatal message there is Qt's
// last word when no platform plugin could open its window system. Its own text suggests
// reinstalling, and the abort after it leaves a core file. The window simply cannot open.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category == nullptr ? "" : context.category);
  if (category.startsWith(QLatin1String("qt.qpa.")) && category != QLatin1String("qt.qpa.plugin")) {
    platformSpoke = true;
  }
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "tramela: impossibile aprire la finestra: %s\n", unreachableCause().c_str());
    std::_Exit(kErrorExitStatus);
  }
  qtHandler(type, context, message);
}

}  // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
  qtHandler = qInstallMessageHandler(&onQtMessage);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(qtHandler);
  return app;
}

}  // namespace tramela
