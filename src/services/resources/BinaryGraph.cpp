/*
 * Turns the root object of an asset table into bytes and back, in the record format of .NET binary
 * serialization, limited to the classes and record types an asset table uses. Reading has two
 * stages: GraphReader first stores every object as a Node under its id, then follows references
 * from the root to build typed objects, so a reference may come before its target. GraphWriter
 * puts the root first and the objects it refers to behind it, through a queue. Both work from the
 * class table in Classes(), and input that does not fit it ends in a BinaryGraphError.
 */
#include "services/resources/BinaryGraph.h"

#include "core/Format.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

namespace Vantrel {

namespace {

using SerializeData = AssetDataPackage::SerializeData;
using ABUnit = AssetDataPackage::ABUnit;
using UnitArray = std::vector<std::shared_ptr<ABUnit>>;
using RecordArray = std::vector<std::shared_ptr<AssetData>>;

// These numbers are the type bytes that open each record in the stream, so they are fixed by the
// format.
enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleString = 17,
};

// Also stored bytes. They say how a member or an array element is typed; a Primitive member is
// followed by a PrimitiveType byte in the class header.
enum BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4, StringArrayType = 6 };
enum PrimitiveType : std::uint8_t { Int16 = 7, Int32 = 8 };

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// Limits the recursion from ReadObject through ReadValue back to ReadObject, so nested data cannot
// use up the call stack. Top-level objects have depth 0; depth 16 still passes and 17 fails.
constexpr int kMaxDepth = 16;
// Text copied into the result may total this many times the file's size (a string is copied for every
// member that refers to it).
constexpr std::size_t kTextCopiesPerByte = 64;
// MemberSpec holds only views of these two names, so they have to be objects that last as long as
// the class table.
const std::string kUnitArrayClass = std::string(BinaryGraph::kUnitClass) + "[]";
const std::string kRecordArrayClass = std::string(BinaryGraph::kAssetDataClass) + "[]";

// The primitive field counts only for type Primitive, and className only for type Class.
struct MemberSpec {
    std::string_view name;
    std::uint8_t type;
    std::uint8_t primitive = 0;
    std::string_view className = {};
};

struct ClassSpec {
    std::string_view name;
    std::vector<MemberSpec> members;
};

// The order of members matters to the writer: ClassHeader writes the names in this order, and
// Write and WritePending write the values in the same order by hand. Change them together. The
// reader accepts another order but needs exactly these members.
const std::array<ClassSpec, 3>& Classes() {
    // One shared table is required, because the reader tells classes apart by the address of their
    // ClassSpec.
    static const std::array<ClassSpec, 3> classes{{
        {BinaryGraph::kPackageClass,
         {{"mKey", String},
          {"mAbUnitArray", Class, 0, kUnitArrayClass},
          {"mAssetDataArray", Class, 0, kRecordArrayClass}}},
        {BinaryGraph::kUnitClass, {{"abName", String}, {"abDepends", StringArrayType}}},
        {BinaryGraph::kAssetDataClass,
         {{"m_AssetName", String},
          {"m_OwnerBundleName", String},
          {"m_ABIndex", Primitive, Int32},
          {"m_AssetType", Primitive, Int16}}},
    }};
    return classes;
}

// This accessor and the two after it pick their class by position, so the table's rows must keep
// their places.
const ClassSpec& PackageSpec() {
    return Classes()[0];
}
const ClassSpec& UnitSpec() {
    return Classes()[1];
}
const ClassSpec& RecordSpec() {
    return Classes()[2];
}

// ---- reading ----

struct Value {
    // A default Value is null, which lets ReadElements add a run of nulls with a plain resize.
    enum class Kind { Null, Ref, Number } kind = Kind::Null;
    std::int32_t number = 0; // the object id of a reference, or the primitive's value
};

// The member order of a class as the stream declares it, shared by all objects that refer to it.
// If a file stores m_ABIndex first, order starts with 2, its place in the class table.
struct ClassLayout {
    const ClassSpec* spec = nullptr;
    std::vector<std::size_t> order; // the spec member of each stored member
};

