// Writing, finding and removing recovery copies, and the notes that say what each one is.
#include "store/recovery_copy.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "store/book.h"
#include "store/lock_file.h"
#include "store/note_fields.h"
#include "store/seam_files.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Keeps a recoverable copy of a book as two files sharing one id, the data and a note telling
// whose it is. Writing makes the folders, then the data, then the note; removal takes the note
// first. The search starts from the notes: each is read, parsed and checked against its process
// and its data file, and what passes is returned sorted by time. The note is strict text, a magic
// line and five key=value lines in fixed order, so RecoveryNoteText and ParseRecoveryNote must
// change together.
constexpr std::string_view kMagic = "ledgora-recovery\n";
// A value holds at most a path; written escaped, a whole note stays far below the limit, so
// that every note read writes a text that reads back.
constexpr std::size_t kMaxValueBytes = 4096;
// Three values of 4096 bytes with each byte escaped to three take 36864 bytes, which leaves ample
// room for the keys and numbers.
constexpr std::size_t kMaxNoteBytes = 65536;

// Any byte may stand in a path; the ones that would break a line are written as %XX.
std::string Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        // The percent sign is escaped too, or a path holding the text %0A would read back as a
        // newline. Bytes from 0x80 up pass unchanged, so UTF-8 and code page 932 text both
        // survive.
        if (c < 0x20 || c == 0x7F || c == '%') {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size(); ++at) {
        auto byte = static_cast<unsigned char>(value[at]);
        if (byte < 0x20 || byte == 0x7F) {
            return std::nullopt;  // a note never holds these bare
        }
        if (value[at] != '%') {
            out += value[at];
            continue;
        }
        // Both digits must lie inside the value: %41 at the end passes and gives A (4 * 16 + 1 =
        // 65), while a trailing %4 is refused.
        if (at + 2 >= value.size()) {
            return std::nullopt;
        }
        int high = HexDigit(value[at + 1]);
        int low = HexDigit(value[at + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return out;
}

bool ParseField(std::string_view key, std::string_view value, RecoveryNote& note) {
    if (key == "pid") {
        return ParseNoteNumber(value, 1L, note.pid);
    }
    if (key == "time") {
        return ParseNoteNumber(value, std::int64_t{0}, note.time);
    }
    std::optional<std::string> text = Unescape(value);
    // The limit counts the decoded bytes, not the longer escaped form.
    if (!text || text->size() > kMaxValueBytes) {
        return false;
    }
    if (key == "path") {
        note.originalPath = *text;
    } else if (key == "title") {
        note.title = *text;
    } else if (key == "host") {
        note.host = *text;
    } else {
        return false;
    }
    return true;
}

// Makes each missing folder of the path, only for the user.
int MakeFolders(const std::string& folder, FileOperations& operations) {
    std::filesystem::path path(folder);
    std::filesystem::path built;
    for (const std::filesystem::path& part : path) {
        built /= part;
        // The root itself is not made: for /home/u the steps are / (skipped), /home and /home/u.
        if (built == built.root_path()) {
            continue;
        }
        // A folder that is already there counts as made, so repeated writes get through.
        if (operations.MakeFolder(built.string(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

std::optional<LeftRecovery> ReadLeft(const std::filesystem::path& notePath,
                                     FileOperations& operations) {
    ReadResult read = ReadWholeFile(notePath.string(), kMaxNoteBytes, operations);
    if (!read.bytes) {
        return std::nullopt;
    }
    std::optional<RecoveryNote> note = ParseRecoveryNote(*read.bytes);
    // The copy of a program that is still running is its live one and must not be offered.
    if (!note || !IsProcessGone(note->host, note->pid)) {
        return std::nullopt;
    }
    // The id is the note's name without .note, so DataPath leads to the file written with it:
    // pc-12-0.note pairs with pc-12-0.ldg.
    RecoveryCopy copy{notePath.parent_path().string(), notePath.stem().string()};
    std::error_code error;
    if (!std::filesystem::is_regular_file(copy.DataPath(), error)) {
        return std::nullopt;
    }
    return LeftRecovery{copy, *note};
}

}  // namespace

std::string RecoveryNoteText(const RecoveryNote& note) {
    return std::string(kMagic) + "path=" + Escape(note.originalPath) +
           "\ntitle=" + Escape(note.title) + "\nhost=" + Escape(note.host) +
           "\npid=" + std::to_string(note.pid) + "\ntime=" + std::to_string(note.time) + "\n";
}

std::optional<RecoveryNote> ParseRecoveryNote(std::string_view text) {
    if (text.size() > kMaxNoteBytes || !text.starts_with(kMagic)) {
        return std::nullopt;
    }
    text.remove_prefix(kMagic.size());
    RecoveryNote note;
    int fields = 0;
    static constexpr std::string_view kOrder[] = {"path", "title", "host", "pid", "time"};
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // Each line needs its newline, so a note cut short is refused; the count check also keeps
        // kOrder[fields] within its five entries.
        if (end == std::string_view::npos || fields == 5) {
            return std::nullopt;
        }
        std::string_view line = text.substr(0, end);
        // Only the first equals sign splits the line, so a path may hold more of them.
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.substr(0, equals) != kOrder[fields] ||
            !ParseField(line.substr(0, equals), line.substr(equals + 1), note)) {
            return std::nullopt;
        }
        ++fields;
        text.remove_prefix(end + 1);
    }
    return fields == 5 ? std::optional(note) : std::nullopt;
}

std::string RecoveryFolder(const std::function<const char*(const char*)>& environment) {
    auto read = [&environment](const char* name) -> std::string {
        // An empty function, the default, means the process environment; an unset variable reads
        // as empty text.
        const char* value = environment ? environment(name) : std::getenv(name);
        return value != nullptr ? std::string(value) : std::string();
    };
    std::string data = read("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') {
        std::string home = read("HOME");
        if (home.empty() || home.front() != '/') {
            return {};
        }
        data = home + "/.local/share";
    }
    return data + "/ledgora/recovery";
}

RecoveryCopy NewRecoveryCopy(const std::string& folder, const std::string& host, long pid,
                             int number) {
    std::string safeHost;
    for (char c : host) {
        // The host becomes part of a file name, so a dot, slash or non-ASCII byte turns into an
        // underscore: host my.pc, pid 412 and number 0 give my_pc-412-0.
        bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        safeHost += plain ? c : '_';
    }
    return {folder, safeHost + "-" + std::to_string(pid) + "-" + std::to_string(number)};
}

SaveOutcome WriteRecoveryCopy(const RecoveryCopy& copy, const Book& book, const RecoveryNote& note,
                              FileOperations& operations) {
    if (int error = MakeFolders(copy.folder, operations); error != 0) {
        return {FileFailureFromErrno(error), false};
    }
    // The note goes last because the search looks for notes: a first write that stops after the
    // data leaves a .ldg that FindLeftRecoveries passes over.
    SaveOutcome data = WriteFileAtomically(copy.DataPath(), BookFileContent(book), operations);
    if (!data.Saved()) {
        return data;
    }
    return WriteFileAtomically(copy.NotePath(), RecoveryNoteText(note), operations);
}

void RemoveRecoveryCopy(const RecoveryCopy& copy, FileOperations& operations) {
    operations.Unlink(copy.NotePath());
    operations.Unlink(copy.DataPath());
}

std::vector<LeftRecovery> FindLeftRecoveries(const std::string& folder,
                                             FileOperations& operations) {
    std::vector<LeftRecovery> left;
    std::error_code error;
    // With the error code, a folder that cannot be opened, such as one not made yet, yields no
    // entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".note") {
            if (std::optional<LeftRecovery> found = ReadLeft(entry.path(), operations)) {
                left.push_back(std::move(*found));
            }
        }
    }
    std::sort(left.begin(), left.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
        return a.note.time < b.note.time;
    });
    return left;
}

std::string RecoveryFailedMessage(FileFailure failure, const std::string& copyName) {
    return "復旧用のコピーを書き込めませんでした。データファイルはそのままですが、保存していない変更は守られていません。"_j +
           "\n" + FileFailureMessage(failure, copyName);
}

ReadOutcome ReadRecoveryCopy(const RecoveryCopy& copy) {
    return ReadBookFile(copy.DataPath());
}

std::string RecoveryOfferText(const RecoveryNote& note) {
    // The path is converted from UTF-8 for the message, whereas the title is already in code page
    // 932.
    std::string name = note.originalPath.empty() ? note.title : FromUtf8(note.originalPath);
    return "前回、保存されずに終了した変更があります。"_j + "\n\n" + name + "\n" +
           LocalTimeText(note.time);
}

}  // namespace ledgora
