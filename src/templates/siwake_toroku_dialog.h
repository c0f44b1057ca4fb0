// SiwakeTorokuDialog: dialog 132 over one template's fields, shown until it ends with a result.
#pragma once

#include <string>

#include "dic/siwake_text.h"
#include "platform/siwake_dialogs.h"

namespace ledgora {

class Dic;
class Dialogs;
class Prompter;
class ViewHost;

// The dialog's request for the template's items: names of the four items, labels, messages.
SiwakeDialogRequest SiwakeDialogRequestFor(const Dic& dic, const SiwakeFields& fields);

class SiwakeTorokuDialog {
public:
    SiwakeTorokuDialog(Dic& dic, Dialogs& dialogs, Prompter& prompter, ViewHost& host);

    // The template text to insert, or empty when cancelled or when the content went into the
    // existing template of the same name. The items of the given fields cannot be changed; an
    // empty given name and code mean a new registration.
    std::string Run(const SiwakeFields& given);

private:
    enum class Outcome { Again, Insert, Done };

    // The typed values pass the checks of their own; else a notice.
    bool CheckTyped(const SiwakeDialogValues& values);
    Outcome Decide(const SiwakeFields& given, const SiwakeFields& typed);
    // Another template already has the typed name: its content is replaced after two Yes.
    Outcome ReplaceExisting(const SiwakeFields& typed, int existing);
    std::string Block(const SiwakeFields& fields) const;

    Dic& dic_;
    Dialogs& dialogs_;
    Prompter& prompter_;
    ViewHost& host_;
    std::string result_;
};

}  // namespace ledgora
