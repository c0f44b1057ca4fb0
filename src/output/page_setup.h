// The page setup of a document: company name, graph option and margins, kept in its settings.
#pragma once

#include "platform/dialogs.h"
#include "print/page_frame.h"

namespace ledgora {

class CLedgoraDoc;
class Dic;

constexpr int kMaxMarginMm = 30;

PageSetupValues ReadPageSetup(const Dic& dic);
// Stores all six values when the company name or any number differs; true when stored.
bool StorePageSetup(Dic& dic, const PageSetupValues& values);
PageMargins MarginsOf(const PageSetupValues& values);

// The page setup dialog; OK with a change marks the document modified.
void RunPageSetup(CLedgoraDoc& doc, Dialogs& dialogs);

}  // namespace ledgora
