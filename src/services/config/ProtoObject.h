#pragma once
// The base of every configuration table and row, and the contracts the tables share.
#include <cstdint>
#include <memory>

namespace Vantrel {

class ISupportInitialize {
public:
    virtual ~ISupportInitialize() = default;
    virtual void BeginInit() = 0;
    virtual void EndInit() = 0;
};

// A table row: every row has an integer Id.
class IConfig {
public:
    virtual ~IConfig() = default;
    virtual int32_t GetId() const = 0;
    virtual void SetId(int32_t id) = 0;
};

class ProtoObject;

// A table that can take in the rows of another table of its class.
class IMerge {
public:
    virtual ~IMerge() = default;
    virtual void Merge(const ProtoObject& other) = 0;
};

// Tables and rows are shared objects: a table publishes itself from EndInit, so it must be owned by a
// shared_ptr (the codec always makes it so).
class ProtoObject : public ISupportInitialize, public std::enable_shared_from_this<ProtoObject> {
public:
    void BeginInit() override {}
    void EndInit() override {}
    virtual void AfterEndInit() {}
    // A copy made by encoding and decoding; a table copy runs EndInit and is published.
    virtual std::shared_ptr<ProtoObject> Clone() const = 0;
};

} // namespace Vantrel
