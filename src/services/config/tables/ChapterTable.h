/*
 * Maps the columns of a chapter row to members and declares the table of such rows, adding nothing
 * beyond what the table base supplies.
 */
#pragma once
// Chapter cards of the chapter choice screen, in file order.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TDChapter : public Vantrel::ConfigRow<TDChapter> {
public:
    static constexpr std::string_view ClassName = "TDChapter";

    // Held apart from Id, so neither number can stand in for the other without looking at the row.
    int32_t Chapter = 0;
    std::optional<std::string> Sprite;
    std::optional<std::string> Title;

    static std::span<const Vantrel::ProtoColumn<TDChapter>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDChapter>> TDChapter::Columns() {
    // A new member needs its own entry here, with an unused number, or the column list will not
    // mention it. The array is static because the span only points at it.
    static constexpr Vantrel::ProtoColumn<TDChapter> columns[] = {
        Vantrel::IntColumn<TDChapter>(1, "Id", &TDChapter::Id),
        Vantrel::IntColumn<TDChapter>(2, "Chapter", &TDChapter::Chapter),
        Vantrel::TextColumn<TDChapter>(3, "Sprite", &TDChapter::Sprite),
        Vantrel::TextColumn<TDChapter>(4, "Title", &TDChapter::Title),
    };
    return columns;
}

class ChapterTable : public Vantrel::ConfigTable<ChapterTable, TDChapter> {
public:
    static constexpr std::string_view ClassName = "ChapterTable";
};
