// Faces, prefixes, names and colours of dictionary items and journal templates in the panel.
#include "view/panel_item_look.h"

#include <string_view>

#include "dic/book_settings.h"
#include "dic/siwake_markers.h"
#include "dic/siwake_text.h"
#include "store/book.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// The fields of a template text the panel needs: its four codes, its name and its first field.
struct TemplateSummary {
    int codes[4] = {0, 0, 0, 0};  // debit account, debit description, credit account, credit
    std::string name;
    // Stands in as the shown name when the template has no name of its own.
    std::string firstField;
};

// Takes codes and name from the decoded fields, but the first field from the marker positions in
// the raw text. The codes alternate account and description, debit side first, and the validity
// and colour checks below index them in that order.
TemplateSummary SummarizeTemplate(std::string_view text) {
    SiwakeFields fields = DecodeSiwakeText(text);
    TemplateSummary summary;
    summary.codes[0] = fields.debitKamoku;
    summary.codes[1] = fields.debitTekiyo;
    summary.codes[2] = fields.creditKamoku;
    summary.codes[3] = fields.creditTekiyo;
    summary.name = fields.name;
    summary.firstField = std::string(SiwakeMarkers(text).Field(1));
    return summary;
}

bool IsCodeOfClass(const Dic& dic, int code, int firstClass, int lastClass) {
    // The range is checked before the class lookup, so the dictionary is asked only about codes
    // from kCodeKome up to its upper bound. Both class limits are inclusive.
    if (code < kCodeKome || code > dic.GetUpperBound()) {
        return false;
    }
    int dicClass = dic.GetAtClassByCode(code);
    return dicClass >= firstClass && dicClass <= lastClass;
}

// One side of a template: an account with a description, or nothing at all.
bool IsValidSide(const Dic& dic, int account, int tekiyo) {
    if (account == 0) {
        // A description without an account makes the side invalid.
        return tekiyo == 0;
    }
    return IsCodeOfClass(dic, account, kClassAsset, kClassExpense) &&
           IsCodeOfClass(dic, tekiyo, kClassTekiyo, kClassTekiyo);
}

bool IsValidTemplateCodes(const Dic& dic, const TemplateSummary& summary) {
    const int* codes = summary.codes;
    // One empty side is accepted, two are not: codes 0, 0, 0, 0 would pass both side checks, so
    // this case is refused first.
    if (codes[0] == 0 && codes[2] == 0) {
        return false;
    }
    return IsValidSide(dic, codes[0], codes[1]) && IsValidSide(dic, codes[2], codes[3]);
}

// An invalid template is black. Otherwise one account decides the colour: the credit account when
// GetKamokuSide gives 1, the debit account for any other result.
Rgb TemplateColor(const Book& book, const TemplateSummary& summary) {
    const Dic& dic = book.GetDic();
    if (!IsValidTemplateCodes(dic, summary)) {
        return colors::kBlack;
    }
    int side = book.GetKamokuSide(summary.codes[0], summary.codes[2]);
    int account = side == 1 ? summary.codes[2] : summary.codes[0];
    int dicClass = dic.GetAtClassByCode(account);
    // Tested before the general class colour, since a liability on the debit side has a colour of
    // its own; on the credit side it keeps the usual one.
    if (side == 0 && dicClass == kClassLiability) {
        return colors::kDebitLiability;
    }
    return colors::ClassColor(dicClass);
}

// Compares leading bytes in the encoding of the stored names, so the literal has to go through _j.
// An empty name is no heading.
bool IsHeadingName(const std::string& name) {
    return StartsWithBytes(name, "【"_j);
}

void DescribeTemplate(const CLedgoraView& view, int code, PanelItemLook& look) {
    const Book& book = view.GetBook();
    TemplateSummary summary = SummarizeTemplate(book.GetDic().GetAtStringByCode(code));
    look.name = summary.name.empty() ? summary.firstField : summary.name;
    // Judged by the template's own name, not by the first field that may be shown in its place.
    bool heading = IsHeadingName(summary.name);
    look.face = heading ? PanelItemFace::Heading : PanelItemFace::Plain;
    look.nameColor = heading ? colors::kBlack : TemplateColor(book, summary);
}

void DescribeItem(const CLedgoraView& view, int code, PanelItemLook& look) {
    const Dic& dic = view.GetBook().GetDic();
    look.name = dic.GetAtStringByCode(code);
    bool heading = IsHeadingName(look.name);
    // Being a group parent outranks a heading name for the face, yet the name colour below still
    // follows the heading test: a group whose name starts with the bracket has the group face and
    // black text.
    if (dic.IsGroupParentByCode(code)) {
        look.face = PanelItemFace::Group;
    } else {
        look.face = heading ? PanelItemFace::Heading : PanelItemFace::Plain;
    }
    bool black = heading || code == dic.SiwakeDicCode();
    look.nameColor = black ? colors::kBlack : colors::ClassColor(dic.GetAtClassByCode(code));
}

}  // namespace

// Resolves a position in the current dictionary level to a code, then lets the template or item
// function fill in face and name. Both early returns hand back the default look, whose Blank face
// tells the painter that there is no item.
PanelItemLook LookOfPanelItem(CLedgoraView& view, int position) {
    PanelItemLook look;
    const Dic& dic = view.GetBook().GetDic();
    int parent = view.State().dicPath.Current();
    if (position < 1 || position > dic.GetShowUpperBound(parent)) {
        return look;
    }
    int code = dic.GetShowAt(parent, position);
    // The list may hold a code outside the dictionary; such a place is shown blank rather than
    // looked up.
    if (code < 0 || code > dic.GetUpperBound()) {
        return look;
    }
    bool siwake = view.IsSiwakeDicShown();
    if (siwake) {
        DescribeTemplate(view, code, look);
    } else {
        DescribeItem(view, code, look);
    }
    // The setting is asked separately for templates and items. When it is off, the prefix is the
    // position itself, so the 12th place shows 12 whatever its code.
    look.prefix = BookSettings(dic).RensoEntry(siwake) ? dic.GetAtRensoStrByCode(code)
                                                       : std::to_string(position);
    // The prefix is blue only while the cursor is in a Tekiyo column; in other columns it is
    // black.
    bool tekiyo = view.CursorKind() == ColumnKind::Tekiyo;
    look.prefixColor = tekiyo ? colors::kInputBlue : colors::kBlack;
    return look;
}

}  // namespace ledgora
