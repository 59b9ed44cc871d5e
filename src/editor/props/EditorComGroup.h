// EditorComGroup<T>: a behaviour group of pooled rows of class T, one per entry of the selected item, reused
// by position across refreshes; rows are never given back to the pool. The group's height is the template
// row's height times the rows shown.
#pragma once

#include "core/log/Log.h"
#include "core/pool/GameObjectPool.h"
#include "core/system/TypeName.h"
#include "editor/props/BaseEditorCom.h"
#include "editor/props/ComInput.h"
#include "editor/props/ComTemplate.h"
#include "editor/props/GroupHeight.h"
#include "editor/props/MonoComGroup.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/prefab/PrefabFields.h"
#include "engine/ui/Button.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

template <std::derived_from<BaseEditorCom> T> class EditorComGroup : public MonoComGroup {
public:
    // Idle rows the pool keeps at most, and rows it makes in advance.
    static constexpr int kPoolMax = 30;
    static constexpr int kPoolInit = 10;

    // m_AddBtn: the add button; m_UIComPrefab: the row template's layout name (the row class's template
    // ComTemplate::DefaultName<T>() when the layout names none).
    void LayoutFields(Engine::PrefabFields& fields) {
        fields.Reference("m_AddBtn", m_AddBtn);
        fields.Field<std::string>("m_UIComPrefab", m_UIComPrefabName);
    }

    // Loads the template (unless one is set already), makes the pool "<template name>Pool" and binds the
    // add button.
    void Init() override {
        if (!m_UIComPrefab)
            m_UIComPrefab = ComTemplate::Load(
                m_UIComPrefabName.empty() ? ComTemplate::DefaultName<T>() : m_UIComPrefabName, transform());
        m_GoPool = std::make_shared<Vantrel::GameObjectPool>();
        if (Engine::GameObject* templ = m_UIComPrefab.get())
            m_GoPool->InitPool(templ->name() + "Pool", templ, nullptr, kPoolMax, kPoolInit);
        childComList.clear();
        ComInput::OnClick(m_AddBtn.get(), this, [this] { OnClickAddData(); });
    }
    // Hides every row handed out; a row whose object is gone is skipped.
    void Reset() override {
        for (const Engine::Ref<T>& row : childComList)
            if (T* live = row.get()) live->Reset();
    }
    // Adds one entry with default values under the kind's next key.
    virtual void AddData() {}

    // The add button: AddData, then UpdateUI.
    void OnClickAddData() {
        AddData();
        UpdateUI();
    }
    // Shows row i for key i of the list, reusing the rows handed out by position and taking new ones from
    // the pool; rows beyond the list keep their state.
    void AddSingleDataByIndex(const std::vector<int>& indexList) {
        for (std::size_t i = 0; i < indexList.size(); ++i) {
            T* row = i < childComList.size() ? childComList[i].get() : nullptr;
            if (row) {
                row->UpdateUIData(indexList[i]);
                row->SetActive(true);
                continue;
            }
            row = NewRow();
            if (!row) return;
            row->Init();
            row->UpdateUIData(indexList[i]);
            if (i < childComList.size())
                childComList[i] = row;
            else
                childComList.emplace_back(row);
        }
    }

    // The template row's height, in canvas units; 0 without a template.
    float RowHeight() const { return m_UIComPrefab ? GroupHeight::Of(*m_UIComPrefab.get()) : 0.0f; }
    // Sets the group's height to `rows` template rows.
    void SetRows(std::size_t rows) {
        GroupHeight::Set(*gameObject(), RowHeight() * static_cast<float>(rows));
    }

    Engine::Ref<Engine::Button> m_AddBtn;
    // The row template: an inactive object under the group carrying a T.
    Engine::Ref<Engine::GameObject> m_UIComPrefab;
    std::shared_ptr<Vantrel::GameObjectPool> m_GoPool;
    // Every row handed out, in the order first used.
    std::vector<Engine::Ref<T>> childComList;

protected:
    // A row from the pool, put under the group at scale 1 and shown; null (logged) when the template is
    // missing or carries no T.
    T* NewRow() {
        Engine::GameObject* go = m_GoPool ? m_GoPool->Allocate() : nullptr;
        if (!go) {
            Vantrel::Log::E("{0}: no row template, no row shown", Vantrel::ShortTypeName(typeid(*this)));
            return nullptr;
        }
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        go->SetActive(true);
        T* row = go->GetComponent<T>();
        if (!row) {
            Vantrel::Log::E("{0}: the row template {1} carries no {2}", Vantrel::ShortTypeName(typeid(*this)),
                            go->name(), Vantrel::ShortTypeName<T>());
            Engine::Destroy(go);
        }
        return row;
    }

private:
    std::string m_UIComPrefabName;
};
