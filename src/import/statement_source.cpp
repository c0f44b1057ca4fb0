// Loading a statement file: bytes, text, table, roles and rows.
#include "import/statement_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "import/column_roles.h"
#include "store/file_stamp.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

using namespace literals;

// Takes a statement from a path to rows in two separate halves: ReadStatementFile fetches the
// bytes, and the LoadStatement functions decode, split and interpret them. SplitStatement fills
// the table, then ResolveRows settles the roles and reads the rows, but only when the split left
// no error and was not cancelled. Failures travel as message text in error. RereadStatementRows is
// the last step of a load and can run again alone, because the table and the resolved format stay
// in StatementSource.
constexpr std::size_t kReadBlock = 1 << 20;

// Why the roles cannot make rows, or empty.
std::string RolesFault(const StatementFormat& format) {
    const ColumnRoles& roles = format.roles;
    if (ColumnOf(roles, ColumnRole::Date) < 0) {
        return "日付の列がありません。"_j;
    }
    // A statement may have a single amount column or either of the in and out columns; a journal
    // needs the amount column itself.
    bool money = ColumnOf(roles, ColumnRole::Amount) >= 0 ||
                 (!format.journal &&
                  (ColumnOf(roles, ColumnRole::In) >= 0 || ColumnOf(roles, ColumnRole::Out) >= 0));
    if (!money) {
        return "金額の列がありません。"_j;
    }
    // One side's account column is enough for a journal.
    if (format.journal && ColumnOf(roles, ColumnRole::DebitKamoku) < 0 &&
        ColumnOf(roles, ColumnRole::CreditKamoku) < 0) {
        return "科目の列がありません。"_j;
    }
    return {};
}

// Owns a descriptor so that each return of ReadStatementFile closes it. A negative number from a
// failed open is held but not closed. Copying is deleted because two owners would close the same
// number twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The bytes decoded and split; the roles and rows are left to ResolveRows.
StatementSource SplitStatement(std::shared_ptr<const std::string> bytes,
                               const StatementFormat& format, const ReadProgress& progress) {
    StatementSource source;
    // What is detected later goes into this copy; the caller's format is const and stays as given.
    source.format = format;
    DecodedText decoded = DecodeStatementWithoutCopy(*bytes, format.encoding);
    if (!decoded.error.empty()) {
        source.error = decoded.error;
        return source;
    }
    source.format.encoding = decoded.encoding;
    // Code page 932 is the text already: the table is cut from the bytes themselves.
    std::shared_ptr<const std::string> text =
        decoded.encoding == StatementEncoding::Utf8
            ? std::make_shared<const std::string>(std::move(decoded.text))
            : std::move(bytes);
    if (source.format.delimiter == 0) {
        source.format.delimiter = DetectDelimiter(*text);
    }
    // The text is handed over here, and bytes may have been moved into it above, so neither can be
    // used after this.
    SplitOutcome split = SplitDelimited(std::move(text), source.format.delimiter, progress);
    source.cancelled = split.cancelled;
    source.table = std::move(split.rows);
    // A cancelled split is not an error and sets only its flag, so callers have to test both.
    if (!source.cancelled && source.table.RowCount() == 0) {
        source.error = "ファイルに行がありません。"_j;
    }
    return source;
}

// The roles the format leaves open guessed, then the rows read; the export form is looked
// for unless the caller found it already.
void ResolveRows(StatementSource& source, const StatementFormat& format,
                 std::optional<ExportReadback> knownForm = std::nullopt) {
    // Roles the caller chose take precedence: the export form is looked for only in a journal
    // without them. An empty knownForm means nobody has searched yet, as when a header alone
    // showed the table to be a journal.
    if (source.format.journal && format.roles.empty()) {
        source.exportForm = knownForm ? *knownForm : DetectExportForm(source.table);
    }
    if (source.exportForm == ExportReadback::None) {
        ColumnGuess guess = GuessColumns(source.table, source.format.journal);
        // Roles and skipped rows are filled in separately: with skipRows 2 and no roles, the 2
        // stays and only the roles are guessed.
        if (source.format.roles.empty()) {
            source.format.roles = guess.roles;
        }
        if (source.format.skipRows < 0) {
            source.format.skipRows = static_cast<int>(guess.headerRows);
        }
    }
    RereadStatementRows(source);
}

}  // namespace

// LoadStatementOfDetectedKind makes the same two tests itself to keep the form it finds, so a
// change to the rule belongs in both places.
bool IsJournalTable(const DelimitedRows& table) {
    return HasJournalHeader(table) || DetectExportForm(table) != ExportReadback::None;
}

