// The search item, 検索 and 一括置換: the buttons and modes that find and replace an item.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// A click on the search item: no item, search mode on, replace mode off.
void ResetSearchItem(CLedgoraView& view);
// 検索: turns search mode off, on, or finds the next line with the item.
void SearchButton(CLedgoraView& view);
// 一括置換: turns replace mode off or on; without a search item it asks for one first.
void ReplaceButton(CLedgoraView& view);
// An item chosen in search mode becomes the search item; the line is not changed.
void SetSearchItem(CLedgoraView& view, int code);

// Installs the item chosen while searching or replacing.
void InstallSearch(InputDispatch& input);

}  // namespace ledgora
