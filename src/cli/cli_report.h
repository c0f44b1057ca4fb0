// ledgora-cli report: one aggregation of a window, printed as tab-separated UTF-8 lines.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace ledgora {

class Book;
class Prompter;
struct SyukeiTable;
struct SyukeiTableSource;

// The argument synopsis shown in the usage text.
extern const char* const kReportUsage;

// Runs "report FILE [options]" (args start with "report"): checks the books, aggregates as a
// window would and prints the period, title, subtitle, header, body rows and totals.
// Returns 0, 1 after a message of the program, or 2 for options it does not understand.
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              Prompter& prompter);

// What is done with the table of a report's parameters; returns the exit code.
using ReportTableUse =
    std::function<int(const Book& book, const SyukeiTable& table, const SyukeiTableSource& source)>;

// RunReport up to the table, which is handed to use instead of being printed.
int RunReportTable(const std::vector<std::string>& args, std::ostream& err, Prompter& prompter,
                   const ReportTableUse& use);

}  // namespace ledgora
