#pragma once
// OptionItem: one option of a dialogue row, a pooled button that reports its target row and text.
#include "core/pool/ICacheAble.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

class OptionItem : public Engine::Behaviour, public Vantrel::ICacheAble {
public:
    using ClickAction = std::function<void(int index, const std::string& content)>;

    void LayoutFields(Engine::PrefabFields& fields);
    void OnCloned(const Engine::CloneMap& map) override;

    // Shows the option (placeholders filled, highlights marked) with its symbol, when given, and activates
    // it.
    void SetData(const std::string& content, Engine::SpritePtr emotionSp, int index, ClickAction action);
    void OnClick();
    // Forgets the row and the action, drops the button's listeners and hides the object.
    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void setCacheFlag(bool value) override { m_CacheFlag = value; }

    Engine::Ref<Engine::Button> choiceBtn;
    Engine::Ref<Engine::Text> selfTxt;
    Engine::Ref<Engine::Text> optionTxt;
    Engine::Ref<Engine::Image> symbolImage;
    int index = -1;
    std::string content;
    ClickAction clikAction;

private:
    bool m_CacheFlag = false;
};