// Only the fields of the node's kind are filled. References in values are still bare ids, resolved
// once the whole stream has been read.
struct Node {
    enum class Kind { Object, String, Array } kind = Kind::Object;
    const ClassLayout* layout = nullptr; // objects
    std::string text;                    // strings
    std::string_view elementClass;       // arrays: the element class, empty for strings
    std::vector<Value> values;           // members as stored, or elements
};

// Reads the graph within one element budget no larger than the file: every value read (each null of a run
// too) and every element, unit and record made from them costs one, so what a file can make the reader
// hold grows with its size, not with the counts it claims.
class GraphReader {
public:
    // A file of 100 bytes may hold 100 elements and have 6400 bytes of text copied into the
    // result.
    explicit GraphReader(std::span<const std::uint8_t> bytes)
        : m_Bytes(bytes), m_Elements(bytes.size()), m_Text(bytes.size() * kTextCopiesPerByte) {}

    // Reads top-level records up to MessageEnd, each object landing in m_Nodes, and only then
    // converts the root. Bytes after MessageEnd are not looked at.
    std::any Root() {
        ReadHeader();
        for (;;) {
            const std::uint8_t record = U8();
            if (record == MessageEnd) break;
            if (record == BinaryLibrary)
                ReadLibrary();
            else if (record == BinaryObjectString)
                ReadString();
            else if (IsObjectRecord(record))
                ReadObject(record, 0);
            else
                Fail(Format("record type {0} is not part of an asset table", record));
        }
        const auto root = m_Nodes.find(m_RootId);
        if (root == m_Nodes.end()) {
            // AddNode refuses the id 0, so a root id of 0 stands for no root and gives an empty
            // any.
            if (m_RootId == 0) return {};
            Fail(Format("the root object {0} is missing", m_RootId));
        }
        return Convert(root->second);
    }

private:
    // While typed objects are being built, the position in the message stays at the end of the
    // records read.
    [[noreturn]] void Fail(const std::string& what) const {
        throw BinaryGraphError(Format("Asset table graph: {0} (at byte {1})", what, m_Pos));
    }

    void Spend(std::size_t count) const {
        // Compared before subtracting, since the unsigned budget would wrap around to a huge
        // value. Callers spend before they allocate. The budgets are mutable because the const
        // conversion methods use them too.
        if (count > m_Elements) Fail("the data claims more elements than its size can hold");
        m_Elements -= count;
    }
    void SpendText(std::size_t bytes) const {
        if (bytes > m_Text) Fail("the data refers to more text than its size can hold");
        m_Text -= bytes;
    }

