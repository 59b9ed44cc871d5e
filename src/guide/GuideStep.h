// GuideStep: one step of a guide, made from a row of the guide-step table. Its triggers are parsed from the
// row's cells when the guide is registered; once started it waits until every trigger is ready, then starts
// all its commands, and ends as soon as one of them reports the step finished.
#pragma once

#include "guide/AbstractGuideCommand.h"
#include "guide/IGuideStep.h"
#include "guide/IGuideTrigger.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Guide;

class GuideStep : public IGuideStep {
public:
    using TriggerList = std::vector<std::unique_ptr<IGuideTrigger>>;
    using CommandList = std::vector<std::unique_ptr<AbstractGuideCommand>>;

    explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

    // Parses the row's trigger and command cells (a row that gives no command is logged: it cannot finish).
    void RegisterTrack() override;
    // False, starting nothing, without a trigger list. Otherwise the step tracks, reports its start and
    // then starts its triggers in order.
    bool StartTrack() override;
    // Stops tracking: finishes the triggers and the running commands, then reports the step's end.
    void FinishTrack() override;
    // FinishTrack without the report, for a guide service going away; false when the step was not tracking.
    bool StopTrack();

    // The triggers' callback: the commands start once every trigger is ready.
    void CheckAllTriggerState();
    // Starts the commands in order (a running one is left alone), stopping when one ends the step.
    void OnAllTriggerEvent(bool ready);
    // A command finished the step; ignored unless this is its guide's tracking current step.
    void OnCommandFinish();

    // The row's cells parsed; none without a row.
    std::optional<TriggerList> GetTriggerArray() const;
    std::optional<CommandList> GetCommandArray() const;

    // Pure cell parsers (apart from logging and the objects they make). No list for an empty or missing
    // cell; a command cell in which no command can be made gives none as well, a trigger cell an empty list.
    static std::optional<TriggerList> LoadTrigger(const std::optional<std::string>& context,
                                                  const std::optional<std::string>& common);
    static std::optional<CommandList> LoadCommands(const std::optional<std::string>& context,
                                                   const std::optional<std::string>& common);

    int stepID() const { return m_GuideStepID; }
    Guide* guide() const { return m_Guide; }
    void setGuide(Guide* guide) { m_Guide = guide; }
    bool isTracking() const { return m_IsTracking; }
    const std::optional<TriggerList>& triggers() const { return m_TriggerList; }
    const std::optional<CommandList>& commands() const { return m_CommandList; }

private:
    int m_GuideStepID;
    // The owning guide, which outlives its steps.
    Guide* m_Guide = nullptr;
    std::optional<TriggerList> m_TriggerList;
    std::optional<CommandList> m_CommandList;
    bool m_IsTracking = false;
};
