#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace tramela {

// How a choice met the focus.
enum class ChoiceFocus {
  Arrives,  // the focus moved onto the control together with the choice (an arrow key)
  Stays,    // the focus was on the control before the choice (a click's press, Space)
};

// Tells a screen reader each new result, right after the control it was chosen with. How
// depends on the Qt version (result_announcer_qt64.cpp, result_announcer_qt68.cpp; the story
// is in docs/accessibility.md).
//   announce(Option1, "38,1", Arrives) -> Orca: "pollici to millimetri, selezionato ... 38,1"
class ResultAnnouncer {
 public:
  // Withdraws the result told before, then tells result on control; an empty result is told
  // to nothing.
  void announce(QWidget* control, const QString& result, ChoiceFocus focus);

  // Takes back the result told before, so that no screen reader reads it again later.
  void withdraw();

 private:
  // Where results are carried: the control whose description is the result, and the
  // notification that shows it.
  QPointer<QWidget> carrier_;
  QPointer<QWidget> notification_;
};

}  // namespace tramela
