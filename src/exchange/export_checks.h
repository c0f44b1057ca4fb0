// What an export refuses before it writes: amounts no book can hold, a target that is no file.
#pragma once

#include <string>

namespace ledgora {

class Book;
class Prompter;
struct ExportRequest;

// False, after the notice, when a line of the request's period holds an amount that is not a
// number or has more than fifteen digits (only a damaged or hostile file holds one), as the
// aggregations refuse such books.
bool CheckExportAmounts(const Book& book, const ExportRequest& request, Prompter& prompter);

// False, after the notice, when the chosen path names something other than a regular file
// (a named pipe or a device would hold the window until someone reads it).
bool CheckExportTarget(const std::string& path, Prompter& prompter);

}  // namespace ledgora
