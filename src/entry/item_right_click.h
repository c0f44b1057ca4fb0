// The right-click menu of the entry screen: "登録" and "変更" at the place right-clicked in
// the dictionary panel.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class InputDispatch;

// Shows the menu at the point and runs the chosen command for that point.
void RightClickMenu(InputDispatch& input, Point point);

// "登録": a template, an account or a description by the cursor column.
void RightClickToroku(InputDispatch& input, Point point);
// "変更": the item right-clicked (for a template its template dialog).
void RightClickChange(InputDispatch& input, Point point);

// The registrations "登録" dispatches to; each explains the right way when the cursor column
// or the point does not fit it.
void RightClickTorokuKamoku(InputDispatch& input, Point point);
void RightClickTorokuTekiyo(InputDispatch& input, Point point);
void RightClickTorokuSiwake(InputDispatch& input, Point point);

}  // namespace ledgora
