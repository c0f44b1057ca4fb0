// ファイル → 明細の取り込み: the file's rows, their column roles, the statement's account and
// the lines the import would add, edited and confirmed before anything is written.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "import/saved_formats.h"
#include "import/statement_source.h"

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace ledgora {

class CLedgoraDoc;
class ImportLinesModel;
class ImportRowsModel;
class UnknownNamesTable;
class Prompter;
class SettingsStore;

struct ImportWindowServices {
    Prompter& prompter;
    SettingsStore& settings;
    int defaultYear;  // the year of month/day dates until the user picks another
    // The book took the lines: the document's windows show them.
    std::function<void()> imported;
};

class ImportWindow : public QDialog {
    Q_OBJECT

public:
    // bytes: the whole file, read before.
    ImportWindow(CLedgoraDoc& doc, ImportWindowServices services, const QString& fileName,
                 std::string bytes, QWidget* parent);
    ~ImportWindow() override;

    ImportLinesModel& Lines() { return *lines_; }
    const StatementSource& Source() const { return source_; }

private:
    void BuildControls(const QString& fileName);
    QWidget* BuildFormRow();
    QWidget* BuildButtonRow();
    void FillAccounts();
    void FillSavedFormats();
    // The file read again under the chosen encoding and delimiter; roles guessed anew.
    void Reload();
    // The rows read again under the chosen roles, skipped rows, order and year.
    void Reread();
    void Replan();
    void ShowRoles();
    void ShowSummary();
    StatementFormat FormatOfControls() const;
    void ApplyFormat(const StatementFormat& format);
    void ChooseSavedFormat(int index);
    void SaveFormatAs();
    void EditRules();
    void Commit();

    CLedgoraDoc& doc_;
    ImportWindowServices services_;
    bool detectKind_ = true;                    // until the file was first read
    std::shared_ptr<const std::string> bytes_;  // the file, which a code page 932 table shares
    StatementSource source_;
    int kamoku_ = 0;
    std::vector<SavedFormat> saved_;
    bool updating_ = false;

    QComboBox* encoding_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* account_ = nullptr;
    QFormLayout* accountForm_ = nullptr;  // the form that holds the account's row
    QComboBox* order_ = nullptr;
    QSpinBox* skip_ = nullptr;
    QSpinBox* year_ = nullptr;
    QComboBox* savedFormat_ = nullptr;
    QLineEdit* formatName_ = nullptr;
    QHBoxLayout* roleRow_ = nullptr;
    std::vector<QComboBox*> roles_;
    QLabel* message_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* balance_ = nullptr;
    QTableView* rowsView_ = nullptr;
    QTableView* linesView_ = nullptr;
    UnknownNamesTable* unknown_ = nullptr;
    ImportRowsModel* rows_ = nullptr;
    ImportLinesModel* lines_ = nullptr;
};

}  // namespace ledgora
