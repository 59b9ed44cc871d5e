#pragma once
// ReviewItem: one line of the dialogue history; a line that came with a tip has a button that appends the tip
// to the line in the highlight colour.
#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <string>

class ReviewItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Both texts show the line; the tip button shows only when there is a tip.
    void Init(const std::string& content, const std::string& tip);
    void OnClickTip();
    // Drops the tip button's listeners.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    // The row's sizing text and its visible text.
    Engine::Ref<Engine::Text> layoutTxt;
    Engine::Ref<Engine::Text> contentTxt;
    Engine::Ref<Engine::Button> tipBtn;
    std::string content;
    std::string tip;

private:
    void ShowText(const std::string& shown);

    bool m_CacheFlag = false;
};
