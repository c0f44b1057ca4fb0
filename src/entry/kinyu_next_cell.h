// The next-cell step of the cursor (Right, Tab, Enter and Space as typed keys).
#pragma once

namespace ledgora {

class CLedgoraView;
class InputDispatch;

class KinyuNextCell {
public:
    explicit KinyuNextCell(InputDispatch& input);

    // Moves to the next cell the line asks for, or finishes the line with a new one.
    void Run();

private:
    // An empty cash-book line left from its account cell goes away.
    bool RemovesEmptyLine();
    // A line filled from a template jumps to the description it still asks for, or ends.
    bool FinishesTemplateLine();
    // The column the cursor passes to after the skips of the options and the cash-book form.
    int PassedColumn() const;
    // A one-sided cash-book line leaving its amount gets its money side and ends.
    bool FillsMoneySide(int passed);

    double Amount() const;
    bool IsEmptyLine(int row) const;

    InputDispatch& input_;
    CLedgoraView& view_;
    int row_;
    int column_;
};

}  // namespace ledgora
