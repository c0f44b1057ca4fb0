// Entering and leaving the dictionary edit mode, and choosing its edit function.
#pragma once

namespace ledgora {

class CLedgoraView;

// The "辞書編集" button of both screens: from the entry screen (in an account or description
// column) into the edit mode for the shown dictionary, from the edit mode back.
void ToggleEditMode(CLedgoraView& view);

// Selects the function, or none when it is the active one; the move range is cleared.
void SelectEditFunction(CLedgoraView& view, int function);

// Forgets the chosen move range and its inverted items.
void ClearMoveRange(CLedgoraView& view);

// Shows the move range in the panel as its inverted items; redraws the panel on a change.
void ShowMoveRange(CLedgoraView& view);

}  // namespace ledgora
