// BaseEditorCom: the base of every row of the property panel. A row shows one behaviour entry of the
// selected item, remembers only the entry's key and writes each edit straight into the document.
#pragma once

#include "engine/Behaviour.h"

#include <cstddef>

class BaseEditorCom : public Engine::Behaviour {
public:
    // Called once, right after the row is made: binds the row's controls to its handlers.
    virtual void Init() {}
    // Takes the row's entry out of the document, fits the group's height and hides the row.
    virtual void RemoveFromData() {}
    // Remembers the key (data index or state, by the kind's key rule; unused by single-entry rows) and
    // writes the entry's fields into the controls.
    virtual void UpdateUIData(int index) {}
    // Hides the row.
    virtual void Reset() { SetActive(false); }

    // Shows or hides the row's object.
    void SetActive(bool b);

protected:
    // Sets the height of the group the row lies in to this row's height times `rows`.
    void FitGroup(std::size_t rows);
};
