// A year of busy bank statement rows in code page 932, as banks write them, for the import's
// benchmarks.
#pragma once

#include <string>

namespace ledgora::bench {

// The header and rows in code page 932, CR LF line ends, every field quoted.
std::string BankStatementBytes(int rows);

// The baseline of the import's ratios: fields found at commas and line ends, nothing decoded or
// read; returns the number of fields.
std::size_t PlainSplit(const std::string& bytes);

}  // namespace ledgora::bench