    void Need(std::size_t count) const {
        // Written as a subtraction so that a large count cannot overflow a sum. It relies on m_Pos
        // never passing the end, which holds because each advance is checked beforehand.
        if (m_Bytes.size() - m_Pos < count) Fail("the data ends inside a record");
    }
    std::uint8_t U8() {
        Need(1);
        return m_Bytes[m_Pos++];
    }
    std::uint32_t Unsigned(std::size_t width) {
        Need(width);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint32_t>(m_Bytes[m_Pos + i]) << (8 * i);
        m_Pos += width;
        return value;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(Unsigned(4)); }
    // The cast restores the sign: FF FF is read as 65535 and becomes -1.
    std::int16_t I16() { return static_cast<std::int16_t>(Unsigned(2)); }
    // A count that cannot exceed what the rest of the data could hold.
    std::size_t Count(std::int32_t value, const char* what) const {
        if (value < 0 || static_cast<std::size_t>(value) > m_Bytes.size() - m_Pos)
            Fail(Format("{0} {1} is out of range", what, value));
        return static_cast<std::size_t>(value);
    }
    std::string Text() {
        std::uint32_t length = 0;
        // The length comes in groups of seven bits, lowest first, with the top bit set while more
        // follow: C8 01 gives 72 + 128 = 200.
        for (int shift = 0;; shift += 7) {
            // The fifth byte is shifted by 28; a sixth would need 35, more than the 32-bit value
            // has.
            if (shift > 28) Fail("a string length is malformed");
            const std::uint8_t part = U8();
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) break;
        }
        if (length > 0x7FFFFFFF) Fail("a string length is malformed");
        // Checked before the string is built, so a false length fails without an allocation of
        // that size.
        Need(length);
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), length);
        m_Pos += length;
        return text;
    }

    // Strings are left out because they cannot contain other objects; callers handle them with
    // ReadString, outside the depth count.
    static bool IsObjectRecord(std::uint8_t record) {
        return record == ClassWithMembersAndTypes || record == ClassWithId || record == BinaryArray ||
               record == ArraySingleString;
    }

    void ReadHeader() {
        if (U8() != SerializedStreamHeader) Fail("the data does not start with a stream header");
        m_RootId = I32();
        I32(); // header id
        const std::int32_t major = I32();
        const std::int32_t minor = I32();
        if (major != 1 || minor != 0) Fail(Format("format version {0}.{1} is not 1.0", major, minor));
    }

    void ReadLibrary() {
        const std::int32_t id = I32();
        // The name is read only to get past it; later records name a library by id.
        Text();
        m_Libraries.push_back(id);
    }

    // A library has to be declared before the first record that uses it.
    void RequireLibrary(std::int32_t id) const {
        if (std::find(m_Libraries.begin(), m_Libraries.end(), id) == m_Libraries.end())
            Fail(Format("library {0} is not declared", id));
    }

    // Strings, objects and arrays share one id space, so an id can be used once among all of them.
    // The returned reference stays valid while nested objects are added, because unordered_map
    // does not move its elements when it grows; ReadMembers depends on that.
    Node& AddNode(std::int32_t id, Node::Kind kind) {
        if (id == 0) Fail("an object has the id 0");
        auto [it, added] = m_Nodes.try_emplace(id);
        if (!added) Fail(Format("object id {0} appears twice", id));
        it->second.kind = kind;
        return it->second;
    }

    std::int32_t ReadString() {
        const std::int32_t id = I32();
        std::string text = Text();
        AddNode(id, Node::Kind::String).text = std::move(text);
        return id;
    }

    std::int32_t ReadObject(std::uint8_t record, int depth) {
        if (depth > kMaxDepth) Fail("objects are nested too deeply");
        switch (record) {
        case ClassWithMembersAndTypes:
            return ReadClassWithTypes(depth);
        case ClassWithId: {
            const std::int32_t id = I32();
            const std::int32_t metadata = I32();
            // The metadata number is the id of an earlier object whose record carried the full
            // member list.
            const auto layout = m_Layouts.find(metadata);
            if (layout == m_Layouts.end())
                Fail(Format("object {0} refers to unknown class metadata {1}", id, metadata));
            ReadMembers(AddNode(id, Node::Kind::Object), *layout->second, depth);
            return id;
        }
        case BinaryArray:
            return ReadBinaryArray(depth);
        // Callers pass only types accepted by IsObjectRecord, so what remains here is
        // ArraySingleString.
        default: {
            const std::int32_t id = I32();
            const std::size_t length = Count(I32(), "the string array length");
            Node& node = AddNode(id, Node::Kind::Array);
            ReadElements(node, length, depth);
            return id;
        }
        }
    }

    std::int32_t ReadClassWithTypes(int depth) {
        const std::int32_t id = I32();
        const std::string name = Text();
        const auto spec = std::find_if(Classes().begin(), Classes().end(),
                                       [&](const ClassSpec& c) { return c.name == name; });
        if (spec == Classes().end()) Fail("class \"" + name + "\" is not part of an asset table");
        const std::size_t count = Count(I32(), "the member count");
        // The same count, with unknown and repeated names refused below, proves that each member
        // is present exactly once. Member relies on this when it looks one up.
        if (count != spec->members.size())
            Fail(Format("class {0} has {1} members, not {2}", name, count, spec->members.size()));
        auto layout = std::make_unique<ClassLayout>();
        layout->spec = &*spec;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string member = Text();
            const auto match = std::find_if(spec->members.begin(), spec->members.end(),
                                            [&](const MemberSpec& m) { return m.name == member; });
            const auto index = static_cast<std::size_t>(match - spec->members.begin());
            // For an unknown name, index equals the member count; this test rejects it before it
            // can be stored.
            if (match == spec->members.end() ||
                std::find(layout->order.begin(), layout->order.end(), index) != layout->order.end())
                Fail("class " + name + " has an unexpected member \"" + member + "\"");
            layout->order.push_back(index);
        }
        std::vector<std::uint8_t> types;
        for (std::size_t i = 0; i < count; ++i)
            types.push_back(U8());
        // The header lists all type bytes first and the details of primitive and class members
        // after them, hence a second loop. types[i] belongs to the i-th stored member, so its spec
        // is found through order.
        for (std::size_t i = 0; i < count; ++i) {
            const MemberSpec& member = spec->members[layout->order[i]];
            if (types[i] != member.type)
                Fail(Format("member {0} of {1} has type {2}", member.name, name, types[i]));
            if (member.type == Primitive) {
                const std::uint8_t primitive = U8();
                if (primitive != member.primitive)
                    Fail(Format("member {0} of {1} has primitive type {2}", member.name, name, primitive));
            } else if (member.type == Class) {
                const std::string className = Text();
                RequireLibrary(I32());
                if (className != member.className)
                    Fail(Format("member {0} of {1} has class \"{2}\"", member.name, name, className));
            }
        }
        RequireLibrary(I32());
        // Filed under this object's id so that later ClassWithId records can find it. Nodes keep a
        // plain pointer to the layout, which therefore has to last until conversion is over.
        const ClassLayout& stored = *(m_Layouts[id] = std::move(layout));
        ReadMembers(AddNode(id, Node::Kind::Object), stored, depth);
        return id;
    }

    // Pushes one value per entry of layout.order, so values[i] belongs to order[i]; Member uses
    // that pairing.
    void ReadMembers(Node& node, const ClassLayout& layout, int depth) {
        node.layout = &layout;
        for (std::size_t index : layout.order) {
            const MemberSpec& member = layout.spec->members[index];
            Spend(1);
            if (member.type == Primitive) {
                // An Int16 takes two bytes in the stream and is widened here, so both widths fit
                // Value::number.
                const std::int32_t number = member.primitive == Int32 ? I32() : I16();
                node.values.push_back({Value::Kind::Number, number});
            } else {
                node.values.push_back(ReadValue(depth));
            }
        }
    }

    std::int32_t ReadBinaryArray(int depth) {
        const std::int32_t id = I32();
        const std::uint8_t arrayType = U8();
        if (arrayType != 0) Fail(Format("array {0} is of kind {1}, not a single array", id, arrayType));
        const std::int32_t rank = I32();
        if (rank != 1) Fail(Format("array {0} has rank {1}", id, rank));
        const std::size_t length = Count(I32(), "the array length");
        const std::uint8_t elementType = U8();
        std::string_view elementClass;
        if (elementType == Class) {
            const std::string className = Text();
            RequireLibrary(I32());
            // The node gets the class table's name, not className: elementClass is only a view,
            // and the local string is gone when this block ends.
            if (className == UnitSpec().name)
                elementClass = UnitSpec().name;
            else if (className == RecordSpec().name)
                elementClass = RecordSpec().name;
            else
                Fail("array of class \"" + className + "\" is not part of an asset table");
        } else if (elementType != String) {
            Fail(Format("array {0} has elements of type {1}", id, elementType));
        }
        Node& node = AddNode(id, Node::Kind::Array);
        node.elementClass = elementClass;
        ReadElements(node, length, depth);
        return id;
    }

    void ReadElements(Node& node, std::size_t length, int depth) {
        // Nothing is reserved for the claimed length; the vector grows only as values are read and
        // paid for.
        std::vector<Value> values;
        while (values.size() < length) {
            Need(1);
            // Only looked at, not consumed, because ReadValue reads the type byte itself. The
            // branch for null runs steps over it.
            const std::uint8_t record = m_Bytes[m_Pos];
            if (record == ObjectNullMultiple256 || record == ObjectNullMultiple) {
                ++m_Pos;
                // The short form has a one-byte count and the long form a four-byte one.
                const std::int32_t raw = record == ObjectNullMultiple256 ? U8() : I32();
                // With a length of 5 and two values read, a run of 3 fits and a run of 4 fails.
                // Refusing 0 also means every run makes progress.
                if (raw < 1 || static_cast<std::size_t>(raw) > length - values.size())
                    Fail(Format("a run of {0} nulls does not fit its array", raw));
                Spend(static_cast<std::size_t>(raw));
                values.resize(values.size() + static_cast<std::size_t>(raw));
            } else {
                Spend(1);
                values.push_back(ReadValue(depth));
            }
        }
        node.values = std::move(values);
    }

    Value ReadValue(int depth) {
        std::uint8_t record = U8();
        // Library declarations may stand directly before a value; they are stored and passed over.
        while (record == BinaryLibrary) {
            ReadLibrary();
            record = U8();
        }
        if (record == ObjectNull) return {};
        // The target is not checked here, as it may come later in the stream; Target does so
        // during conversion.
        if (record == MemberReference) return {Value::Kind::Ref, I32()};
        // A string written in place becomes a reference to its node, so conversion treats it like
        // one that is referred to.
        if (record == BinaryObjectString) return {Value::Kind::Ref, ReadString()};
        if (IsObjectRecord(record)) return {Value::Kind::Ref, ReadObject(record, depth + 1)};
        Fail(Format("record type {0} cannot stand as a value", record));
    }

    // ---- typed objects ----

    const Node& Target(const Value& value, Node::Kind kind, std::string_view what) const {
        const auto found = m_Nodes.find(value.number);
        // Catches a null or a number where a reference is needed, an id that no object has, and an
        // object of another kind.
        if (value.kind != Value::Kind::Ref || found == m_Nodes.end() || found->second.kind != kind)
            Fail(Format("{0} refers to a missing or wrong object {1}", what, value.number));
        return found->second;
    }

    std::optional<std::string> OptionalText(const Value& value, std::string_view what) const {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const std::string& text = Target(value, Node::Kind::String, what).text;
        // One stored string can be referred to many times at five bytes each, and each use makes a
        // full copy. The copy is therefore paid for before it is made.
        SpendText(text.size());
        return text;
    }

    const Value& Member(const Node& node, std::string_view name) const {
        const ClassLayout& layout = *node.layout;
        // Searches by name because the stored order may differ from the class table.
        for (std::size_t i = 0; i < layout.order.size(); ++i)
            if (layout.spec->members[layout.order[i]].name == name) return node.values[i];
        Fail(Format("member {0} is missing", name));
    }

    const Node& Object(const Value& value, const ClassSpec& spec) const {
        const Node& node = Target(value, Node::Kind::Object, spec.name);
        // Comparing addresses is enough, since each layout points at an entry of the one class
        // table.
        if (node.layout->spec != &spec) Fail(Format("object {0} is not a {1}", value.number, spec.name));
        return node;
    }

    StringArray Strings(const Value& value) const {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const Node& node = Target(value, Node::Kind::Array, "a string array");
        if (!node.elementClass.empty()) Fail(Format("array {0} does not hold strings", value.number));
        // Paid again on each conversion, because several units may refer to the same array and
        // each gets its own copy.
        Spend(node.values.size());
        std::vector<std::string> out;
        // Null elements become empty strings, so the positions of the others do not change.
        for (const Value& element : node.values)
            out.push_back(OptionalText(element, "a string array element").value_or(""));
        return out;
    }

    ABUnit Unit(const Node& node) const {
        ABUnit unit;
        unit.abName = OptionalText(Member(node, "abName"), "abName").value_or("");
        // Assigned directly, past the ABUnit constructor, so an empty array stays an empty list
        // here and does not become none.
        unit.abDepends = Strings(Member(node, "abDepends"));
        return unit;
    }

    AssetData Record(const Node& node) const {
        AssetData record;
        record.SetAssetName(OptionalText(Member(node, "m_AssetName"), "m_AssetName").value_or(""));
        record.SetOwnerBundleName(OptionalText(Member(node, "m_OwnerBundleName"), "m_OwnerBundleName"));
        record.SetAssetBundleIndex(Member(node, "m_ABIndex").number);
        // The number was read as 16 bits and widened, so narrowing it again loses nothing.
        record.SetAssetType(static_cast<std::int16_t>(Member(node, "m_AssetType").number));
        return record;
    }

    template <class T, class Make>
    std::optional<std::vector<std::shared_ptr<T>>> Array(const Value& value, const ClassSpec& spec,
                                                         Make make) const {
        if (value.kind == Value::Kind::Null) return std::nullopt;
        const Node& node = Target(value, Node::Kind::Array, spec.name);
        if (node.elementClass != spec.name)
            Fail(Format("array {0} does not hold {1}", value.number, spec.name));
        Spend(node.values.size());
        std::vector<std::shared_ptr<T>> out;
        // Elements with the same id share one object: references 7, null, 7 give the same pointer
        // at positions 0 and 2. The map covers this one array only.
        std::map<std::int32_t, std::shared_ptr<T>> shared;
        for (const Value& element : node.values) {
            if (element.kind == Value::Kind::Null) {
                // Nulls keep their slots, because records find their bundle by its position in the
                // list.
                out.push_back(nullptr);
                continue;
            }
            std::shared_ptr<T>& item = shared[element.number];
            if (!item) {
                // The slots were paid for above; this pays for the object itself, once for each
                // distinct id.
                Spend(1);
                item = std::make_shared<T>(make(Object(element, spec)));
            }
            out.push_back(item);
        }
        return out;
    }

    // The type inside the returned any depends on the root: a string, a list, a single unit or
    // record, or the whole SerializeData.
    std::any Convert(const Node& root) const {
        switch (root.kind) {
        case Node::Kind::String:
            SpendText(root.text.size());
            return root.text;
        case Node::Kind::Array: {
            // Wraps the root's id as a reference, so a root array goes through the same checks as
            // a nested one.
            const Value self{Value::Kind::Ref, m_RootId};
            if (root.elementClass.empty()) return Strings(self);
            // Array returns none only for a null value and self is a reference, so the optional
            // can be dereferenced.
            if (root.elementClass == UnitSpec().name)
                return *Array<ABUnit>(self, UnitSpec(), [&](const Node& n) { return Unit(n); });
            return *Array<AssetData>(self, RecordSpec(), [&](const Node& n) { return Record(n); });
        }
        case Node::Kind::Object:
            break;
        }
        if (root.layout->spec == &UnitSpec()) return Unit(root);
        if (root.layout->spec == &RecordSpec()) return Record(root);
        // Units and records have returned by now, so the package class is the only one left of the
        // three.
        SerializeData data;
        data.mKey = OptionalText(Member(root, "mKey"), "mKey").value_or("");
        data.mAbUnitArray =
            Array<ABUnit>(Member(root, "mAbUnitArray"), UnitSpec(), [&](const Node& n) { return Unit(n); });
        data.mAssetDataArray = Array<AssetData>(Member(root, "mAssetDataArray"), RecordSpec(),
                                                [&](const Node& n) { return Record(n); });
        return data;
    }

    std::span<const std::uint8_t> m_Bytes;
    // What is left of the element budget and of the text budget.
    mutable std::size_t m_Elements;
    mutable std::size_t m_Text;
    std::size_t m_Pos = 0;
    std::int32_t m_RootId = 0;
    std::vector<std::int32_t> m_Libraries;
    std::unordered_map<std::int32_t, std::unique_ptr<ClassLayout>> m_Layouts;
    std::unordered_map<std::int32_t, Node> m_Nodes;
};

