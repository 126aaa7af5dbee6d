#pragma once
// Commands that take a page out of sight without moving the focus (a jump, a relation list, a
// turn of a tab) first end the typing in the control being typed in on that page, as leaving
// the control would, while the page is still in front: its message then stands over its own
// page, and a value it refuses keeps the page.
class QTabWidget;
class QWidget;

namespace qw {

// Ends the typing in the focused control when it lies on `page`: a numeric edit runs its range
// test (a refused value shows the range message, keeps the focus and returns false); a picker
// runs its exit test, as leaving it does (an editable picker's handler refuses typed text that
// is no choice and picks an item). True when the command may go on.
bool EndTypingOn(const QWidget* page);

// Turning to another tab of `pages` (a left click on another tab, a wheel turn that reaches one,
// Ctrl+Tab and the like) first ends the typing on the shown page; a value refused there keeps
// the page. A press or a wheel turn that turns no tab leaves the typing alone.
void GuardTabTurns(QTabWidget* pages);

} // namespace qw
