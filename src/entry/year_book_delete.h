// The button "帳簿削除": deleting the book of the shown year.
#pragma once

namespace ledgora {

class CLedgoraView;

// Deletes the shown year after one question, or three when it holds lines, and shows
// January of the year before it (else after it; else the same year, made again empty).
void DeleteYearBook(CLedgoraView& view);

}  // namespace ledgora
