// The lines an import would add, as the import window's table shows and edits them.
#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "import/import_line.h"

namespace ledgora {

class Book;

class ImportLinesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kTake,  // 取込: unchecked lines are left out
        kState,
        kRow,
        kDate,
        kDebitKamoku,
        kDebitTekiyo,
        kAmount,
        kCreditKamoku,
        kCreditTekiyo,
        kReason,
        kColumnCount,
    };

    explicit ImportLinesModel(const Book& book, QObject* parent = nullptr);

    // Shows these lines (of the statement's account, 0 for a journal), keeping what their
    // texts are views into (the plan's texts) for as long as it keeps them.
    void SetLines(std::vector<ImportLine> lines, int kamoku, std::shared_ptr<const void> texts);
    std::vector<ImportLine>& Lines() { return lines_; }
    // Leaves out every line in エラー.
    void ExcludeErrors();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The counter side's account and description take a name or an associative code; a
    // description the dictionary lacks is registered at the import.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void LinesEdited();

private:
    bool IsEditable(const ImportLine& line, int column) const;
    QString CodeText(int code) const;
    QString NameText(const ImportLine& line, int column, int code) const;
    bool SetCounter(ImportLine& line, int column, const std::string& text);

    const Book& book_;
    std::vector<ImportLine> lines_;
    std::shared_ptr<const void> texts_;
    int kamoku_ = 0;
};

}  // namespace ledgora
