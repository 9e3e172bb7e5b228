#include <QTest>

#include "tests/window/form1_fixture.h"

namespace tramela {

bool waitForActiveWindow(QWidget& window) { return QTest::qWaitForWindowActive(&window); }

void Form1Fixture::type(const QString& text) { QTest::keyClicks(dati1(), text); }

void Form1Fixture::click(const QString& optionName) {
  QRadioButton* button = option(optionName);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

}  // namespace tramela
