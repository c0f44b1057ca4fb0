// Inserting lines into the shown month and the new-line step of the cursor.
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

// Inserts an empty line carrying the date before line (appending at the line count); a full
// month is reported when report is set. True when inserted.
bool InsertLine(CLedgoraView& view, int line, int date, bool report);

// The new-line step (Enter, "改行", Right at the end of a line): in the date column a blank
// line is put before the cursor's line, elsewhere after it and the cursor goes there.
void NewLineStep(InputDispatch& input);

}  // namespace ledgora
