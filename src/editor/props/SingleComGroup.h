// SingleComGroup<T, Kind>: the group of a kind with one entry per item (Kind is a SingleKind). Its one row
// is a fresh copy of the template, made the first time the selected item has an entry, and never pooled.
#pragma once

#include "editor/props/ComKind.h"
#include "editor/props/EditorComGroup.h"
#include "engine/GameObject.h"

template <class T, class Kind> class SingleComGroup : public EditorComGroup<T> {
public:
    void UpdateUI() override {
        if (!Kind::Current()) {
            this->SetRows(0);
            return;
        }
        this->SetRows(1);
        if (!m_Row && this->m_UIComPrefab) {
            Engine::GameObject* go =
                Engine::Instantiate(*this->m_UIComPrefab.get(), this->transform(), false);
            go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            m_Row = go->GetComponent<T>();
            if (m_Row)
                m_Row->Init();
            else
                Engine::Destroy(go);
        }
        if (T* row = m_Row.get()) {
            row->UpdateUIData(0);
            row->SetActive(true);
        }
    }
    void Reset() override {
        if (T* row = m_Row.get()) row->Reset();
    }
    void AddData() override { Kind::Add(); }

    // The one row; empty until first shown.
    T* Row() const { return m_Row.get(); }

private:
    Engine::Ref<T> m_Row;
};
