/*
 * Binds a row's picture and marker from the prefab and remaps both on cloning, since a clone still
 * holding the original's pointers would have Init change the original row.
 */
#include "stage/transition/ObtainExhibitItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/prefab/PrefabFields.h"

void ObtainExhibitItem::LayoutFields(Engine::PrefabFields& fields) {
    fields.Reference("noFindGo", noFindGo);
    fields.Reference("showImg", showImg);
}

void ObtainExhibitItem::OnCloned(const Engine::CloneMap& map) {
    noFindGo = map.Map(noFindGo);
    showImg = map.Map(showImg);
}

void ObtainExhibitItem::Init(const Engine::SpritePtr& sprite) {
    if (showImg) {
        showImg->SetSprite(sprite);
        showImg->SetNativeSize();
    }
    if (noFindGo) noFindGo->SetActive(false);
}
