#pragma once
// LayoutTranslation: a translated label whose language-table key a layout sets ("key"); it shows the key's
// text in the text widget of its object and again after every language switch.
#include "engine/prefab/PrefabFields.h"
#include "services/i18n/AutoTranslation.h"

class LayoutTranslation : public Vantrel::AutoTranslation {
public:
    void LayoutFields(Engine::PrefabFields& fields);
};
