#pragma once
// Base of every table row (TD...): the Id column and the generic codec over the row's columns.
#include "services/config/ProtoColumns.h"
#include "services/config/ProtoObject.h"
#include "services/config/Protobuf.h"

#include <memory>

namespace Vantrel {

template <class TRow> class ConfigRow : public ProtoObject, public IConfig {
public:
    int32_t Id = 0;

    int32_t GetId() const override { return Id; }
    void SetId(int32_t id) override { Id = id; }

    std::shared_ptr<ProtoObject> Clone() const override {
        return Utility::Protobuf::FromBytes<TRow>(
            Utility::Protobuf::ToBytes(static_cast<const TRow&>(*this)));
    }

    // A row message, length-delimited (groupField 0) or as the group of `groupField`.
    static std::shared_ptr<TRow> Decode(ProtoReader& reader, uint32_t groupField = 0) {
        auto row = std::make_shared<TRow>();
        ProtoColumns::ReadFields(reader, *row, groupField);
        return row;
    }
    size_t EncodedSize() const { return ProtoColumns::EncodedSize(static_cast<const TRow&>(*this)); }
    void Encode(ProtoWriter& writer) const {
        ProtoColumns::WriteFields(writer, static_cast<const TRow&>(*this));
    }
};

} // namespace Vantrel
