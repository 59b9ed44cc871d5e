/*
 * Reads the command line left to right into one EntryOptions, starting from the defaults, and
 * gives up at the first argument it can't use, so a caller gets complete options or none.
 */
#include "app/EntryOptions.h"

#include "engine/Console.h"

#include <charconv>
#include <string_view>

std::optional<EntryOptions> ParseEntryOptions(int argc, char** argv) {
    EntryOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but stands last matches no branch and ends in the error
        // below.
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && hasValue) {
            const std::string_view value = argv[++i];
            int frames = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The end check refuses trailing text such as "12x". Negative counts are refused too,
            // so the default of -1 can't be typed in.
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                Engine::ConsoleWrite(Engine::ConsoleLevel::Error,
                                     "--frames needs a whole number of 0 or more");
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--data-dir" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--stage-dir" && hasValue) {
            options.stageDir = argv[++i];
        } else {
            Engine::ConsoleWrite(Engine::ConsoleLevel::Error,
                                 "Unknown or incomplete option: " + std::string(arg) +
                                     " (use --headless, --frames N, --screenshot FILE, --data-dir DIR, "
                                     "--stage-dir DIR)");
            return std::nullopt;
        }
    }
    return options;
}
