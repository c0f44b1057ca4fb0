// The consumption tax dialogs over the document: an item's 税区分, and the tax settings.
#pragma once

#include "platform/tax_dialogs.h"

namespace ledgora {

class Dialogs;
class Dic;

// The 税区分 dialog of an item: its name in the prompt, the class default first ("既定"),
// then the eight categories; the item's own category is chosen, or the default.
ZeiKubunDialogRequest ZeiKubunDialogFor(const Dic& dic, int code, int& choice);

// Asks for the item's own category and stores the answer; true when it changed. Like every
// direct setting write it sets no modified flag: the caller marks the document.
bool AskZeiKubun(Dic& dic, int code, Dialogs& dialogs);

SyohizeiSettingsDialogRequest SyohizeiSettingsDialog();

// Asks for the tax settings and stores them; true when they changed (the caller marks the
// document).
bool AskSyohizeiSettings(Dic& dic, Dialogs& dialogs);

}  // namespace ledgora
