// The entry screen's buttons and keys whose features are not built yet.
#pragma once

namespace ledgora {

class InputDispatch;

// Fills the slots of 仕訳一覧 and the journal templates with the not-built notice; the
// concerns that implement them replace it.
void InstallNotBuiltAnswers(InputDispatch& input);

}  // namespace ledgora
