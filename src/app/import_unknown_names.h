// The import window's list of a journal's names the dictionary lacks, each with the choice to
// register it at the import (accounts in a class of their own), to map it to an existing item,
// or to leave its lines 要確認.
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

#include "import/import_plan.h"

namespace ledgora {

class Book;

class UnknownNamesTable : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kChoiceColumn = 2;
    static constexpr int kMapColumn = 3;

    explicit UnknownNamesTable(const Book& book, QWidget* parent = nullptr);

    // Lists the plan's unknown names; the choices made for names still listed stay.
    void ShowNames(const ImportPlan& plan);
    const NameRegistrations& Registrations() const { return registrations_; }
    const NameChoices& KamokuChoices() const { return kamokuChoices_; }
    const NameChoices& TekiyoChoices() const { return tekiyoChoices_; }
    // The user's choice for a listed name, as its list offers them: 0 leaves it.
    void Choose(int row, int choice);

signals:
    void ChoicesChanged();
    // Why what was typed as the item of a name was not taken (code page 932).
    void MappingRefused(const std::string& message);

private:
    void AddName(const std::string& name, bool kamoku);
    // The item typed for the row's name, by name or associative code; empty text unmaps it.
    void Map(int row, const QString& text);
    void ShowMapped(int row, const QString& text);

    const Book& book_;
    std::vector<std::pair<std::string, bool>> names_;  // name, is an account
    NameRegistrations registrations_;
    NameChoices kamokuChoices_;
    NameChoices tekiyoChoices_;
    bool filling_ = false;  // the table's own edits, not the user's
};

}  // namespace ledgora
