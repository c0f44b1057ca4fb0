// Answers every message box, dialog and pop-up menu that the program shows during a run, with
// a random choice or cancel, so that no modal loop waits for a person.
#pragma once

#include <QObject>
#include <QPointer>

#include "dice.h"

class QDialog;
class QMenu;
class QTimer;

namespace ledgora::monkey {

class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(Dice& dice);

    int Answered() const { return answered_; }

private:
    void Look();
    void Answer();
    void AnswerMenu(QMenu& menu);
    void AnswerDialog(QDialog& dialog);
    void FillFields(QDialog& dialog);
    void PressSomeButton(QDialog& dialog);

    Dice& dice_;
    QTimer* timer_;
    bool scheduled_ = false;
    QPointer<QObject> last_;
    int triesOnLast_ = 0;
    int answered_ = 0;
};

}  // namespace ledgora::monkey
