// The 税区分 of a dictionary item, reached from the item's right-click menu in the edit
// screen and from the change dialog.
#pragma once

#include "platform/canvas.h"

namespace ledgora {

class CLedgoraView;

// The item under the point in the panel (an account or a description, not a template), or 0.
int ZeiKubunItemAt(const CLedgoraView& view, Point point);

// The right-click menu over an item of the panel: "税区分" opens the item's 税区分 dialog.
// Elsewhere no menu opens.
void ZeiKubunMenu(CLedgoraView& view, Point point);

// The 税区分 dialog of the item; a changed category marks the document modified, as the
// other settings of the document do.
void ChangeZeiKubun(CLedgoraView& view, int code);

}  // namespace ledgora
