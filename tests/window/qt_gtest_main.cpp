// GoogleTest main for tests that need a QApplication: on the offscreen platform unless the
// environment names another, so that no display is needed. The locale comes from the
// test's environment; so do the style (QT_STYLE_OVERRIDE) and the colours, which the run
// names first. Where TRAMELA_EXPECTED_STYLE names a style, a run in any other fails.

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest does at build time, needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString style = QApplication::style()->name();
  const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
  std::printf("Style: %s, %s colours\n", qPrintable(style), dark ? "dark" : "light");
  const QString expected = qEnvironmentVariable("TRAMELA_EXPECTED_STYLE");
  if (!expected.isEmpty() && expected.compare(style, Qt::CaseInsensitive) != 0) {
    std::printf("Expected the style %s: not installed?\n", qPrintable(expected));
    return 1;
  }
  return RUN_ALL_TESTS();
}