// ---- writing ----

class GraphWriter {
public:
    // Serves one call per writer: the ids, the tables of known objects and the output are not
    // reset. The root is written in place, and its arrays are only referred to here and follow
    // from the queue.
    std::vector<std::uint8_t> Write(const SerializeData& data) {
        U8(SerializedStreamHeader);
        I32(kRootId);
        I32(-1);
        // Major version 1 and minor version 0, the only pair ReadHeader accepts.
        I32(1);
        I32(0);
        U8(BinaryLibrary);
        I32(kLibraryId);
        Text(BinaryGraph::kLibraryName);

        U8(ClassWithMembersAndTypes);
        I32(kRootId);
        ClassHeader(PackageSpec());
        StringValue(data.mKey);
        if (data.mAbUnitArray)
            Reference(Schedule(Pending::Units, &*data.mAbUnitArray));
        else
            U8(ObjectNull);
        if (data.mAssetDataArray)
            Reference(Schedule(Pending::Records, &*data.mAssetDataArray));
        else
            U8(ObjectNull);

        // WritePending may add to the queue: arrays bring their elements, and units bring their
        // dependency lists. The end marker can only follow once nothing is left.
        while (!m_Queue.empty()) {
            // A copy, since pop_front destroys the element.
            const Pending next = m_Queue.front();
            m_Queue.pop_front();
            WritePending(next);
        }
        U8(MessageEnd);
        return std::move(m_Out);
    }

private:
    // The kind tells what type the untyped pointer really has, and WritePending casts by it, so
    // Schedule must be given a matching pair. The pointers lead into the caller's data, which has
    // to stay unchanged during Write.
    struct Pending {
        enum Kind { Units, Records, Unit, Record, Strings } kind;
        const void* object;
        std::int32_t id;
    };

