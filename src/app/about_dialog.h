// The about box: the program icon, the version line and an OK button.
#pragma once

#include <QDialog>

namespace ledgora {

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace ledgora
