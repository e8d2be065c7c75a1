#pragma once
// The keys that edit the text of the selected input field.

namespace Engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

}  // namespace Engine
