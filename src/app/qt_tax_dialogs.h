// The consumption tax dialogs as Qt forms: an item's 税区分, and the document's tax settings.
#pragma once

#include "platform/tax_dialogs.h"

class QWidget;

namespace ledgora {

// One choice among the request's choices; true on OK with choice read back.
bool RunZeiKubunDialog(const ZeiKubunDialogRequest& request, int& choice, QWidget* parent);

// The method, the business type and the exemption; true on OK with the values read back.
bool RunSyohizeiSettingsDialog(const SyohizeiSettingsDialogRequest& request,
                               SyohizeiSettingsDialogValues& values, QWidget* parent);

}  // namespace ledgora
