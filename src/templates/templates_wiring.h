// Puts the journal template concern into the entry screen's handler slots.
#pragma once

namespace ledgora {

class InputDispatch;

// 仕訳一覧, entering from the panel, registering (button, right click, automatic) and
// changing a template.
void InstallTemplates(InputDispatch& input);

}  // namespace ledgora
