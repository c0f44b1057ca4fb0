// Ignored tax category entries and tax settings, one note line each.
#include "cli/cli_check_notes.h"

#include <string>
#include <vector>

#include "tax/syohizei_settings.h"
#include "tax/zei_kubun_table.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Reports what a book's dictionary holds about tax but the program passes over.
// WriteTaxSettingNotes prints the notes the category table gathered first, then the entries
// ReadSyohizeiSettings puts in the ignored list; NoteOf words one category note by its reason.
// Stored text is converted to UTF-8 before printing.
std::string NoteOf(const ZeiKubunNote& note) {
    std::string value = ToUtf8(note.value);
    switch (note.reason) {
        case ZeiKubunNote::Reason::Unreadable:
            return "tax category entry \"" + value + "\" ignored: not code:category";
        case ZeiKubunNote::Reason::NoSuchItem:
            return "tax category of code " + std::to_string(note.code) +
                   " ignored: no account or description has that code";
        case ZeiKubunNote::Reason::UnknownKubun:
            return "tax category \"" + value + "\" of code " + std::to_string(note.code) +
                   " ignored: no such category";
    }
    // Reached only if reason holds none of the three values above; the caller would then print a
    // bare "note: ".
    return {};
}

}  // namespace

void WriteTaxSettingNotes(const Dic& dic, std::ostream& out) {
    ZeiKubunTable table(dic);
    for (const ZeiKubunNote& note : table.Notes()) {
        out << "note: " << NoteOf(note) << '\n';
    }
    std::vector<std::string> ignored;
    ReadSyohizeiSettings(dic, &ignored);
    for (const std::string& entry : ignored) {
        out << "note: tax setting \"" << ToUtf8(entry) << "\" ignored\n";
    }
}

}  // namespace ledgora
