// The parameters of the game's placeholder triggers.
#include "core/log/Log.h"
#include "guide/triggers/StageTrigger.h"
#include "guide/triggers/SubTrigger.h"

#include <charconv>
#include <string>

namespace {

// The integer at `index` into `out`; false (logged for `trigger`) when it is missing or no number.
bool ReadInt(const GuideParams& param, std::size_t index, int& out, const char* trigger) {
    const std::string* text = ParamText(param, index);
    if (text == nullptr) {
        Vantrel::Log::E("{0}: value {1} is missing", trigger, index);
        return false;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it can't use, so the end check refuses "12a", which
    // parses as 12 with the "a" left over. An empty text or a number too large for int gives an
    // error code instead.
    if (error != std::errc() || end != text->data() + text->size()) {
        Vantrel::Log::E("{0}: value {1} is not a number: {2}", trigger, index, *text);
        return false;
    }
    // Written only once the whole text has passed, so a failed read leaves the caller's field
    // untouched.
    out = value;
    return true;
}

} // namespace

void StageTrigger::SetParam(const GuideParams& param) {
    // The || stops at the first failure: "3", "x", "7" sets targetParStage to 3 and leaves the
    // other two at -1 and the type unread.
    if (!ReadInt(param, 0, targetParStage, "StageTrigger") ||
        !ReadInt(param, 1, targetChildStage, "StageTrigger") ||
        !ReadInt(param, 2, targetDialogue, "StageTrigger"))
        return;
    const std::string* type = ParamText(param, 3);
    if (type == nullptr) {
        Vantrel::Log::E("StageTrigger: value 3 is missing");
        return;
    }
    stageType = *type;
}

void SubTrigger::SetParam(const GuideParams& param) {
    if (ParamText(param, 0) == nullptr) Vantrel::Log::E("SubTrigger: value 0 is missing");
}
