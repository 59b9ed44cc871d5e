// EditorModelType: the stage editor's input modes. Main edits the canvas with the mouse; the other two have
// no systems and nothing selects them.
#pragma once

enum class EditorModelType { Main = 0, FDCustom = 1, FDWord = 2 };