    void U8(std::uint8_t value) { m_Out.push_back(value); }
    void Unsigned(std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            m_Out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void I32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
    void I16(std::int16_t value) { Unsigned(static_cast<std::uint16_t>(value), 2); }
    void Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // The counterpart of the reader's loop: 200 is written as C8 01. Running at least once
        // gives an empty string its single zero byte.
        do {
            std::uint8_t part = length & 0x7F;
            length >>= 7;
            if (length != 0) part |= 0x80;
            U8(part);
        } while (length != 0);
        m_Out.insert(m_Out.end(), text.begin(), text.end());
    }

    void ClassHeader(const ClassSpec& spec) {
        Text(spec.name);
        I32(static_cast<std::int32_t>(spec.members.size()));
        for (const MemberSpec& member : spec.members)
            Text(member.name);
        // Names, type bytes and details go out in three separate loops, because the reader expects
        // each group complete before the next.
        for (const MemberSpec& member : spec.members)
            U8(member.type);
        for (const MemberSpec& member : spec.members) {
            if (member.type == Primitive) U8(member.primitive);
            if (member.type == Class) {
                Text(member.className);
                I32(kLibraryId);
            }
        }
        I32(kLibraryId);
    }

    void Reference(std::int32_t id) {
        U8(MemberReference);
        I32(id);
    }

