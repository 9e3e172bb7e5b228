#pragma once

#include "window/form1.h"

namespace tramela {

// A choice made through an assistive technology's action (docs/accessibility.md tells why its
// error is reported after the action's reply).

// Gives every option button of a Form1 the accessible interface Qt gives a radio button,
// whose toggle action marks its choice as assistive (see assistiveActionUnderway); other
// radio buttons keep Qt's own. Installing it again does nothing more.
void installAssistiveChoice();

// Whether a toggle action on one of window's option buttons is running at this moment.
bool assistiveActionUnderway(const QWidget& window);

// Runs report(copy of error) from the event loop, once the action under way has returned
// and unless window is gone by then. Until it runs the program takes no input: no key,
// mouse, close request.
//   reportAfterAssistiveReply(form, error, report) -> returns; the action returns;
//                                                     report(copy of error) from the event loop
void reportAfterAssistiveReply(QObject& window, const std::exception& error, ErrorSink report);

}  // namespace tramela
