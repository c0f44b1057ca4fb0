// Faces, prefixes, names and colours of dictionary items and journal templates in the panel.
#include "view/panel_item_look.h"

#include <string_view>

#include "dic/book_settings.h"
#include "dic/siwake_codes.h"
#include "dic/siwake_markers.h"
#include "dic/siwake_text.h"
#include "store/book.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"
#include "view/screen_colors.h"

namespace ledgora {
namespace {

// The fields of a template text the panel needs: its four codes, its name, its first field and
// its associative code.
struct TemplateSummary {
    int codes[4] = {0, 0, 0, 0};  // debit account, debit description, credit account, credit
    std::string name;
    std::string firstField;
    std::string renso;
};

// Reads the same text twice: the decoder gives the codes and the name, the markers give fields 1
// and 7 as they stand. The summary owns its strings, so it stays usable after the text is gone.
TemplateSummary SummarizeTemplate(std::string_view text) {
    SiwakeFields fields = DecodeSiwakeText(text);
    TemplateSummary summary;
    summary.codes[0] = fields.debitKamoku;
    summary.codes[1] = fields.debitTekiyo;
    summary.codes[2] = fields.creditKamoku;
    summary.codes[3] = fields.creditTekiyo;
    summary.name = fields.name;
    SiwakeMarkers markers(text);
    summary.firstField = std::string(markers.Field(1));
    // The field the associative lookup reads, so the panel shows what typing finds.
    summary.renso = std::string(markers.Field(7));
    return summary;
}

// The account that decides the colour depends on the side the book reports for the two accounts:
// side 1 takes the credit account, every other value the debit account. Codes that do not form a
// valid template end in black before any class is looked up.
Rgb TemplateColor(const Book& book, const TemplateSummary& summary) {
    const Dic& dic = book.GetDic();
    const int* codes = summary.codes;
    if (!IsValidSiwakeCodes(dic, codes[0], codes[1], codes[2], codes[3])) {
        return colors::kBlack;
    }
    int side = book.GetKamokuSide(summary.codes[0], summary.codes[2]);
    int account = side == 1 ? summary.codes[2] : summary.codes[0];
    int dicClass = dic.GetAtClassByCode(account);
    // Only side 0 gets the special colour; a liability account chosen by side 1 keeps the ordinary
    // colour of its class.
    if (side == 0 && dicClass == kClassLiability) {
        return colors::kDebitLiability;
    }
    return colors::ClassColor(dicClass);
}

bool IsHeadingName(const std::string& name) {
    return StartsWithBytes(name, "【"_j);
}

void DescribeTemplate(const CLedgoraView& view, int code, PanelItemLook& look) {
    const Book& book = view.GetBook();
    TemplateSummary summary = SummarizeTemplate(book.GetDic().GetAtStringByCode(code));
    look.name = summary.name.empty() ? summary.firstField : summary.name;
    look.prefix = summary.renso;
    // The heading test reads the template's own name, not the text shown. A nameless template
    // whose first field starts with the bracket is therefore still drawn as a plain item.
    bool heading = IsHeadingName(summary.name);
    look.face = heading ? PanelItemFace::Heading : PanelItemFace::Plain;
    look.nameColor = heading ? colors::kBlack : TemplateColor(book, summary);
}

void DescribeItem(const CLedgoraView& view, int code, PanelItemLook& look) {
    const Dic& dic = view.GetBook().GetDic();
    look.name = dic.GetAtStringByCode(code);
    look.prefix = dic.GetAtRensoStrByCode(code);
    bool heading = IsHeadingName(look.name);
    // Being a group parent wins over being a heading for the face, but not for the colour: a group
    // parent whose name starts with the bracket has the Group face and a black name.
    if (dic.IsGroupParentByCode(code)) {
        look.face = PanelItemFace::Group;
    } else {
        look.face = heading ? PanelItemFace::Heading : PanelItemFace::Plain;
    }
    bool black = heading || code == dic.SiwakeDicCode();
    look.nameColor = black ? colors::kBlack : colors::ClassColor(dic.GetAtClassByCode(code));
}

}  // namespace

// A place without an item returns the default look, whose Blank face tells DrawPanelCell to paint
// plain white. The position is checked before it is used to fetch a code.
PanelItemLook LookOfPanelItem(CLedgoraView& view, int position) {
    PanelItemLook look;
    const Dic& dic = view.GetBook().GetDic();
    int parent = view.State().dicPath.Current();
    if (position < 1 || position > dic.GetShowUpperBound(parent)) {
        return look;
    }
    int code = dic.GetShowAt(parent, position);
    // The code is checked as well as the position, so the two describing functions receive only
    // codes from 0 to the dictionary's upper bound.
    if (code < 0 || code > dic.GetUpperBound()) {
        return look;
    }
    bool siwake = view.IsSiwakeDicShown();
    if (siwake) {
        DescribeTemplate(view, code, look);
    } else {
        DescribeItem(view, code, look);
    }
    // Must follow the describing step, which has already put the associative code in the prefix.
    // The setting is asked separately for templates and for ordinary items.
    if (!BookSettings(dic).RensoEntry(siwake)) {
        look.prefix = std::to_string(position);
    }
    bool tekiyo = view.CursorKind() == ColumnKind::Tekiyo;
    look.prefixColor = tekiyo ? colors::kInputBlue : colors::kBlack;
    return look;
}

}  // namespace ledgora