    // A string met before is a reference to its first object.
    void StringValue(const std::optional<std::string>& text) {
        // Only an absent text becomes null; an empty one is written as a string of length 0.
        if (!text) {
            U8(ObjectNull);
            return;
        }
        if (const auto seen = m_Strings.find(*text); seen != m_Strings.end()) {
            Reference(seen->second);
            return;
        }
        const std::int32_t id = m_NextId++;
        m_Strings.emplace(*text, id);
        U8(BinaryObjectString);
        I32(id);
        Text(*text);
    }

    std::int32_t Schedule(Pending::Kind kind, const void* object) {
        // Objects are recognised by address, so a unit or record listed twice is written once and
        // stays shared after reading.
        if (const auto seen = m_Objects.find(object); seen != m_Objects.end()) return seen->second;
        // The id is given out before the object is written, which lets the reference come first.
        const std::int32_t id = m_NextId++;
        m_Objects.emplace(object, id);
        m_Queue.push_back({kind, object, id});
        return id;
    }

    void Nulls(std::size_t count) {
        // One null takes one byte, 2 to 255 take two, and more take five: 300 becomes the type
        // byte followed by 2C 01 00 00. The count must be at least 1.
        if (count == 1) {
            U8(ObjectNull);
        } else if (count < 256) {
            U8(ObjectNullMultiple256);
            U8(static_cast<std::uint8_t>(count));
        } else {
            U8(ObjectNullMultiple);
            I32(static_cast<std::int32_t>(count));
        }
    }

