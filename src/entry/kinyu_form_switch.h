// The form switch (cell 0): the cash-book form and the journal form over the same lines.
#pragma once

namespace ledgora {

class CLedgoraView;

// Turns the form over, keeps it in the document and lays the book columns out for it; the
// cursor keeps its row and column numbers.
void SwitchBookForm(CLedgoraView& view);

}  // namespace ledgora
