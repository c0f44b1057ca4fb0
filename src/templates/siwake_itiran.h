// SiwakeItiran: the template list window of the button 仕訳一覧, and entering from it.
#pragma once

namespace ledgora {

class InputDispatch;

// Shows the modal list; 0 asks the caller to open it again (記入 without a template chosen),
// 1 for every other outcome. The window's view, first row and selection are kept in the
// document.
int SiwakeItiran(InputDispatch& input);

// The button: the list again and again until it is done.
void SiwakeItiranLoop(InputDispatch& input);

}  // namespace ledgora
