// What a screen reader is told of each result through ResultAnnouncer, and what it can read
// of it afterwards.

#include "window/result_announcer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "tests/window/screen_reader_told.h"

namespace tramela {
namespace {

class ResultAnnouncerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr) << "the platform has no accessibility";
    platform->setActive(true);
    a_->setObjectName(QStringLiteral("a"));
    b_->setObjectName(QStringLiteral("b"));
    b_->move(0, 30);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QAccessible::installUpdateHandler(&ScreenReaderTold::record);
  }
  void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

  QWidget window_;
  QRadioButton* a_ = new QRadioButton(QStringLiteral("a"), &window_);
  QRadioButton* b_ = new QRadioButton(QStringLiteral("b"), &window_);
  ResultAnnouncer announcer_;
};

TEST_F(ResultAnnouncerTest, EachResultIsToldOnceAndNoneOutlivesItsWithdrawal) {
  using enum ChoiceFocus;
  struct Step {
    const char* what;
    const char* control;  // announce on it; nullptr withdraws
    const char* result;
    ChoiceFocus focus;
    std::vector<std::string> told;
    const char* carried;  // where results are kept
  };
  const Step steps[] = {
      {"first result", "a", "38,1", Arrives, {"a=38,1"}, "a=38,1"},
      {"another control", "b", "0,1", Arrives, {"b=0,1"}, "b=0,1"},
      {"the same result again", "b", "0,1", Stays, {"b=0,1"}, "b=0,1 notification=0,1"},
      {"withdrawn", nullptr, nullptr, Stays, {}, ""},
      {"withdrawn twice", nullptr, nullptr, Stays, {}, ""},
      {"the focus stays", "a", "254", Stays, {"a=254"}, "a=254 notification=254"},
      {"and arrives", "a", "254", Arrives, {"a=254"}, "a=254"},
      {"an empty result", "b", "", Stays, {}, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ScreenReaderTold::told.clear();
    if (step.control == nullptr) {
      announcer_.withdraw();
    } else {
      QWidget* control = step.control == std::string("a") ? a_ : b_;
      announcer_.announce(control, QString::fromUtf8(step.result), step.focus);
    }
    EXPECT_EQ(ScreenReaderTold::told, step.told);
    EXPECT_EQ(ScreenReaderTold::carried(window_), ScreenReaderTold::kept(step.carried));
  }
}

}  // namespace
}  // namespace tramela
