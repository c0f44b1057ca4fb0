// The import window's list of a journal's names the dictionary lacks, each with the choice to
// register it at the import (accounts in a class of their own) or to leave its lines 要確認.
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

#include "import/import_plan.h"

namespace ledgora {

class UnknownNamesTable : public QTableWidget {
    Q_OBJECT

public:
    explicit UnknownNamesTable(QWidget* parent = nullptr);

    // Lists the plan's unknown names; the choices made for names still listed stay.
    void ShowNames(const ImportPlan& plan);
    const NameRegistrations& Registrations() const { return registrations_; }
    // The user's choice for a listed name, as its list offers them: 0 leaves it.
    void Choose(int row, int choice);

signals:
    void RegistrationsChanged();

private:
    void AddName(const std::string& name, bool kamoku);

    std::vector<std::pair<std::string, bool>> names_;  // name, is an account
    NameRegistrations registrations_;
};

}  // namespace ledgora
