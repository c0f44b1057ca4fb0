// Replacing the search item by another item in every line of every year.
#pragma once

namespace ledgora {

class Book;
class CLedgoraView;
class Prompter;

// The window-free part: refuses, asks twice, replaces in all four code columns of every line
// and reports the count; true when the lines were replaced.
bool ReplaceInAllBooks(Book& book, Prompter& prompter, int oldCode, int newCode);

// Replaces the search item by the item chosen in replace mode, after two questions; refused
// between an account and a description or for an item no line uses. Afterwards the search
// item is empty and search mode is on.
void BulkReplace(CLedgoraView& view, int newCode);

}  // namespace ledgora
