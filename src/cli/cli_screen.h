// The entry screen of a month without a window, for printing it from the command line.
#pragma once

#include "print/book_screen_print.h"

namespace ledgora {

class CLedgoraDoc;
class Prompter;

// Opens a view on the document in the form, shows the month and takes its screen print.
BookScreenSnapshot ScreenSnapshotOf(CLedgoraDoc& doc, int year, int month, bool suitotyo,
                                    Prompter& prompter);

}  // namespace ledgora
