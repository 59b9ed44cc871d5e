/*
 * Lets a test describe each row as a callback, so that its table passes the same parsing and load
 * checks as any other bytes. LoadTable lets load errors escape as exceptions; tests of broken rows
 * therefore pass the result of TableBytes to FromBytes themselves.
 */
#pragma once
// Builds table files from rows filled in code, and loads them through the real codec.
#include "services/config/Protobuf.h"
#include "support/ConsoleCapture.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ConfigTest {

template <class Table> using RowFill = std::function<void(typename Table::Row&)>;

// Each callback receives a fresh row, so columns it does not touch keep their defaults. Nothing is
// validated or published here, which allows broken tables to be encoded.
template <class Table> std::vector<uint8_t> TableBytes(const std::vector<RowFill<Table>>& fills) {
    auto table = std::make_shared<Table>();
    for (const auto& fill : fills) {
        auto row = std::make_shared<typename Table::Row>();
        fill(*row);
        table->list.push_back(row);
    }
    return Vantrel::Utility::Protobuf::ToBytes(*table);
}

template <class Table> std::shared_ptr<Table> LoadTable(const std::vector<RowFill<Table>>& fills) {
    return Vantrel::Utility::Protobuf::FromBytes<Table>(TableBytes<Table>(fills));
}

// Takes ints so that hex values and character literals can be mixed in one list.
inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

// The error lines captured so far, in order.
inline std::vector<std::string> Errors(const TestSupport::ConsoleCapture& capture) {
    std::vector<std::string> errors;
    for (const auto& [level, text] : capture.Lines())
        if (level == Engine::ConsoleLevel::Error || level == Engine::ConsoleLevel::Exception)
            errors.push_back(text);
    return errors;
}

} // namespace ConfigTest
