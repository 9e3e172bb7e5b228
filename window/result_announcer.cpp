#include "window/result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tramela {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// A widget that draws nothing and is known to assistive technologies as a notification.
class Notification : public QWidget {
 public:
  explicit Notification(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("resultNotification"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

QAccessibleInterface* notificationAccessible(const QString& /*className*/, QObject* object) {
  auto* notification = dynamic_cast<Notification*>(object);
  if (notification == nullptr) return nullptr;
  return new QAccessibleWidget(notification, QAccessible::Notification);
}

QWidget* createNotification(QWidget* window) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(&notificationAccessible);
    return true;
  }();
  (void)factoryInstalled;
  return new Notification(window);
}

}  // namespace
#endif

void ResultAnnouncer::announce(QWidget* control, const QString& result, ChoiceFocus focus) {
  withdraw();
  // An empty result has nothing to tell (a nameless notification would still say "notifica").
  if (result.isEmpty()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Polite, Qt's default: said after what the focus change brought, not over it.
  (void)focus;
  QAccessibleAnnouncementEvent announcement(control, result);
  QAccessible::updateAccessibility(&announcement);
#else
  control->setAccessibleDescription(result);
  carrier_ = control;
  if (focus == ChoiceFocus::Stays) {
    if (notification_ == nullptr) notification_ = createNotification(control->window());
    notification_->setAccessibleName(result);
    notification_->show();
  }
#endif
}

void ResultAnnouncer::withdraw() {
  if (carrier_ != nullptr) carrier_->setAccessibleDescription(QString());
  carrier_ = nullptr;
  if (notification_ != nullptr) {
    notification_->hide();
    notification_->setAccessibleName(QString());
  }
}

}  // namespace tramela
