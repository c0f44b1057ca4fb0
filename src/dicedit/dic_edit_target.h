// What the dictionary edit operations work on: the book, the panel's path and the services.
#pragma once

#include <functional>
#include <string>

#include "dicedit/item_name_dialog.h"

namespace ledgora {

class Book;
class DicPath;
class Dialogs;
class Prompter;
class ViewHost;

struct DicEditTarget {
    Book& book;
    // The panel's path; its top is the shown list the operations edit.
    DicPath& path;
    Prompter& prompter;
    Dialogs& dialogs;
    ViewHost& host;
    // The cursor is in a description column (else an account column).
    bool tekiyoColumn = false;
    // 連続: a registration asks for the next item after each success.
    bool renzoku = false;
    // Shows the changed panel while a registration goes on; may be empty.
    std::function<void()> redraw = {};
    // Set while a template registration runs: asks for the template text in place of the
    // item dialogs (an empty name: nothing to register).
    std::function<void(ItemNameFields&)> askSiwake = {};
    // Changing an item of the template dictionary: the template dialog for the position.
    std::function<void(int position)> siwakeChange = {};
};

// The panel shows the template dictionary.
bool IsSiwakeDicShown(const DicEditTarget& target);

// The name an item is called by in the questions: a template's own name, or its associative
// code when it has none; any other item's name.
std::string DisplayNameOf(const DicEditTarget& target, int code);

// The member at the 1-based position of the shown list, 0 outside it.
int MemberAt(const DicEditTarget& target, int position);
int MemberCount(const DicEditTarget& target);

}  // namespace ledgora
