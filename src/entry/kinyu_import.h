// The entry screen's side of ファイル → 明細の取り込み: where it may run, and the book shown after.
#pragma once

namespace ledgora {

class CLedgoraView;

// Statements are imported while the window shows the entry screen.
bool CanImportLines(const CLedgoraView& view);

// The import wrote lines into the book: typed input is dropped and the month drawn anew, and
// the next refresh takes the change into the document.
void ShowImportedLines(CLedgoraView& view);

}  // namespace ledgora
