#pragma once
// DataAnalysisHelper: analytics events about taps in the main stage being played.
#include "engine/Math.h"

#include <string>

class DataAnalysisHelper {
public:
    // "ClickItem_Main_{chapter}_{stage}_{imageName}".
    static void HandleClickItem(const std::string& imageName);
    // "ClickTime_Main_{chapter}_{stage}" with "{x},{y}" (each rounded half to even, then cut toward zero to a
    // multiple of 50) and the label "Position".
    static void HandleClickPos(Engine::Vec2 pos);
    // The coordinate as reported: nearest integer (halves to even), cut toward zero to a multiple of 50.
    static int Bucket(float coordinate);
};
