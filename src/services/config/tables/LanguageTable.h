#pragma once
// The texts of one language by key.
#include "services/config/ConfigRow.h"
#include "services/config/ConfigTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class TDLanguage : public Vantrel::ConfigRow<TDLanguage> {
public:
    static constexpr std::string_view ClassName = "TDLanguage";

    std::optional<std::string> Key;
    std::optional<std::string> Value;

    static std::span<const Vantrel::ProtoColumn<TDLanguage>> Columns();
};

inline std::span<const Vantrel::ProtoColumn<TDLanguage>> TDLanguage::Columns() {
    static constexpr Vantrel::ProtoColumn<TDLanguage> columns[] = {
        Vantrel::IntColumn<TDLanguage>(1, "Id", &TDLanguage::Id),
        Vantrel::TextColumn<TDLanguage>(2, "Key", &TDLanguage::Key),
        Vantrel::TextColumn<TDLanguage>(3, "Value", &TDLanguage::Value),
    };
    return columns;
}

class LanguageTable : public Vantrel::ConfigTable<LanguageTable, TDLanguage> {
public:
    static constexpr std::string_view ClassName = "LanguageTable";

    // Key to text; a key given twice keeps its first text.
    std::unordered_map<std::string, std::string> kvMap;

    void AfterEndInit() override;

    // The text of the key; empty when the table lacks it.
    std::string GetValueByKey(const std::string& key) const;
    // Replaces each "{key}" by the key's text (expanding references inside it too) and marks "[...]" parts
    // with the highlight colour.
    std::string SuitDialogueName(std::string dialogueStr) const;
};
