// The cash-book buttons "現金収支" and "収支複写": the modes that fill the money side.
#pragma once

namespace ledgora {

class InputDispatch;

// Switches 現金収支 (the money side is 現金), turning 収支複写 off; both are kept in the
// document's settings. Switched on in "収支科目" of a one-sided line, 現金 is written there.
void ToggleGenkinSyusi(InputDispatch& input);

// Switches 収支複写 (the money side of the line above), turning 現金収支 off. Switched on in
// "収支科目" of a one-sided line below another, the line above's money side is written.
void ToggleSyusiFukusya(InputDispatch& input);

}  // namespace ledgora
