#include "window/form1_layout.h"

#include <QApplication>
#include <QGroupBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "window/form1.h"
#include "tests/window/form1_fixture.h"

namespace tramela {
namespace {

using Form1Layout = Form1Fixture;

// The widget class of each kind of control; the result label is a label of its own.
const char* className(const ControlLayout& c) {
  switch (c.kind) {
    case ControlKind::PictureBox: return "QLabel";
    case ControlKind::Label: return c.name == "Label1" ? "tramela::ResultLabel" : "QLabel";
    case ControlKind::TextField: return "QLineEdit";
    case ControlKind::Frame: return "QGroupBox";
    case ControlKind::OptionButton: return "QRadioButton";
    case ControlKind::Line: return "QFrame";
  }
  return "";
}

// A line is drawn as a rule this many pixels thick from its y.
constexpr int kLinePixels = 2;

// The controls that the style draws may grow from their boxes, to the right and around their
// rows; the others sit in their boxes.
bool styleDrawn(const ControlLayout& c) {
  return c.kind == ControlKind::OptionButton || c.kind == ControlKind::TextField ||
         c.kind == ControlKind::Frame;
}

void expectPlacedAsTheTableSays(const Form1& form) {
  // Nothing else is placed: as many widgets in the window and in the frame as in the table.
  const auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  ASSERT_NE(frame, nullptr);
  const auto inFrame = std::count_if(kForm1Layout.begin(), kForm1Layout.end(),
                                     [](const ControlLayout& c) { return c.container == Container::Frame1; });
  EXPECT_EQ(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
            static_cast<qsizetype>(kForm1Layout.size()) - inFrame);
  EXPECT_EQ(frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), inFrame);
  for (const ControlLayout& c : kForm1Layout) {
    const QString name = c.kind == ControlKind::OptionButton
                             ? QStringLiteral("Option%1").arg(static_cast<int>(c.option))
                             : QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size()));
    const QWidget* widget = form.findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    if (widget == nullptr) continue;
    EXPECT_STREQ(widget->metaObject()->className(), className(c)) << name.toStdString();
    const QWidget* parent = widget->parentWidget();
    EXPECT_EQ(parent ? parent->objectName() : QString(), c.container == Container::Frame1 ? "Frame1" : "Form1")
        << name.toStdString();
    const int height = c.kind == ControlKind::Line ? kLinePixels : toPixels(c.height);
    const QRect box(toPixels(c.left), toPixels(c.top), toPixels(c.width), height);
    const QRect placed = widget->geometry();
    if (!styleDrawn(c)) {
      EXPECT_EQ(placed, box) << name.toStdString();
      continue;
    }
    // Its left edge, its row (the middle within half a pixel) and at least its box.
    EXPECT_EQ(placed.left(), box.left()) << name.toStdString();
    EXPECT_LE(std::abs(placed.top() + placed.bottom() - box.top() - box.bottom()), 1)
        << name.toStdString();
    EXPECT_GE(placed.width(), box.width()) << name.toStdString();
    EXPECT_GE(placed.height(), box.height()) << name.toStdString();
  }
}

// No control overlaps another, nor the frame's title; the frame holds its controls and the
// window all of them.
void expectNothingOverlaps(const Form1& form) {
  const auto* frame = form.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title =
      frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  for (const QWidget* container : {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(frame)}) {
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
      const QRect a = children[i]->geometry();
      const std::string name = children[i]->objectName().toStdString();
      EXPECT_TRUE(container->rect().contains(a)) << name << " outside " << container->objectName().toStdString();
      EXPECT_FALSE(container == frame && a.intersects(title)) << name << " on the frame's title";
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        EXPECT_FALSE(a.intersects(children[j]->geometry()))
            << name << " overlaps " << children[j]->objectName().toStdString();
      }
    }
  }
}

TEST_F(Form1Layout, EveryControlSitsInItsBox) {
  EXPECT_EQ(form_.objectName(), "Form1");
  EXPECT_EQ(form_.windowTitle(), "TRAMELA");
  // The window keeps its size where the style's controls fit in it.
  const QSize client(toPixels(kClientWidthTwips), toPixels(kClientHeightTwips));
  const QRect controls = form_.childrenRect();
  const QSize needed(controls.right() + 1, controls.bottom() + 1);
  EXPECT_EQ(form_.size(), client.expandedTo(needed));
  expectPlacedAsTheTableSays(form_);
  expectNothingOverlaps(form_);
}

TEST_F(Form1Layout, ResizingMovesNothingAndTheWindowStaysResizable) {
  QList<QRect> placed;
  for (const QWidget* w : form_.findChildren<QWidget*>()) placed.append(w->geometry());
  for (const QSize size : {QSize(500, 700), QSize(200, 300)}) {
    form_.resize(size);
    QApplication::processEvents();
    EXPECT_EQ(form_.size(), size);
    QList<QRect> now;
    for (const QWidget* w : form_.findChildren<QWidget*>()) now.append(w->geometry());
    EXPECT_EQ(now, placed);
  }
}

// The option buttons from the top of the list down show the program's own captions.
TEST_F(Form1Layout, OptionButtonsShowTheirCaptionsInListOrder) {
  const char* const kCaptions[] = {
      "scegliere una delle seguenti opzioni", "pollici to millimetri", "millimetri to pollici",
      "metri to yards", "yards to metri", "grammi to grani", "grani to grammi", "Kgm to joule",
      "joule to Kgm", "mt./sec. to ft./sec", "ft./sec. to mt./sec."};
  QList<QRadioButton*> buttons = form_.findChildren<QRadioButton*>();
  std::ranges::sort(buttons, {}, [](const QRadioButton* b) { return b->y(); });
  ASSERT_EQ(buttons.size(), std::ssize(kCaptions));
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->text().toStdString(), kCaptions[i])
        << buttons[i]->objectName().toStdString();
  }
}

TEST_F(Form1Layout, LabelsAndFrameShowTheirCaptions) {
  const struct {
    const char* name;
    const char* caption;
  } kCaptions[] = {
      {"Label4", "TRAMELA - utilizzare la virgola come separatore dei decimali (non il punto)."},
      {"Label3", "Inserire i dati da convertire"},
      {"Label5", "RISULTATO CONVERSIONE"},
      {"Label1", ""},
  };
  for (const auto& row : kCaptions) {
    SCOPED_TRACE(row.name);
    const QLabel* label = child<QLabel>(QString::fromLatin1(row.name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), row.caption);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }
  EXPECT_EQ(child<QGroupBox>(QStringLiteral("Frame1"))->title(), "CONVERSIONI");
}

}  // namespace
}  // namespace tramela
