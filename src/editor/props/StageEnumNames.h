// The member names of the stage data's enumerations, the options of the property panel's drop-down lists.
#pragma once

#include "core/Format.h"
#include "engine/tween/Tweens.h"
#include "stage/data/StageEnums.h"

#include <string_view>
#include <utility>

// Each specialization pairs an enumeration's values with their texts in a constexpr array whose
// length follows from its list. A new enumerator needs a pair added here by hand, as nothing ties
// a table to its enumeration and the compiler does not report a gap. A specialization must also be
// declared before the first use that would instantiate EnumNames for that type, so code that needs
// these names has to include this header first.
template <> struct Vantrel::EnumNames<ClickType> {
    static constexpr std::pair<ClickType, std::string_view> entries[] = {
        {ClickType::Single, "Single"}, {ClickType::Quick, "Quick"}, {ClickType::Multi, "Multi"}};
};
// Left is the second pair here but the third in the AreaCheckType table, although both share the
// names Up, Down, Left and Right. A position in one table therefore means nothing in the other.
template <> struct Vantrel::EnumNames<DragType> {
    static constexpr std::pair<DragType, std::string_view> entries[] = {{DragType::Formal, "Formal"},
                                                                        {DragType::Left, "Left"},
                                                                        {DragType::Right, "Right"},
                                                                        {DragType::Up, "Up"},
                                                                        {DragType::Down, "Down"}};
};
// The text of the last pair is "DoAlpha", prefix included, like the enumerator; code that matches
// by text has to use that exact spelling.
template <> struct Vantrel::EnumNames<TweenType> {
    static constexpr std::pair<TweenType, std::string_view> entries[] = {{TweenType::Position, "Position"},
                                                                         {TweenType::Rotate, "Rotate"},
                                                                         {TweenType::Scale, "Scale"},
                                                                         {TweenType::DoAlpha, "DoAlpha"}};
};
// The texts are string_views onto literals, which live as long as the program, so they can be kept
// without copying.
template <> struct Vantrel::EnumNames<AudioType> {
    static constexpr std::pair<AudioType, std::string_view> entries[] = {{AudioType::Play, "Play"},
                                                                         {AudioType::Stop, "Stop"},
                                                                         {AudioType::Pause, "Pause"},
                                                                         {AudioType::Resume, "Resume"}};
};
template <> struct Vantrel::EnumNames<ConstraintType> {
    static constexpr std::pair<ConstraintType, std::string_view> entries[] = {{ConstraintType::And, "And"},
                                                                              {ConstraintType::Or, "Or"}};
};
// "Add" is also a text in the TipState table, so a text identifies a value only together with its
// enumeration.
template <> struct Vantrel::EnumNames<TriggerCounterType> {
    static constexpr std::pair<TriggerCounterType, std::string_view> entries[] = {
        {TriggerCounterType::Add, "Add"},
        {TriggerCounterType::Subtract, "Subtract"},
        {TriggerCounterType::Reset, "Reset"}};
};
template <> struct Vantrel::EnumNames<EffectType> {
    static constexpr std::pair<EffectType, std::string_view> entries[] = {
        {EffectType::ScreenShake, "ScreenShake"}, {EffectType::SelfShake, "SelfShake"}};
};
// None is an ordinary pair here, so code that walks the table meets it first, before the four
// directions.
template <> struct Vantrel::EnumNames<SwitchType> {
    static constexpr std::pair<SwitchType, std::string_view> entries[] = {
        {SwitchType::None, "None"},
        {SwitchType::Right2Left, "Right2Left"},
        {SwitchType::Left2Right, "Left2Right"},
        {SwitchType::Up2Down, "Up2Down"},
        {SwitchType::Down2Up, "Down2Up"}};
};
// Holds the four direction names of DragType in another order, plus Area; see the note there on
// positions.
template <> struct Vantrel::EnumNames<AreaCheckType> {
    static constexpr std::pair<AreaCheckType, std::string_view> entries[] = {{AreaCheckType::Up, "Up"},
                                                                             {AreaCheckType::Down, "Down"},
                                                                             {AreaCheckType::Left, "Left"},
                                                                             {AreaCheckType::Right, "Right"},
                                                                             {AreaCheckType::Area, "Area"}};
};
// Null is a normal enumerator with the text "Null", not a null pointer or a missing entry.
template <> struct Vantrel::EnumNames<TipState> {
    static constexpr std::pair<TipState, std::string_view> entries[] = {
        {TipState::Null, "Null"}, {TipState::Add, "Add"}, {TipState::Remove, "Remove"}};
};
// The one enumeration here from the Engine namespace, so its values need the Engine:: qualifier.
template <> struct Vantrel::EnumNames<Engine::RotateMode> {
    static constexpr std::pair<Engine::RotateMode, std::string_view> entries[] = {
        {Engine::RotateMode::Fast, "Fast"},
        {Engine::RotateMode::FastBeyond360, "FastBeyond360"},
        {Engine::RotateMode::WorldAxisAdd, "WorldAxisAdd"},
        {Engine::RotateMode::LocalAxisAdd, "LocalAxisAdd"}};
};
