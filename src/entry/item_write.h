// Writing an account or a description into the cursor cell, keeping the line consistent.
#pragma once

namespace ledgora {

class CLedgoraView;

// Writes the item code (0 blanks the cell) with the line's rules: a description needs the
// account on its side, a new account resets that side's description, the cash book turns a
// line over when the account belongs on the other side. False, with its message, when the
// cell keeps what it had.
bool WriteItem(CLedgoraView& view, int code);

// Asks before an item in the cursor cell is replaced; blank and "※" cells are not asked for.
bool ConfirmItemOverwrite(CLedgoraView& view);

}  // namespace ledgora