StatementSource LoadStatement(std::string_view bytes, const StatementFormat& format,
                              const ReadProgress& progress) {
    // The table may be cut from these bytes, so a view is first copied into a string that can be
    // shared.
    return LoadStatement(std::make_shared<const std::string>(bytes), format, progress);
}

StatementSource LoadStatementOfDetectedKind(std::string_view bytes, const StatementFormat& format,
                                            const ReadProgress& progress) {
    return LoadStatementOfDetectedKind(std::make_shared<const std::string>(bytes), format,
                                       progress);
}

StatementSource LoadStatement(std::shared_ptr<const std::string> bytes,
                              const StatementFormat& format, const ReadProgress& progress) {
    StatementSource source = SplitStatement(std::move(bytes), format, progress);
    if (source.error.empty() && !source.cancelled) {
        ResolveRows(source, format);
    }
    return source;
}

StatementSource LoadStatementOfDetectedKind(std::shared_ptr<const std::string> bytes,
                                            const StatementFormat& format,
                                            const ReadProgress& progress) {
    StatementSource source = SplitStatement(std::move(bytes), format, progress);
    if (source.error.empty() && !source.cancelled) {
        std::optional<ExportReadback> form;  // found once, for the kind and the reading
        if (!source.format.journal) {
            bool header = HasJournalHeader(source.table);
            if (!header) {
                form = DetectExportForm(source.table);
            }
            // form is read only when there is no header, which is just when it was set above.
            if (header || *form != ExportReadback::None) {
                source.format.journal = true;
                // Roles meant for a statement do not fit journal columns; clearing them makes
                // ResolveRows look for the export form or guess. The skipped rows stay as given.
                source.format.roles.clear();
            }
        }
        // format and source.format are one object in this call, so ResolveRows must test
        // format.roles before it stores guessed ones.
        ResolveRows(source, source.format, form);
    }
    return source;
}

void RereadStatementRows(StatementSource& source) {
    // A fault from earlier roles must not outlive their correction.
    source.error.clear();
    if (source.exportForm != ExportReadback::None) {
        // An export form is read without the roles, so they are not checked.
        source.rows = ReadExportRows(source.table, source.exportForm);
        return;
    }
    source.error = RolesFault(source.format);
    // With a fault the rows become empty instead of staying those of the previous roles.
    source.rows =
        source.error.empty() ? ReadStatementRows(source.table, source.format) : ImportRows{};
}

std::string ReadStatementFile(const std::string& path, std::string& error,
                              const ReadProgress& progress) {
    error.clear();
    // Without O_NONBLOCK, opening a named pipe that has no writer would wait here, before the
    // check for a regular file could refuse it.
    Fd fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat before {};
    if (fd.get() < 0 || fstat(fd.get(), &before) != 0) {
        error = "ファイルを開けません。"_j;
        return {};
    }
    if (!S_ISREG(before.st_mode)) {
        error = "通常のファイルではありません。"_j;
        return {};
    }
    // Refuses by the reported size before reserving memory; a file of exactly the limit passes.
    if (static_cast<std::size_t>(before.st_size) > kMaxStatementBytes) {
        error = "ファイルが大きすぎます（512MBまで）。"_j;
        return {};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(before.st_size));
    std::string block(kReadBlock, '\0');
    // A read may return less than a block, so only the bytes got are appended; 0 is the end of the
    // file.
    for (ssize_t got; (got = read(fd.get(), block.data(), block.size())) != 0;) {
        // The limit is tested again because the file can grow after its size was taken.
        if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kMaxStatementBytes) {
            error =
                got < 0 ? "ファイルを読めません。"_j : "ファイルが大きすぎます（512MBまで）。"_j;
            return {};
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
        // The total is the size at the start. A false return stops the reading and, unlike a
        // cancelled split, is reported as an error.
        if (progress && !progress(bytes.size(), static_cast<std::size_t>(before.st_size))) {
            error = "読み込みを中止しました。"_j;
            return {};
        }
    }
    struct stat after {};
    // The stamps show a change between the two looks at the file, and the byte count shows a
    // reading that does not match its final size. An empty file passes and returns an empty
    // string, so callers must look at error and not at the result.
    if (fstat(fd.get(), &after) != 0 || !(FileStamp::Of(before) == FileStamp::Of(after)) ||
        static_cast<std::int64_t>(bytes.size()) != after.st_size) {
        error = "読み込み中にファイルが変更されました。もう一度読み込んでください。"_j;
        return {};
    }
    return bytes;
}

}  // namespace ledgora
