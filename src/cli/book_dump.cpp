// JSON dump of the stored numbers and texts of a book, for scripts and tests.
#include "cli/book_dump.h"

#include "cli/json_writer.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/text_writer.h"

namespace ledgora {
namespace {

// Walks a book and sends it to a JsonWriter piece by piece, without building the document in
// memory first. WriteBookJson opens the outer object and calls the section writers in turn, and
// each of these adds its own keys and closes what it opened. Lines are arrays without names, so a
// consumer depends on the order amount, debit kamoku and tekiyo, credit kamoku and tekiyo, date.
// Stored texts pass through ToUtf8 before they are written.
void WriteLine(JsonWriter& json, const LineRecord& line) {
    json.BeginArray();
    json.Number(line.amount);
    json.Integer(line.debitKamoku);
    json.Integer(line.debitTekiyo);
    json.Integer(line.creditKamoku);
    json.Integer(line.creditTekiyo);
    json.Integer(line.date);
    json.EndArray();
}

void WriteYears(JsonWriter& json, const Book& book) {
    json.Key("years");
    json.BeginArray();
    // The upper bound is the last valid index, not a count, hence the <=.
    for (int index = 0; index <= book.GetYearUpperBound(); ++index) {
        int year = book.GetYearAt(index);
        json.BeginObject();
        json.Key("year");
        json.Integer(year);
        json.Key("months");
        json.BeginArray();
        // Empty months are written as [] too, so the position gives the month: months[0] is
        // January and months[11] December.
        for (int month = 1; month <= 12; ++month) {
            json.BeginArray();
            for (const LineRecord& line : book.MonthLines(year, month)) {
                WriteLine(json, line);
            }
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteShown(JsonWriter& json, const ShowList* list) {
    // A code without a list gives null, which a reader can tell from the [] of a list with nothing
    // to show.
    if (list == nullptr) {
        json.Null();
        return;
    }
    json.BeginArray();
    // Element 0 is left out of the dump; a list of size 0 or 1 gives [].
    for (std::size_t index = 1; index < list->size(); ++index) {
        json.Integer((*list)[index]);
    }
    json.EndArray();
}

void WriteCodes(JsonWriter& json, const Dic& dic) {
    json.Key("codes");
    json.BeginArray();
    // Codes run from 0 without gaps, so the position in the array is the code.
    for (int code = 0; code <= dic.GetUpperBound(); ++code) {
        json.BeginObject();
        json.Key("name");
        json.String(ToUtf8(dic.GetAtStringByCode(code)));
        json.Key("class");
        json.Integer(dic.GetAtSignedClassByCode(code));
        json.Key("parent");
        json.Integer(dic.GetAtGroupParentByCode(code));
        json.Key("shown");
        WriteShown(json, dic.GetAtCObByCode(code));
        json.Key("renso");
        // The text is kept among the string settings, one slot per code counted from
        // kRensoSettingBase.
        json.String(ToUtf8(dic.GetStringSetting(kRensoSettingBase + code)));
        json.EndObject();
    }
    json.EndArray();
}

void WriteSettings(JsonWriter& json, const Dic& dic) {
    json.Key("numeric");
    json.BeginArray();
    for (std::uint32_t value : dic.NumericSettings()) {
        json.Integer(value);
    }
    json.EndArray();
    json.Key("text");
    json.BeginArray();
    for (const std::string& text : dic.TextSettings()) {
        json.String(ToUtf8(text));
    }
    json.EndArray();
}

}  // namespace

void WriteBookJson(const Book& book, TextWriter& out) {
    JsonWriter json(out);
    json.BeginObject();
    WriteYears(json, book);
    WriteCodes(json, book.GetDic());
    WriteSettings(json, book.GetDic());
    json.EndObject();
}

}  // namespace ledgora
