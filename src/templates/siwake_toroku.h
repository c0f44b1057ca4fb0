// Registering the cursor line as a journal template, by hand or automatically, and changing
// a template's name, code, flags, amount and explanation.
#pragma once

namespace ledgora {

class InputDispatch;

// SiwakeToroku: the line under the cursor (left account column) becomes a template inserted
// before the 1-based position (0: the first place, or the end with 末尾へ仕訳登録する). With
// ask, a line that matches a template asks before a new one is made; without, it is skipped.
// Without a template dictionary the first registration creates it.
void SiwakeToroku(InputDispatch& input, int ask, int position);

// The template a line would duplicate is reported (ask) or silently accepted as a refusal;
// true when a new template may be registered.
bool CheckSameSiwake(InputDispatch& input, int ask);

// With 仕訳登録を自動化する on, a finished line of the row becomes a template unless one
// like it exists; the cursor ends on the line's left account column.
void SiwakeTorokuAuto(InputDispatch& input, int row);

// The template dialog for the template at the position; the items stay as they are.
void SiwakeChange(InputDispatch& input, int position);

}  // namespace ledgora
