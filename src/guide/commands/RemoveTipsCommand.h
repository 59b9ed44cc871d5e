// RemoveTipsCommand: a placeholder guide command that keeps its text and never acts or finishes its step.
#pragma once

#include "guide/AbstractGuideCommand.h"

#include <string>

class RemoveTipsCommand : public AbstractGuideCommand {
public:
    // Value 0: a text, kept.
    void SetParam(const GuideParams& param) override {
        const std::string* text = ParamText(param, 0);
        tips = text ? *text : std::string();
    }

    std::string tips;
};
