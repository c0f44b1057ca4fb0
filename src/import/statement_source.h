// A statement or journal file from its bytes to its rows: decoded, split, its columns guessed
// where the format leaves them open, its transactions read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "import/delimited_rows.h"
#include "import/export_readback.h"
#include "import/import_rows.h"
#include "import/statement_format.h"

namespace ledgora {

struct StatementSource {
    std::string error;  // code page 932; empty when the file was read
    bool cancelled = false;
    DelimitedRows table;
    StatementFormat format;  // with the encoding, delimiter, skipped rows and roles resolved
    ExportReadback exportForm = ExportReadback::None;
    ImportRows rows;
};

// The bytes are shared rather than copied: a code page 932 file's table is cut from them.
StatementSource LoadStatement(std::shared_ptr<const std::string> bytes,
                              const StatementFormat& format, const ReadProgress& progress = {});
StatementSource LoadStatement(std::string_view bytes, const StatementFormat& format,
                              const ReadProgress& progress = {});

// As LoadStatement, but a file the format takes for a statement is read as a journal when its
// table is one: a header naming the debit and credit accounts, or the program's own export.
StatementSource LoadStatementOfDetectedKind(std::shared_ptr<const std::string> bytes,
                                            const StatementFormat& format,
                                            const ReadProgress& progress = {});
StatementSource LoadStatementOfDetectedKind(std::string_view bytes, const StatementFormat& format,
                                            const ReadProgress& progress = {});

// A header naming the debit and credit accounts, or every row in an export form.
bool IsJournalTable(const DelimitedRows& table);

// Reads the transactions again after the user changed the roles, skipped rows or the year.
void RereadStatementRows(StatementSource& source);

// Largest statement file read, in bytes.
constexpr std::size_t kMaxStatementBytes = 512u << 20;

// The whole file, read in blocks with progress; empty with error set for a file that cannot be
// opened, is not a regular file, is too large, or changed while it was read.
std::string ReadStatementFile(const std::string& path, std::string& error,
                              const ReadProgress& progress = {});

}  // namespace ledgora
