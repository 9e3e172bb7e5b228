// Qt 6.8 and later: each result is an announcement, which nothing keeps.

#include <QAccessible>

#include "window/result_announcer.h"

namespace tramela {

void ResultAnnouncer::announce(QWidget* control, const QString& result, ChoiceFocus /*focus*/) {
  if (result.isEmpty()) return;
  // Polite, Qt's default: said after what the focus change brought, not over it.
  QAccessibleAnnouncementEvent announcement(control, result);
  QAccessible::updateAccessibility(&announcement);
}

void ResultAnnouncer::withdraw() {}

}  // namespace tramela
