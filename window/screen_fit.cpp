#include "window/screen_fit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include "window/form1.h"
#include "window/wayland.h"

namespace tramela {
namespace {

// A window manager tells the frame it draws round a window only once the window is shown. A
// title bar is 20 (openbox) to 30 pixels (sway, KWin) tall with the default fonts, a border up to
// 2 pixels (sway). A window manager on X11 puts the frame on the area, the title bar above the
// window; sway centres the window without its frame and puts the title bar above: under Wayland
// room for one above and one below keeps it on the output.
constexpr int kUnseenTitleBarHeight = 30;
constexpr int kUnseenBorderWidth = 2;

// The frame round window as far as the window system tells it, or the room an unseen one may
// take. (Before the window is shown, no window system has told anything.)
QSize frameMargins(const QWidget& window) {
  const QSize told = window.frameGeometry().size() - window.size();
  if (!told.isNull()) return told;
  return {2 * kUnseenBorderWidth, (onWayland() ? 2 : 1) * kUnseenTitleBarHeight};
}

// The client size of a scrolled window that shows content within available: the content's
// own size and the scroll bars it needs, no larger than available. (Where the one bar's room
// calls for the other bar, the window is as large as available on that side anyway, and the
// view shows both bars.)
QSize scrolledSize(QSize content, QSize available, int barExtent) {
  const QSize bars(content.height() > available.height() ? barExtent : 0,
                   content.width() > available.width() ? barExtent : 0);
  return (content + bars).boundedTo(available);
}

// Scrolls view the least that shows child whole, or its end where it is larger than the view.
// (QScrollArea::ensureWidgetVisible shows a label's text cursor, not the label.)
void showWhole(QScrollArea& view, const QWidget& child) {
  const QRect area(child.mapTo(view.widget(), QPoint(0, 0)), child.size());
  const auto scroll = [](QScrollBar* bar, int from, int to, int extent) {
    bar->setValue(std::max(to - extent, std::min(bar->value(), from)));
  };
  scroll(view.horizontalScrollBar(), area.left(), area.right() + 1, view.viewport()->width());
  scroll(view.verticalScrollBar(), area.top(), area.bottom() + 1, view.viewport()->height());
}

// A scrolled window that keeps itself within the available area, frame and all: as large as
// its content and scroll bars need, no larger than the area, and inside it.
class ScrolledWindow : public QScrollArea {
 public:
  // The client is no larger than given either, where the window system gave less.
  ScrolledWindow(const QRect& available, QSize given) : available_(available), given_(given) {}

  // Sizes and places the window by the frame it has now: none before it is shown.
  void fit() {
    const QRect frame = frameGeometry();
    const QSize margins = frameMargins(*this);
    // At a fractional scale sizes and places are rounded to whole pixels of the screen on
    // their way to the window system and back: a pixel to spare on every side absorbs that.
    const qreal ratio = devicePixelRatioF();
    const int slack = ratio != std::floor(ratio) ? 1 : 0;
    const QRect area = available_.adjusted(slack, slack, -slack, -slack);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    resize(scrolledSize(widget()->size() + QSize(slack, slack),
                        (area.size() - margins).boundedTo(given_), bar));
    const QSize framed = size() + margins;
    // Where even the smallest window is larger than the area, its top-left corner stays on it.
    move(std::max(area.left(), std::min(frame.x(), area.right() + 1 - framed.width())),
         std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - framed.height())));
  }

 protected:
  // The keys do in the window what they do where it is shown as it is: the arrows, Page Up
  // and Page Down that no control takes scroll nothing.
  void keyPressEvent(QKeyEvent* event) override { QWidget::keyPressEvent(event); }

  bool event(QEvent* event) override {
    const bool handled = QScrollArea::event(event);
    // The frame arrives with the window manager, which moves the window into it.
    if (!framed_ && event->type() == QEvent::Move && frameGeometry() != geometry()) {
      framed_ = true;
      fit();
    }
    return handled;
  }

 private:
  QRect available_;
  QSize given_;
  bool framed_ = false;
};

}  // namespace

ScreenFit::ScreenFit(Form1& window)
    : ScreenFit(window, window.screen()->availableGeometry()) {}

ScreenFit::ScreenFit(Form1& window, const QRect& available)
    : window_(window), available_(available), needed_(window.size()) {
  const QSize room = available_.size() - frameMargins(window_);
  if (room.expandedTo(needed_) != room) {
    scroll(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return;
  }
  window_.show();
  // The window system may still give less room than the screen seemed to have: a tiling
  // compositor, or mutter at 200 %, which tells Qt the screen in its own pixels. It gives it
  // before it makes the window active (mutter once the window is on the screen); a resize after
  // that is the user's, who then sees less of the same window.
  window_.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* /*watched*/, QEvent* event) {
  const QSize size = window_.size();
  if (event->type() == QEvent::WindowActivate) {
    window_.removeEventFilter(this);
  } else if (event->type() == QEvent::Resize && size.expandedTo(needed_) != size) {
    window_.removeEventFilter(this);
    // A side cut short bounds the scrolled window; one given in full leaves room for a bar.
    const QSize given(size.width() < needed_.width() ? size.width() : QWIDGETSIZE_MAX,
                      size.height() < needed_.height() ? size.height() : QWIDGETSIZE_MAX);
    // Not while the window system resizes the window.
    QMetaObject::invokeMethod(this, [this, given] { scroll(given); }, Qt::QueuedConnection);
  }
  return false;
}

void ScreenFit::scroll(QSize given) {
  QWidget* focus = window_.focusWidget();
  auto scroller = std::make_unique<ScrolledWindow>(available_, given);
  scroller->setWindowTitle(window_.windowTitle());
  scroller->setWindowIcon(window_.windowIcon());
  scroller->setFrameShape(QFrame::NoFrame);
  // Tab visits the window's controls, as where it is shown as it is, and not the view.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->viewport()->setBackgroundRole(QPalette::Window);
  scroller->setWidget(&window_);
  // Back to its own size, which the window system may have changed.
  window_.resize(needed_);
  scroller->fit();
  // An arrow key may move the focus onto a control out of view: it is brought into view.
  QObject::connect(qApp, &QApplication::focusChanged, scroller.get(),
                   [this](QWidget*, QWidget* now) {
                     if (now != nullptr && window_.isAncestorOf(now)) {
                       scroller_->ensureWidgetVisible(now);
                     }
                   });
  // The least move that shows the button, then the least that shows the result.
  QObject::connect(&window_, &Form1::resultShown, scroller.get(),
                   [view = scroller.get()](QWidget* chosen, QWidget* result) {
                     showWhole(*view, *chosen);
                     showWhole(*view, *result);
                   });
  scroller_ = std::move(scroller);
  scroller_->show();
  if (focus != nullptr) focus->setFocus();
}

ScreenFit::~ScreenFit() {
  if (scroller_ != nullptr) scroller_->takeWidget();
}

}  // namespace tramela
