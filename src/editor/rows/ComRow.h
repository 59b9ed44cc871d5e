// ComRow: what the behaviour rows share beyond the handler conventions: the canvas redraw, the state-0 lock
// of the fixed-state-0 rows, the one field that keeps typed line breaks, and the comma lists.
#pragma once

#include "editor/props/ComInput.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class InputField;
class Text;
} // namespace Engine

namespace ComRow {

// Sends UpdateGamingObject with no arguments: the canvas redraws the selected item in its current state and
// the property panel rebuilds its groups before this returns.
void Redraw();

// The state-0 lock: for key 0 the remove button hides, the state field stops taking input and the caption
// shows `initial`; for any other key the button shows, the field takes input and the caption shows `change`.
void LockBaseState(int key, Engine::Button* sub, Engine::InputField* state, Engine::Text* title,
                   std::string_view initial, std::string_view change);

// The end of an edit as a whole number, with typed line breaks kept in the text parsed; an empty text is
// ignored, one that does not parse is reported with `message`.
void OnIntKeepingLineBreaks(Engine::InputField* field, Engine::Behaviour* owner, std::string message,
                            ComInput::Report where, std::function<void(int)> handler);

// The parts of a comma list, empty parts skipped: "3,,7" is {"3", "7"}, "," is none.
std::vector<std::string> SplitList(std::string_view text);
// The items joined by ",", no comma at the end; "" for none.
std::string JoinList(const std::vector<std::string>& items);
std::string JoinList(const std::vector<int>& items);

} // namespace ComRow
