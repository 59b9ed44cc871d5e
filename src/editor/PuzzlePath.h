// PuzzlePath: one hint path traced by TipTrack: the answer it leads to, its step labels and the items and
// states along it.
#pragma once

#include <string>
#include <vector>

class PuzzlePath {
public:
    // The answer the path leads to; 0 until set.
    int answerID = 0;
    std::vector<std::string> comList;
    std::vector<int> curIDList;
    std::vector<int> curStateList;
};