    template <class T>
    void ObjectArray(std::int32_t id, const ClassSpec& spec, const std::vector<std::shared_ptr<T>>& items,
                     Pending::Kind kind) {
        U8(BinaryArray);
        I32(id);
        // This 0 and the 1 after it are the array kind and rank that ReadBinaryArray insists on.
        U8(0);
        I32(1);
        I32(static_cast<std::int32_t>(items.size()));
        U8(Class);
        Text(spec.name);
        I32(kLibraryId);
        std::size_t nulls = 0;
        for (const std::shared_ptr<T>& item : items) {
            if (!item) {
                ++nulls;
                continue;
            }
            // Waiting nulls go out before the next reference to keep the positions right: null,
            // null, A, null becomes a run of 2, a reference and a single null. The exchange sets
            // the counter back to zero.
            if (nulls > 0) Nulls(std::exchange(nulls, 0));
            Reference(Schedule(kind, item.get()));
        }
        if (nulls > 0) Nulls(nulls);
    }

    // The first object of a class carries its member list; later ones point at it.
    void ObjectStart(std::int32_t id, const ClassSpec& spec, std::int32_t& metadata) {
        // Zero can mark "none yet" because ids handed out by Schedule start above kLibraryId. The
        // caller's field is passed by reference and keeps the first object's id.
        if (metadata == 0) {
            metadata = id;
            U8(ClassWithMembersAndTypes);
            I32(id);
            ClassHeader(spec);
        } else {
            U8(ClassWithId);
            I32(id);
            I32(metadata);
        }
    }

