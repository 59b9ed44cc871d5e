// IComGroup: the contract of a behaviour group of the property panel.
#pragma once

class IComGroup {
public:
    virtual ~IComGroup() = default;
    // Once, when the panel initialises.
    virtual void Init() = 0;
    // Shows the group's rows for the document as it is now.
    virtual void UpdateUI() = 0;
    // Hides every row of the group.
    virtual void Reset() = 0;
};
