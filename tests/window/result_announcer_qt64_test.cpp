// Qt 6.4: the notification that tells a result is there for screen readers only.

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "window/result_announcer.h"

namespace tramela {
namespace {

TEST(ResultAnnouncerQt64, TheNotificationIsNotSeen) {
  QWidget window;
  auto* control = new QRadioButton(QStringLiteral("a"), &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ResultAnnouncer announcer;
  announcer.announce(control, QStringLiteral("1"), ChoiceFocus::Stays);
  auto* notification = window.findChild<QWidget*>(QStringLiteral("resultNotification"));
  ASSERT_NE(notification, nullptr);
  EXPECT_TRUE(notification->isVisible());
  EXPECT_TRUE(notification->size().isEmpty());
  EXPECT_EQ(notification->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace tramela
