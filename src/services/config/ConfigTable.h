#pragma once
// Base of every configuration table (...Table): rows in file order, the id map, the lookups every table
// has, and the class's published table S, replaced whole by one atomic store.
#include "services/config/ConfigErrors.h"
#include "services/config/ProtoColumns.h"
#include "services/config/ProtoObject.h"
#include "services/config/Protobuf.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vantrel {

template <class TTable, class TRow> class ConfigTable : public ProtoObject, public IMerge {
public:
    using Row = TRow;
    using RowPtr = std::shared_ptr<TRow>;

    // Built by EndInit; not part of the file.
    std::unordered_map<int32_t, RowPtr> dict;
    // Field 1 of the file, in file order.
    std::vector<RowPtr> list;

    // The table in use; null until the first load of this class completes. Hold the returned pointer while
    // using the rows, lists and maps reached through it: a reload may replace it at any time.
    static std::shared_ptr<const TTable> S() { return s_Instance.load(std::memory_order_acquire); }

    // Rows' EndInit and the id map in file order, then AfterEndInit, then publication as S. A duplicate
    // Id stops it before anything is published.
    void EndInit() override {
        for (const RowPtr& row : list) {
            row->EndInit();
            if (!dict.emplace(row->Id, row).second)
                throw ConfigDataError(std::string(TTable::ClassName) + ": duplicate row Id " +
                                      std::to_string(row->Id));
        }
        AfterEndInit();
        s_Instance.store(std::static_pointer_cast<const TTable>(shared_from_this()),
                         std::memory_order_release);
    }

    RowPtr Get(int32_t id) const {
        const auto found = dict.find(id);
        if (found == dict.end()) throw ConfigNotFoundException(TRow::ClassName, id);
        return found->second;
    }
    bool Contain(int32_t id) const { return dict.contains(id); }
    const std::unordered_map<int32_t, RowPtr>& GetMap() const { return dict; }
    const std::vector<RowPtr>& GetList() const { return list; }
    // The first row in file order; null for an empty table.
    RowPtr GetOne() const { return dict.empty() ? nullptr : list.front(); }

    // Appends the other table's rows; the maps are not rebuilt. Another class is ignored.
    void Merge(const ProtoObject& other) override {
        if (const auto* table = dynamic_cast<const TTable*>(&other)) {
            const std::vector<RowPtr> rows = table->list;
            list.insert(list.end(), rows.begin(), rows.end());
        }
    }

    std::shared_ptr<ProtoObject> Clone() const override {
        return Utility::Protobuf::FromBytes<TTable>(
            Utility::Protobuf::ToBytes(static_cast<const TTable&>(*this)));
    }

    // Field 1 repeats once per row (length-delimited or as a group); other fields are skipped.
    static std::shared_ptr<TTable> Decode(ProtoReader& reader) {
        auto table = std::make_shared<TTable>();
        while (!reader.AtEnd()) {
            const ProtoTag tag = reader.ReadTag();
            if (tag.field != 1) {
                reader.SkipField(tag);
            } else if (tag.wire == WireType::LengthDelimited) {
                ProtoReader rowReader = reader.ReadSubMessage();
                table->list.push_back(TRow::Decode(rowReader));
            } else if (tag.wire == WireType::StartGroup) {
                table->list.push_back(TRow::Decode(reader, 1));
            } else {
                ProtoColumns::ThrowWrongWireType(TTable::ClassName, "list", tag);
            }
        }
        return table;
    }

    size_t EncodedSize() const {
        size_t size = 0;
        for (const RowPtr& row : list) {
            const size_t rowSize = row->EncodedSize();
            size += ProtoWriter::TagSize(1) + ProtoWriter::VarintSize(rowSize) + rowSize;
        }
        return size;
    }

    void Encode(ProtoWriter& writer) const {
        for (const RowPtr& row : list) {
            writer.WriteTag(1, WireType::LengthDelimited);
            writer.WriteVarint(row->EncodedSize());
            row->Encode(writer);
        }
    }

protected:
    // A part of this table that keeps the whole table alive while it is held.
    template <class T> std::shared_ptr<const T> Share(const T& part) const {
        return std::shared_ptr<const T>(shared_from_this(), &part);
    }

private:
    static inline std::atomic<std::shared_ptr<const TTable>> s_Instance;
};

} // namespace Vantrel
