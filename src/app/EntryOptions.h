// The entry points' command-line options, shared by the game and the stage editor.
#pragma once

#include <optional>
#include <string>

struct EntryOptions {
    // Render offscreen, without a window.
    bool headless = false;
    // Quit after this many frames, as when the window is closed; -1 runs until quit.
    int frames = -1;
    // Where the last frame is saved as PNG; empty saves none.
    std::string screenshot;
    // The persistent data folder; empty takes the program's default.
    std::string dataDir;
    // The stage folder, read before the package and written by the editor; empty takes the program's default.
    std::string stageDir;
};

// The options of the command line; none (the fault written to the console) for an unknown or incomplete one.
std::optional<EntryOptions> ParseEntryOptions(int argc, char** argv);
