#include "window/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include "tests/window/form1_fixture.h"

namespace tramela {
namespace {

using CaptionFit = Form1Fixture;

// Every label's caption, wrapped as the label wraps it, lies inside the label's box.
TEST_F(CaptionFit, EveryLabelShowsItsWholeCaption) {
  const char* const kLabels[] = {"Label3", "Label4", "Label5"};
  for (const char* name : kLabels) {
    SCOPED_TRACE(name);
    const QLabel* label = child<QLabel>(QString::fromLatin1(name));
    const QRect box = label->contentsRect();
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, box.width(), 1000),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           label->text());
    EXPECT_LE(needed.width(), box.width());
    EXPECT_LE(needed.height(), box.height());
  }
  // Label4 is the heading that needs several lines.
  const QLabel* heading = child<QLabel>(QStringLiteral("Label4"));
  EXPECT_GT(QFontMetrics(heading->font()).horizontalAdvance(heading->text()), heading->width());
}

// The radio indicator as the desktop's style draws it alone, at its natural size, in a clear
// image with room around it; where is the rectangle it was drawn in.
QImage indicatorAlone(const QRadioButton& button, QStyle::State state, QRect* where) {
  const QStyle* style = QApplication::style();
  const QSize natural(style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button),
                      style->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, &button));
  *where = QRect(QPoint(natural.width(), natural.height()), natural);
  QStyleOptionButton option;
  option.initFrom(&button);
  option.state = (option.state & ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus)) | state;
  option.rect = *where;
  const qreal ratio = button.devicePixelRatioF();
  QImage image(natural * 3 * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // Drawn for no widget: a style would take it for a change of the button's state, and
  // animate the button from then on.
  style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, nullptr);
  return image;
}

// The device pixels that image paints (alpha above zero), as a rectangle.
QRect inked(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// Each option button's caption fits beside the style's indicator, and neither indicator nor
// text is cut at the top or bottom, Option1 and Option2 in their lower boxes included. The
// indicator the button draws is the style's own, drawn alone at its natural size, pixel for
// pixel: whole, inside the button, and neither caption nor focus frame runs into it.
TEST_F(CaptionFit, EveryOptionButtonShowsItsWholeCaption) {
  // The indicators of the chosen button and of the others, as the buttons draw them.
  QImage chosen, unchosen;
  for (QRadioButton* button : form_.findChildren<QRadioButton*>()) {
    SCOPED_TRACE(button->objectName().toStdString());
    QStyleOptionButton styleOption;
    styleOption.initFrom(button);
    styleOption.text = button->text();
    styleOption.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QStyle* style = button->style();
    const QRect indicator =
        style->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, button);
    const QRect contents =
        style->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, button);
    const QFontMetrics metrics(button->font());
    EXPECT_TRUE(button->rect().contains(indicator)) << "indicator cut";
    EXPECT_LE(metrics.horizontalAdvance(button->text()), contents.width());
    EXPECT_LE(contents.right(), button->rect().right());
    EXPECT_LE(metrics.height(), button->height()) << "text cut at top or bottom";

    const qreal ratio = button->devicePixelRatioF();
    QImage drawn(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    button->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect natural;
    const QImage alone = indicatorAlone(*button, styleOption.state & (QStyle::State_On | QStyle::State_Off), &natural);
    // Where the button draws its indicator, in device pixels of both images.
    const QPoint shift = (indicator.topLeft() - natural.topLeft()) * ratio;
    const QRect ink = inked(alone);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(drawn.rect().contains(ink.translated(shift))) << "indicator cut";
    int differing = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x) {
        const QPoint at = QPoint(x, y) + shift;
        if (!drawn.valid(at) || drawn.pixel(at) != alone.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "pixels of the indicator not as the style draws it alone";
    (button->isChecked() ? chosen : unchosen) = drawn.copy(ink.translated(shift));
  }
  // The chosen entry is marked: its indicator differs from an unchosen one's.
  EXPECT_FALSE(chosen.isNull());
  EXPECT_NE(chosen, unchosen) << "the chosen entry's indicator looks like the others'";
}

TEST_F(CaptionFit, TheFrameShowsItsWholeTitle) {
  QGroupBox* frame = child<QGroupBox>(QStringLiteral("Frame1"));
  QStyleOptionGroupBox styleOption;
  styleOption.initFrom(frame);
  styleOption.text = frame->title();
  styleOption.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &styleOption,
                                                     QStyle::SC_GroupBoxLabel, frame);
  const QFontMetrics metrics(frame->font());
  EXPECT_LE(metrics.horizontalAdvance(frame->title()), title.width());
  EXPECT_TRUE(frame->rect().contains(title));
}

// The captions are measured in the font that was asked for, not in a stand-in.
TEST_F(CaptionFit, TheWindowFontIsLiberationSans) {
  EXPECT_EQ(QFontInfo(form_.font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(dati1()->font()).family(), "Liberation Sans");
}

TEST_F(CaptionFit, TheResultIsRedBoldVerdanaOrItsStandIn) {
  const QLabel* label = label1();
  const QFont font = label->font();
  EXPECT_EQ(font.families().value(0), "Verdana");
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 14.25);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_FALSE(font.italic());
  EXPECT_FALSE(font.underline());
  EXPECT_FALSE(font.strikeOut());
  const QString resolved = QFontInfo(font).family();
  EXPECT_TRUE(resolved == "Verdana" || resolved == "DejaVu Sans") << resolved.toStdString();
  EXPECT_TRUE(QFontInfo(font).bold());
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // The other labels keep the window's colours.
  EXPECT_NE(child<QLabel>(QStringLiteral("Label5"))->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
}

// A long result fits Label1's width on one line in the result font.
TEST_F(CaptionFit, ALongResultFitsTheResultLabel) {
  const QLabel* label = label1();
  const QFontMetrics metrics(label->font());
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("0,393700787401575")), label->width());
  EXPECT_LE(metrics.height(), label->height());
}

}  // namespace
}  // namespace tramela
