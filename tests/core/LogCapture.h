// Captures what the log writes to the engine console while the object lives, with the texts at hand.
#pragma once

#include "support/ConsoleCapture.h"

#include <string>
#include <utility>
#include <vector>

using LogLine = std::pair<Engine::ConsoleLevel, std::string>;

class LogCapture : public TestSupport::ConsoleCapture {
public:
    // The first line of each message (a logged exception's place and stack follow on lines of their own).
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const LogLine& line : Lines())
            texts.push_back(line.second.substr(0, line.second.find('\n')));
        return texts;
    }
};
