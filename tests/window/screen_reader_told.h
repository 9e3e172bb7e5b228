#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

namespace tramela {

// What a screen reader is told of results, alike for every Qt version. Installed as Qt's update
// handler: QAccessible::installUpdateHandler(&ScreenReaderTold::record).
struct ScreenReaderTold {
  // Each result told, as "Option1=38,1": an announcement (Qt 6.8), or a description given
  // (Qt 6.4).
  static inline std::vector<std::string> told;

  static void record(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (object == nullptr) return;
    QString text;
#if TRAMELA_QT_ANNOUNCES
    if (event->type() != QAccessible::Announcement) return;
    text = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    if (event->type() != QAccessible::DescriptionChanged) return;
    text = QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
#endif
    if (!text.isEmpty()) told.push_back((object->objectName() + u'=' + text).toStdString());
  }

  // What a screen reader can still read of a result within window, as "Option1=38,1
  // notification=38,1": the descriptions of its widgets, and the notification while shown
  // ("notification=" where it has no name).
  static std::string carried(QWidget& window) {
    QStringList all;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      const bool notification = face->role() == QAccessible::Notification;
      const QString text = notification ? face->text(QAccessible::Name)
                                        : face->text(QAccessible::Description);
      if (notification ? !widget->isVisible() : text.isEmpty()) continue;
      all << (notification ? QStringLiteral("notification") : widget->objectName()) + u'=' + text;
    }
    return all.join(u' ').toStdString();
  }

  // What carried() gives where a result told as expected stays: the same with Qt 6.4; nothing
  // with Qt 6.8, where an announcement is not kept.
  static std::string kept([[maybe_unused]] const std::string& expected) {
#if TRAMELA_QT_ANNOUNCES
    return {};
#else
    return expected;
#endif
  }
};

}  // namespace tramela
