// What the template dialog (132) and the template list window exchange with the core.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace ledgora {

// Dialog 132: four read-only item names, two 記入 check boxes, the amount, name, code and
// explanation. Texts are code page 932; the amount box keeps the dialog open with notNumber
// for a text that is no number and with outOfRange for one outside minAmount..maxAmount.
struct SiwakeDialogRequest {
    std::string title;
    std::array<std::string, 4> itemLabels;  // 借方科目, 借方摘要, 貸方科目, 貸方摘要
    std::array<std::string, 4> itemNames;   // the names shown beside them
    std::string kinyuLabel;
    std::string amountLabel;
    std::string nameLabel;
    std::string rensoLabel;
    std::string setumeiLabel;
    std::string okLabel;
    std::string cancelLabel;
    std::string notNumber;
    std::string outOfRange;
    double minAmount = 0;
    double maxAmount = 0;
    std::string fontFace;
    int fontPoints = 0;
};

// The editable values of dialog 132; read back only on OK.
struct SiwakeDialogValues {
    double amount = 0;
    bool debitKinyu = false;
    bool creditKinyu = false;
    std::string name;
    std::string renso;
    std::string setumei;
};

// The template list window's columns: name, four item columns around the amount, the
// associative code and the explanation.
constexpr int kSiwakeListColumns = 8;
constexpr int kSiwakeListViewSetumei = 0;  // 仕訳名, 説明, 連想コード
constexpr int kSiwakeListViewSiwake = 1;   // 仕訳名, the items and 金額

// The text columns of a template list row.
enum SiwakeListColumn : int {
    kSiwakeListName = 0,
    kSiwakeListFirstKamoku = 1,  // the side the book form shows first
    kSiwakeListFirstTekiyo = 2,
    kSiwakeListAmount = 3,
    kSiwakeListSecondKamoku = 4,
    kSiwakeListSecondTekiyo = 5,
    kSiwakeListRenso = 6,
    kSiwakeListSetumei = 7,
};

struct SiwakeListRow {
    std::array<std::string, kSiwakeListColumns> texts;
    // A heading row: the item columns are drawn as dashes across the column.
    bool heading = false;
};

struct SiwakeListRequest {
    std::string title;
    // 仕訳名, the four item headings of the book form, 金額, 説明, 連想コード.
    std::string nameHeading;
    std::array<std::string, 4> itemHeadings;
    std::string amountHeading;
    std::string setumeiHeading;
    std::string rensoHeading;
    std::string kinyuLabel;
    std::string endLabel;
    std::string switchLabel;
    std::vector<SiwakeListRow> rows;
    std::string fontFace;
    int fontPoints = 0;
};

// The window's view, first shown row and selection (-1 none); on input what it opens with,
// on return what it closed with.
struct SiwakeListPlace {
    int viewMode = kSiwakeListViewSetumei;
    int topRow = 0;
    int selectedRow = -1;
};

enum class SiwakeListButton { Kinyu, End };

}  // namespace ledgora
