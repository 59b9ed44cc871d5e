#pragma once
// Bases of the stage scene data: the live state carried by scene objects and containers,
// and the chapter, stage and scene name of one scene.
#include <optional>
#include <string>

class ComData {
public:
    int CurrentStateIndex = 0;

    template <class V> void Fields(V& v) { v("CurrentStateIndex", CurrentStateIndex); }
};

class IStageData {
public:
    int StageID = 0;
    int Chapter = 0;
    std::optional<std::string> Scene;

    template <class V> void Fields(V& v) {
        v("StageID", StageID);
        v("Chapter", Chapter);
        v("Scene", Scene);
    }
};
