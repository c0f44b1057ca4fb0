// The texts a window shows, as words rather than pixels: for assistive technology and tools
// that read the screen.
#pragma once

#include <string>

namespace ledgora {

class CLedgoraView;
struct FrameCell;

// A book cell's text as drawn: the typed input in the cell being typed into, else the date,
// the name or the amount grouped by three; empty for a cell the form leaves blank.
std::string BookCellShownText(CLedgoraView& view, int row, int screenColumn);

// A frame cell's caption with the shortcut key label its style appends.
std::string FrameCellShownText(const FrameCell& cell);

// The book column of a screen cell holds a value a person writes (not a blank of the form).
bool IsBookCellWritable(CLedgoraView& view, int row, int screenColumn);

}  // namespace ledgora
