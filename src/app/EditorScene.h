// The builder of the stage editor's engine scene: the loader that starts the editor, then its screen.
#pragma once

// The editor scene's name (never "Main": the play runtime reads stages afresh outside "Main").
inline constexpr const char* kEditorScene = "Editor";
// The built-in layout of the editor's screen, a UI root with the editor's panels.
inline constexpr const char* kEditorLayout = "UI/EditorRoot";

void BuildEditorScene();