    void WritePending(const Pending& next) {
        switch (next.kind) {
        case Pending::Units:
            ObjectArray(next.id, UnitSpec(), *static_cast<const UnitArray*>(next.object), Pending::Unit);
            break;
        case Pending::Records:
            ObjectArray(next.id, RecordSpec(), *static_cast<const RecordArray*>(next.object),
                        Pending::Record);
            break;
        case Pending::Unit: {
            const auto& unit = *static_cast<const ABUnit*>(next.object);
            ObjectStart(next.id, UnitSpec(), m_UnitMetadata);
            // The values have to follow the member order that ClassHeader declared: the name, then
            // the dependencies.
            StringValue(unit.abName);
            // The list is part of the unit, so equal lists in two units are written as two arrays,
            // while the names in them still share their strings.
            if (unit.abDepends)
                Reference(Schedule(Pending::Strings, &*unit.abDepends));
            else
                U8(ObjectNull);
            break;
        }
        case Pending::Record: {
            const auto& record = *static_cast<const AssetData*>(next.object);
            ObjectStart(next.id, RecordSpec(), m_RecordMetadata);
            StringValue(record.AssetName());
            StringValue(record.OwnerBundleName());
            I32(record.AssetBundleIndex());
            // Written as two bytes to match the Int16 declared for m_AssetType; a wider value
            // would shift everything after it.
            I16(record.AssetType());
            break;
        }
        case Pending::Strings: {
            const auto& names = *static_cast<const std::vector<std::string>*>(next.object);
            U8(ArraySingleString);
            I32(next.id);
            I32(static_cast<std::int32_t>(names.size()));
            for (const std::string& name : names)
                StringValue(name);
            break;
        }
        }
    }

    std::vector<std::uint8_t> m_Out;
    // Ids 1 and 2 belong to the root and the library, so the key string gets 3 and the two arrays,
    // when both are present, 4 and 5.
    std::int32_t m_NextId = kLibraryId + 1;
    std::unordered_map<std::string, std::int32_t> m_Strings;
    std::unordered_map<const void*, std::int32_t> m_Objects;
    std::deque<Pending> m_Queue;
    std::int32_t m_UnitMetadata = 0;
    std::int32_t m_RecordMetadata = 0;
};

} // namespace

std::vector<std::uint8_t> BinaryGraph::Write(const AssetDataPackage::SerializeData& data) {
    // A new writer for each call, so the ids start afresh.
    return GraphWriter().Write(data);
}

std::any BinaryGraph::Read(std::span<const std::uint8_t> bytes) {
    // The result owns copies of its texts, so the bytes are needed only during the call. Malformed
    // data leaves as a BinaryGraphError.
    return GraphReader(bytes).Root();
}

} // namespace Vantrel
