#pragma once

#include <QObject>
#include <QRect>

#include <memory>

class QScrollArea;

namespace tramela {

class Form1;

// Shows the window as it is where it has the room it needs, and otherwise inside a scrolled
// window with its title and icon, whose frame lies within the available area (the screen less
// its panels) and within the room the window system gives. Controls keep their places; the
// focus and each new result (with the button that gave it, where both fit) scroll into view.
// Tab and the arrows do what they do in the window as it is. A resize by the user leaves the
// window as it is, showing less where it is smaller. Sizes are device-independent
// pixels (docs/development.md tells the whole story).
//   ScreenFit(form1 312 x 503, available 1920 x 1050)           -> Form1 shown as it is
//   ScreenFit(form1 312 x 503, available 683 x 384)             -> scrolled, 683 x 384 at most
//   ScreenFit(form1 312 x 503, available 1366 x 768), given 312 x 351 -> scrolled, 326 x 351
class ScreenFit : public QObject {
 public:
  // Shows window on the screen it opens on.
  explicit ScreenFit(Form1& window);
  // Shows window within available, in the coordinates of the screens.
  ScreenFit(Form1& window, const QRect& available);
  // Takes the window back from the scrolled window, which it does not outlive.
  ~ScreenFit() override;

  // The scrolled window around the window; null where the window is shown as it is.
  QScrollArea* scroller() const { return scroller_.get(); }

 protected:
  // Watches the room the window system gives the window shown as it is, until it makes the
  // window active.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the window inside a scrolled window, no larger than given either.
  void scroll(QSize given);

  Form1& window_;
  QRect available_;
  QSize needed_;
  std::unique_ptr<QScrollArea> scroller_;
};

}  // namespace tramela
