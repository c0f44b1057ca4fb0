// The search dialog: fields filled from the remembered form and read back into conditions.
#include "app/find_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <variant>

#include "app/qt_text.h"
#include "dic/dic.h"
#include "platform/prompter.h"

namespace ledgora {
namespace {

// Turns a remembered search form into an editable dialog and back into checked conditions.
// RunFindDialog builds a FindDialog from the form's texts and runs it; pressing 検索 reaches
// accept(), which gathers the fields with Form() and hands them to ConditionsOfForm. A fault shows
// its message, Select() moves to the field it names and the dialog stays open, while good input is
// kept in conditions_ before the dialog closes. Only then does RunFindDialog overwrite the
// caller's form, so Cancel leaves the last search as it was.
QLineEdit* TextField(const char* name, const std::string& text, const char* placeholder) {
    auto* field = new QLineEdit(ToQString(text));
    field->setObjectName(name);
    field->setPlaceholderText(QString::fromUtf8(placeholder));
    return field;
}

// An item field: the dictionary's names to choose from, or a name or associative code typed.
QComboBox* ItemField(const char* name, const Dic& dic, bool kamoku, const std::string& text) {
    auto* field = new QComboBox;
    field->setObjectName(name);
    // Must come before the completer and edit text calls below: a combo box has neither until it
    // is editable.
    field->setEditable(true);
    // Otherwise Enter would add the typed text to the list as if it were a dictionary name.
    field->setInsertPolicy(QComboBox::NoInsert);
    // An empty first entry lets the user clear the condition from the list as well as by deleting
    // the text.
    field->addItem(QString());
    for (int code : SearchItemCodes(dic, kamoku)) {
        field->addItem(ToQString(dic.GetAtStringByCode(code)));
    }
    // Typing any part of a name finds it, not just its beginning. This needs the popup, because
    // inline completion can only extend what was typed from the start.
    field->completer()->setFilterMode(Qt::MatchContains);
    field->completer()->setCompletionMode(QCompleter::PopupCompletion);
    // Set after the items, since adding the first item to an empty box makes it current and
    // replaces the edit text. A text that matches no item, such as a typed code, is kept as
    // written.
    field->setEditText(ToQString(text));
    return field;
}

// The item's index is the SearchSide value, cast here and cast back in Form(), so the labels must
// stay in the enum's order: 借方 at index 1 is the side whose value is 1.
QComboBox* SideField(const char* name, SearchSide side) {
    auto* field = new QComboBox;
    field->setObjectName(name);
    for (const char* label : {"借方・貸方", "借方", "貸方"}) {
        field->addItem(QString::fromUtf8(label));
    }
    field->setCurrentIndex(static_cast<int>(side));
    return field;
}

// Puts two fields in one form row with equal stretch. The margins are zero so that the row lines
// up with rows holding a single field, and the layout makes both fields children of the row.
QWidget* Pair(QWidget* first, const char* between, QWidget* second) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, 1);
    layout->addWidget(new QLabel(QString::fromUtf8(between)));
    layout->addWidget(second, 1);
    return row;
}

// Lives for one exec() call inside RunFindDialog. It keeps references to the dictionary and the
// prompter, so both must outlive it.
class FindDialog : public QDialog {
public:
    FindDialog(QWidget* parent, const Dic& dic, const LineSearchForm& form, Prompter& prompter)
        : QDialog(parent), dic_(dic), prompter_(prompter) {
        setObjectName("findDialog");
        setWindowTitle(QString::fromUtf8("仕訳の検索"));
        dateFrom_ = TextField("dateFrom", form.dateFrom, "2025/3/1");
        dateTo_ = TextField("dateTo", form.dateTo, "2025/3/31");
        amountMin_ = TextField("amountMin", form.amountMin, "");
        amountMax_ = TextField("amountMax", form.amountMax, "");
        kamoku_ = ItemField("kamoku", dic, true, form.kamoku);
        kamokuSide_ = SideField("kamokuSide", form.kamokuSide);
        tekiyo_ = ItemField("tekiyo", dic, false, form.tekiyo);
        tekiyoSide_ = SideField("tekiyoSide", form.tekiyoSide);
        text_ = TextField("text", form.text, "");
        matchAll_ = new QRadioButton(QString::fromUtf8("全ての条件を満たす"));
        matchAll_->setObjectName("matchAll");
        matchAny_ = new QRadioButton(QString::fromUtf8("いずれかの条件を満たす"));
        matchAny_->setObjectName("matchAny");
        (form.matchAny ? matchAny_ : matchAll_)->setChecked(true);
        // Last, because the fields are created without a parent and get their owner when Lay()
        // puts them into the layouts.
        Lay();
    }

