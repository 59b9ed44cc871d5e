/*
 * Describes a tutorial step row and a table that finds steps by guide or by their own id. The
 * order of rows in the file defines the order of steps, as there is no separate sequence column,
 * so moving rows can change which step is first or last.
 */
#pragma once
// Steps of the tutorial guides, in file order per guide.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TDGuideStep : public Vantrel::ConfigRow<TDGuideStep> {
public:
    static constexpr std::string_view ClassName = "TDGuideStep";

    // Shared by the steps of one guide, unlike Id, which the step lookup uses.
    int32_t GuideID = 0;
    std::optional<std::string> Trigger;
    std::optional<std::string> Command;
    std::optional<std::string> CommonParam;
    int32_t KeyFrame = 0;
    std::optional<std::string> Description;

    static std::span<const Vantrel::ProtoColumn<TDGuideStep>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDGuideStep>> TDGuideStep::Columns() {
    // Static, since the span that is returned does not own the entries.
    static constexpr Vantrel::ProtoColumn<TDGuideStep> columns[] = {
        Vantrel::IntColumn<TDGuideStep>(1, "Id", &TDGuideStep::Id),
        Vantrel::IntColumn<TDGuideStep>(2, "GuideID", &TDGuideStep::GuideID),
        Vantrel::TextColumn<TDGuideStep>(3, "Trigger", &TDGuideStep::Trigger),
        Vantrel::TextColumn<TDGuideStep>(4, "Command", &TDGuideStep::Command),
        Vantrel::TextColumn<TDGuideStep>(5, "CommonParam", &TDGuideStep::CommonParam),
        Vantrel::IntColumn<TDGuideStep>(6, "KeyFrame", &TDGuideStep::KeyFrame),
        Vantrel::TextColumn<TDGuideStep>(7, "Description", &TDGuideStep::Description),
    };
    return columns;
}

class GuideStepTable : public Vantrel::ConfigTable<GuideStepTable, TDGuideStep> {
public:
    static constexpr std::string_view ClassName = "GuideStepTable";

    // The guide's steps in file order; empty when it has none.
    std::vector<RowPtr> GetDataAsGuideID(int32_t guideID) const;
    // Takes the row's Id, not a position within a guide; null when no row has it.
    RowPtr GetDataByStepID(int32_t stepID) const;
    // First by file order, not by lowest Id; null when the guide has no steps.
    RowPtr GetGuideFirstStep(int32_t guideID) const;
    // The same row as the first step when the guide has just one.
    RowPtr GetGuideLastStep(int32_t guideID) const;
};
