// The step cells: ";" between entries, ":" between a class name and its parameters, "," between parameters
// and "#n" for the common entry at position n. Nothing is trimmed.
#include "guide/GuideConfigParamProcess.h"
#include "guide/GuideFactories.h"
#include "guide/GuideStep.h"

#include "core/log/Log.h"

#include <string_view>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return GuideConfigParamProcess::Split(text, separator);
}

// The parameter list an entry's parameter text gives: none (an empty text) counts as an empty list.
GuideParams EntryParams(std::string_view text, const std::optional<GuideParams>& common) {
    return GuideConfigParamProcess::ProcessParam(text, common).value_or(GuideParams{});
}

// One value per entry, built left to right: an entry with ":" is a runtime parameter made by class name
// (left empty, with `failure` logged, when the name is not registered), any other entry a text.
std::optional<GuideParams> LoadCommon(const std::optional<std::string>& common, std::string_view failure) {
    if (!common) return std::nullopt;
    const std::vector<std::string_view> entries = Split(*common, ';');
    std::optional<GuideParams> values(GuideParams(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        if (entry.find(':') == std::string_view::npos) {
            (*values)[i] = std::string(entry);
            continue;
        }
        const std::vector<std::string_view> pieces = Split(entry, ':');
        std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::S().Create(pieces[0]);
        if (!param) {
            Vantrel::Log::E(std::string(failure) + std::string(pieces[0]));
            continue;
        }
        param->SetParam(EntryParams(pieces[1], values));
        (*values)[i] = std::move(param);
    }
    return values;
}

template <class Base, class Factory>
std::optional<std::vector<std::unique_ptr<Base>>>
LoadEntries(const std::optional<std::string>& context, const std::optional<std::string>& common,
            const Factory& factory, std::string_view paramFailure, std::string_view createFailure,
            bool listBeforeFirst) {
    if (!context || context->empty()) return std::nullopt;
    const std::optional<GuideParams> commonParams = LoadCommon(common, paramFailure);
    std::optional<std::vector<std::unique_ptr<Base>>> list;
    if (listBeforeFirst) list.emplace();
    for (const std::string_view entry : Split(*context, ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string_view> pieces = Split(entry, ':');
        std::unique_ptr<Base> item = factory.Create(pieces[0]);
        if (!item) {
            Vantrel::Log::E(std::string(createFailure) + std::string(pieces[0]));
            continue;
        }
        if (pieces.size() > 1) item->SetParam(EntryParams(pieces[1], commonParams));
        if (!list) list.emplace();
        list->push_back(std::move(item));
    }
    return list;
}

} // namespace

std::optional<GuideStep::TriggerList> GuideStep::LoadTrigger(const std::optional<std::string>& context,
                                                             const std::optional<std::string>& common) {
    return LoadEntries<IGuideTrigger>(context, common, GuideTriggerFactory::S(),
                                      "Create Runtime Param Failed:", "Create Trigger Failed:", true);
}

std::optional<GuideStep::CommandList> GuideStep::LoadCommands(const std::optional<std::string>& context,
                                                              const std::optional<std::string>& common) {
    return LoadEntries<AbstractGuideCommand>(context, common, GuideCommandFactory::S(),
                                             "Create RuntimeParam Failed:", "Create Command Failed:", false);
}
