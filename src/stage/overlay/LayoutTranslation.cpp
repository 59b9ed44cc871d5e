/*
 * Reads the layout's "key" into the inherited m_Key.
 */
#include "stage/overlay/LayoutTranslation.h"

void LayoutTranslation::LayoutFields(Engine::PrefabFields& fields) {
    fields.Field<std::string>("key", m_Key);
}
