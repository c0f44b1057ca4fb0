// SiwakeKinyu: a whole journal template written into the empty cursor line in one step.
#pragma once

#include <string>

namespace ledgora {

class InputDispatch;

// Enters the template at the 1-based position; a heading only scrolls the panel to it. Every
// refusal is a notice and leaves the line and the cursor as they were.
void SiwakeKinyu(InputDispatch& input, int position);

// Enters the template whose associative code is the text; only from the left account column.
void SiwakeKinyuByRenso(InputDispatch& input, const std::string& renso);

}  // namespace ledgora
