/*
 * Edits the item tree stored in BaseDataMap, where each link is held twice: as the child's
 * parentObjectID and as an entry in the parent's childObjectIDList. Both setters first ask
 * IsSelfOrAncestor whether the change would close a loop and only then write, so a refusal leaves
 * the data untouched. Unlist takes an item out of its old parent's list while the old parent link
 * can still be read.
 */
#include "editor/props/ItemLinks.h"

#include "stage/data/StageData.h"

#include <algorithm>

namespace ItemLinks {

namespace {

// Does nothing when the parent names no item, as with -1 for the root, or does not list the child.
void Unlist(StageData& data, int parent, int child) {
    const auto found = data.BaseDataMap.find(parent);
    if (found == data.BaseDataMap.end()) return;
    std::vector<int>& list = found->second.childObjectIDList;
    const auto at = std::find(list.begin(), list.end(), child);
    if (at != list.end()) list.erase(at);
}

} // namespace

bool IsSelfOrAncestor(const StageData& data, int ancestor, int item) {
    // Every step climbs one link; more steps than items means a loop in the file's links.
    std::size_t steps = 0;
    // The bound is inclusive because a chain through all items needs one more pass for the final
    // link: with 3 items in the chain 3, 2, 1, -1 there are four comparisons. The comparison comes
    // before the lookup, so an ID that names no item, -1 included, still matches when the chain
    // ends in it.
    for (int at = item; steps <= data.BaseDataMap.size(); ++steps) {
        if (at == ancestor) return true;
        const auto found = data.BaseDataMap.find(at);
        if (found == data.BaseDataMap.end()) return false;
        at = found->second.parentObjectID;
    }
    return false;
}

bool SetParent(StageData& data, int item, int parent) {
    const auto self = data.BaseDataMap.find(item);
    if (self == data.BaseDataMap.end() || IsSelfOrAncestor(data, item, parent)) return false;
    Unlist(data, self->second.parentObjectID, item);
    if (const auto found = data.BaseDataMap.find(parent); found != data.BaseDataMap.end())
        found->second.childObjectIDList.push_back(item);
    // Written last, since Unlist above needs the old parent's ID.
    self->second.parentObjectID = parent;
    return true;
}

// Example: item 1 has children 2 and 3, item 5 sits under 4, and the new list is 3,5. Item 2 goes
// to the root, 3 stays, 5 leaves the list of 4 and gets parent 1, and item 1 ends with 3,5.
bool SetChildren(StageData& data, int item, const std::vector<int>& children) {
    const auto self = data.BaseDataMap.find(item);
    if (self == data.BaseDataMap.end()) return false;
    std::vector<int> list;
    for (int id : children) {
        // Every ID is checked before anything is written, so one bad ID rejects the whole list.
        if (IsSelfOrAncestor(data, id, item)) return false;
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
    for (int old : self->second.childObjectIDList) {
        if (std::find(list.begin(), list.end(), old) != list.end()) continue;
        const auto found = data.BaseDataMap.find(old);
        // An old entry whose parent link already names another item keeps that parent.
        if (found != data.BaseDataMap.end() && found->second.parentObjectID == item)
            found->second.parentObjectID = -1;
    }
    for (int id : list) {
        const auto found = data.BaseDataMap.find(id);
        if (found == data.BaseDataMap.end()) continue;
        // An item already under this parent needs no unlisting, because the whole list is replaced
        // below.
        if (found->second.parentObjectID != item) Unlist(data, found->second.parentObjectID, id);
        found->second.parentObjectID = item;
    }
    self->second.childObjectIDList = std::move(list);
    return true;
}

} // namespace ItemLinks