    // Meaningful only after exec() returned Accepted; until then these are default conditions.
    const LineSearchConditions& Conditions() const { return conditions_; }
    // The raw texts, unchecked, in the member order of LineSearchForm. For the editable boxes
    // currentText() is what stands in the edit line, whether chosen or typed.
    LineSearchForm Form() const {
        return {FromQString(dateFrom_->text()),
                FromQString(dateTo_->text()),
                FromQString(amountMin_->text()),
                FromQString(amountMax_->text()),
                FromQString(kamoku_->currentText()),
                static_cast<SearchSide>(kamokuSide_->currentIndex()),
                FromQString(tekiyo_->currentText()),
                static_cast<SearchSide>(tekiyoSide_->currentIndex()),
                FromQString(text_->text()),
                matchAny_->isChecked()};
    }

    // Replaces the dialog's own accept so that it closes only with readable input. The base
    // version is called on the success path alone, so an Accepted result means conditions_ has
    // been filled.
    void accept() override {
        auto result = ConditionsOfForm(dic_, Form());
        if (const auto* fault = std::get_if<SearchFormFault>(&result)) {
            prompter_.Notice(fault->message);
            // After the message, so that the focus ends up on the field to correct.
            Select(fault->field);
            return;
        }
        conditions_ = std::get<LineSearchConditions>(result);
        QDialog::accept();
    }

private:
    void Lay() {
        auto* fields = new QFormLayout;
        fields->addRow(QString::fromUtf8("日付"), Pair(dateFrom_, "から", dateTo_));
        fields->addRow(QString::fromUtf8("金額"), Pair(amountMin_, "から", amountMax_));
        fields->addRow(QString::fromUtf8("科目"), Pair(kamoku_, "", kamokuSide_));
        fields->addRow(QString::fromUtf8("摘要"), Pair(tekiyo_, "", tekiyoSide_));
        fields->addRow(QString::fromUtf8("名前に含む文字"), text_);
        // Nested layouts give both radio buttons the dialog as parent, and being siblings is what
        // makes them exclude each other.
        auto* match = new QHBoxLayout;
        match->addWidget(matchAll_);
        match->addWidget(matchAny_);
        fields->addRow(QString(), match);
        auto* buttons = new QDialogButtonBox;
        QPushButton* find =
            buttons->addButton(QString::fromUtf8("検索"), QDialogButtonBox::AcceptRole);
        find->setObjectName("findButton");
        // Enter in a text field starts the search.
        find->setDefault(true);
        buttons->addButton(QString::fromUtf8("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &FindDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &FindDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(fields);
        layout->addWidget(buttons);
    }

    // Each SearchField value needs a case here, because edit starts as null and is used right
    // after the switch.
    void Select(SearchField field) {
        QLineEdit* edit = nullptr;
        switch (field) {
            case SearchField::DateFrom:
                edit = dateFrom_;
                break;
            case SearchField::DateTo:
                edit = dateTo_;
                break;
            case SearchField::AmountMin:
                edit = amountMin_;
                break;
            case SearchField::AmountMax:
                edit = amountMax_;
                break;
            case SearchField::Kamoku:
                // The focus and selection go to the box's inner edit line, so typing replaces the
                // faulty text at once.
                edit = kamoku_->lineEdit();
                break;
            case SearchField::Tekiyo:
                edit = tekiyo_->lineEdit();
                break;
        }
        edit->setFocus();
        edit->selectAll();
    }

    const Dic& dic_;
    Prompter& prompter_;
    LineSearchConditions conditions_;
    QLineEdit* dateFrom_;
    QLineEdit* dateTo_;
    QLineEdit* amountMin_;
    QLineEdit* amountMax_;
    QComboBox* kamoku_;
    QComboBox* kamokuSide_;
    QComboBox* tekiyo_;
    QComboBox* tekiyoSide_;
    QLineEdit* text_;
    QRadioButton* matchAll_;
    QRadioButton* matchAny_;
};

}  // namespace

std::optional<LineSearchConditions> RunFindDialog(QWidget* parent, const Dic& dic,
                                                  LineSearchForm& form, Prompter& prompter) {
    FindDialog dialog(parent, dic, form, prompter);
    // Closing the dialog with Escape or the title bar ends here too, with the form untouched.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    form = dialog.Form();
    return dialog.Conditions();
}

}  // namespace ledgora
