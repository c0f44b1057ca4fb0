// Layout and checks of the page setup dialog.
#include "app/qt_page_setup_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/qt_text.h"
#include "app/savable_text.h"
#include "output/page_setup.h"
#include "platform/prompter.h"

namespace ledgora {
namespace {

// Edits the page setup on a copy and hands it back only once OK has passed the checks. The group
// builder fills the margin boxes from the copy and leaves their pointers in a shared struct,
// through which the OK handler reads them again. After the margins the handler checks the company
// text, copies the remaining fields and accepts. A refused check returns early with the dialog
// still open, so the caller's values stay as they were until exec reports acceptance.
constexpr int kMargins = 4;

// Boxes and fields keep one order, left, top, right, bottom, so a single index pairs box, object
// name, label and value. The group box owns the widgets; the pointers here are null until
// MarginGroup has run.
struct MarginBoxes {
    std::array<QLineEdit*, kMargins> boxes{};

    // The returned pointers lead into the object passed in, so they hold only as long as it lives.
    std::array<int*, kMargins> Fields(PageSetupValues& values) const {
        return {&values.left, &values.top, &values.right, &values.bottom};
    }
};

QGroupBox* MarginGroup(MarginBoxes& margins, PageSetupValues& values, QWidget* parent) {
    static const std::array<const char*, kMargins> names = {"margin_left", "margin_top",
                                                            "margin_right", "margin_bottom"};
    const std::array<std::string, kMargins> labels = {"左端"_j, "上部"_j, "右端"_j, "下部"_j};
    auto* group = new QGroupBox(ToQString("余白（最大30mm）"_j), parent);
    auto* grid = new QGridLayout(group);
    std::array<int*, kMargins> fields = margins.Fields(values);
    for (int index = 0; index < kMargins; ++index) {
        auto* box = new QLineEdit(QString::number(*fields[index]), group);
        box->setObjectName(names[index]);
        margins.boxes[index] = box;
        grid->addWidget(new QLabel(ToQString(labels[index]), group), index, 0);
        grid->addWidget(box, index, 1);
        grid->addWidget(new QLabel("mm", group), index, 2);
    }
    return group;
}

// Reads the four boxes into the values; the first box that fails is returned.
QLineEdit* ReadMargins(const MarginBoxes& margins, PageSetupValues& values) {
    std::array<int*, kMargins> fields = margins.Fields(values);
    for (int index = 0; index < kMargins; ++index) {
        bool ok = false;
        int value = margins.boxes[index]->text().trimmed().toInt(&ok);
        // Both ends are allowed: 0 and kMaxMarginMm pass, -1 does not. Boxes before the failing
        // one have already been written, which is harmless because the dialog passes its working
        // copy.
        if (!ok || value < 0 || value > kMaxMarginMm) {
            return margins.boxes[index];
        }
        *fields[index] = value;
    }
    return nullptr;
}

}  // namespace

std::string MarginRangeMessage() {
    // The limit comes from the same constant as the check in ReadMargins, so the two cannot drift
    // apart.
    return "0 から "_j + std::to_string(kMaxMarginMm) + " までの整数を入力してください。"_j;
}

bool RunPageSetupDialog(PageSetupValues& values, Prompter& prompter, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("pageSetupDialog");
    dialog.setWindowTitle(ToQString("ページ設定"_j));
    PageSetupValues edited = values;
    auto* company = new QLineEdit(ToQString(values.company), &dialog);
    company->setObjectName("company");
    auto* graph = new QCheckBox(ToQString("グラフも印刷する"_j), &dialog);
    graph->setObjectName("graph");
    graph->setChecked(values.graph);
    MarginBoxes margins;
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(ToQString("OK"_j), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(ToQString("ｷｬﾝｾﾙ"_j), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ToQString("名称（会社名など）を入力してください。"_j), &dialog));
    layout->addWidget(company);
    layout->addWidget(graph);
    layout->addWidget(MarginGroup(margins, edited, &dialog));
    layout->addWidget(buttons);
    // The buttons were made first; Tab goes through the margins before it reaches them.
    QWidget* previous = graph;
    // Each call puts a box right after the previous one, giving graph, left, top, right, bottom.
    // MarginGroup must have filled the array before this loop.
    for (QLineEdit* box : margins.boxes) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }

    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (QLineEdit* wrong = ReadMargins(margins, edited)) {
            prompter.Notice(MarginRangeMessage());
            wrong->setFocus();
            wrong->selectAll();
            return;
        }
        if (!AcceptSavableTexts(&dialog, {company})) {
            return;
        }
        edited.company = FromQString(company->text());
        edited.graph = graph->isChecked();
        dialog.accept();
    });
    company->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    values = edited;
    return true;
}

}  // namespace ledgora
