/*
 * Describes one introduction page as a row of picture, sound and timing values, and declares the
 * table of those pages. The values are kept in their column form, and nothing here converts or
 * checks them.
 */
#pragma once
// Pages of the introduction.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDIntro : public Vantrel::ConfigRow<TDIntro> {
public:
    static constexpr std::string_view ClassName = "TDIntro";

    // A column separate from Id, and not used here to sort the pages.
    int32_t Index = 0;
    std::optional<std::string> Sprite;
    std::optional<std::string> Atlas;
    std::optional<std::string> Sound;
    std::optional<std::string> StartBGM;
    std::optional<std::string> EndBGM;
    // An integer rather than a bool, so the column's number is kept as it is.
    int32_t AutoPlay = 0;
    // Text, so a reader that needs a number must parse it and allow for an absent value.
    std::optional<std::string> Time;

    static std::span<const Vantrel::ProtoColumn<TDIntro>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDIntro>> TDIntro::Columns() {
    // The static array backs the returned span for the life of the program.
    static constexpr Vantrel::ProtoColumn<TDIntro> columns[] = {
        Vantrel::IntColumn<TDIntro>(1, "Id", &TDIntro::Id),
        Vantrel::IntColumn<TDIntro>(2, "Index", &TDIntro::Index),
        Vantrel::TextColumn<TDIntro>(3, "Sprite", &TDIntro::Sprite),
        Vantrel::TextColumn<TDIntro>(4, "Atlas", &TDIntro::Atlas),
        Vantrel::TextColumn<TDIntro>(5, "Sound", &TDIntro::Sound),
        Vantrel::TextColumn<TDIntro>(6, "StartBGM", &TDIntro::StartBGM),
        Vantrel::TextColumn<TDIntro>(7, "EndBGM", &TDIntro::EndBGM),
        Vantrel::IntColumn<TDIntro>(8, "AutoPlay", &TDIntro::AutoPlay),
        Vantrel::TextColumn<TDIntro>(9, "Time", &TDIntro::Time),
    };
    return columns;
}

class IntroTable : public Vantrel::ConfigTable<IntroTable, TDIntro> {
public:
    static constexpr std::string_view ClassName = "IntroTable";
};
