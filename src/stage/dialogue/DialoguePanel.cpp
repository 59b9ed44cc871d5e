/*
 * Plays a conversation with tdIndex as the cursor. Handlers that move the cursor then call
 * SetDialogueData, which draws that row or, for an index outside the list, closes the panel and
 * runs the end callback. Drawing goes from speaker to background to options to command, and later
 * steps rely on earlier ones. Taps, chosen options and presented proof each move the cursor in
 * their own way, and the row's cells decide which of them is accepted. Portraits and option items
 * live in maps that closing the panel empties.
 */
#include "stage/dialogue/DialoguePanel.h"

#include "core/Format.h"
#include "core/log/Log.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "services/audio/AudioDefine.h"
#include "services/audio/AudioMgr.h"
#include "services/config/tables/LanguageTable.h"
#include "services/config/tables/PackageTable.h"
#include "services/resources/ResLoader.h"
#include "services/ui/UIMgr.h"
#include "stage/data/PlayerData.h"
#include "stage/dialogue/AutoPopText.h"
#include "stage/dialogue/DialogueAssets.h"
#include "stage/dialogue/DialogueCells.h"
#include "stage/dialogue/DialogueStage.h"
#include "stage/dialogue/OptionItem.h"
#include "stage/flow/StageAnalytics.h"
#include "stage/package/PackagePanel.h"
#include "stage/runtime/StageSprites.h"

#include <vector>

namespace {

// An absent cell and an empty one read the same from here on. The reference points into the
// argument or at a static string, so it must not outlive the row it was taken from.
const std::string& Cell(const std::optional<std::string>& cell) {
    static const std::string empty;
    return cell ? *cell : empty;
}

void ClickSound() {
    Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::Click));
}

// The language-table key of the player character's shown name: options are the player's own lines.
constexpr const char* kPlayerNameKey = "Dialogue_Player";
// The language-table key of the message a proof that proves nothing shows.
constexpr const char* kWrongProofKey = "FloatMsg_WrongProof";

std::string LanguageText(const char* key) {
    const auto table = LanguageTable::S();
    return table ? table->GetValueByKey(key) : std::string();
}

void SetActive(Engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// The name plate: the parent of a name text.
void SetPlate(Engine::Text* name, bool active) {
    if (!name) return;
    Engine::Transform* plate = name->transform()->parent();
    (plate ? plate->gameObject() : name->gameObject())->SetActive(active);
}

// The dimming image is the portrait's first child. A portrait without children, or whose first
// child has no image, has no dimming, and callers test for null.
Engine::Image* DimmingOf(Engine::Image* portrait) {
    if (!portrait || portrait->transform()->childCount() == 0) return nullptr;
    return portrait->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
}

// Null for a sprite without a portrait and for an empty name, because ShowSpeaker stores portraits
// under non-empty sprite names alone.
Engine::Image* Portrait(Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>>& roles,
                        const std::string& sprite) {
    auto found = roles.find(sprite);
    return found == roles.end() ? nullptr : found->second.get();
}

} // namespace

void DialoguePanel::LayoutFields(Engine::PrefabFields& fields) {
    AbstractPanel::LayoutFields(fields);
    // Binds a name to a member through a getter and a setter. Both hold a reference to the member
    // itself, so the binding is valid only while this panel lives.
    auto ref = [&fields]<class T>(std::string_view name, T*& member) {
        fields.Reference<T>(
            name, [&member] { return member; }, [&member](T* value) { member = value; });
    };
    ref("itemParGo", itemParGo);
    ref("skipBtn", skipBtn);
    ref("autoBtn", autoBtn);
    ref("nextBtn0", nextBtn0);
    ref("nextBtn1", nextBtn1);
    ref("leftNameTxt", leftNameTxt);
    ref("rightNameTxt", rightNameTxt);
    ref("leftSymbolImage", leftSymbolImage);
    ref("rightSymbolImage", rightSymbolImage);
    ref("contentTxt", contentTxt);
    ref("leftRoleImage", leftRoleImage);
    ref("rightRoleImage", rightRoleImage);
    ref("backgroundImage", backgroundImage);
    ref("introText", introText);
    ref("bottomGo", bottomGo);
    ref("itemChoiceMaskGo", itemChoiceMaskGo);
}

// Dereferences resLoader, as LoadAtlas does, so both need to run after OnPanelInit has allocated
// it and before OnDestroy resets it.
Engine::GameObject* DialoguePanel::LoadOptionTemplate() {
    return DialogueAssets::LoadTemplate(*resLoader, "OptionItem", transform());
}

Engine::SpriteAtlasPtr DialoguePanel::LoadAtlas(const std::string& name) {
    return DialogueAssets::LoadAtlas(*resLoader, name);
}

// Both branches must list the same events and handlers. One left out of the second would still
// point at this panel after OnDestroy.
void DialoguePanel::Register(bool add) {
    auto& bus = Vantrel::EventSystem::S();
    if (add) {
        bus.Register(Vantrel::GEID::PostProof, this, &DialoguePanel::OnPostProof);
        bus.Register(Vantrel::GEID::GameStart, this, &DialoguePanel::OnGameStart);
    } else {
        bus.UnRegister(Vantrel::GEID::PostProof, this, &DialoguePanel::OnPostProof);
        bus.UnRegister(Vantrel::GEID::GameStart, this, &DialoguePanel::OnGameStart);
    }
}

void DialoguePanel::OnPanelInit() {
    itemMap.clear();
    // The loader comes first because the option template and the emotion atlas below are loaded
    // through it.
    resLoader = Vantrel::ResLoader::Allocate();
    if (skipBtn) skipBtn->onClick().AddListener([this] { OnClickSkip(); });
    if (autoBtn) autoBtn->onClick().AddListener([this] { OnClickAuto(); });
    for (Engine::Button* next : {nextBtn0, nextBtn1})
        if (next) next->onClick().AddListener([this] { OnClickNext(); });
    objectPool = std::make_shared<Vantrel::GameObjectPool>();
    objectPool->InitPool("OptionItemPool", LoadOptionTemplate(), nullptr, kPoolMax, kPoolInit);
    emotionAtlas = LoadAtlas("EmotionAtlas");
    Register(true);
    if (contentTxt) contentTxt->SetCallback([this] { ShowedCallback(); });
    leftRoleMap.clear();
    rightRoleMap.clear();
    // Each template's laid-out position becomes its side's home, and the template is then parked
    // 500 further out and hidden. With a left template at x -300, home is -300 and the template
    // waits at -800; a right one at 300 waits at 800. Home must be read before the shift, since
    // portraits are cloned at the parked place and slide to home.
    for (auto [templ, home, sign] : {std::tuple{leftRoleImage, &leftRoleInitPos, -1.0f},
                                     std::tuple{rightRoleImage, &rightRoleInitPos, 1.0f}}) {
        if (!templ) continue;
        Engine::Transform* t = templ->transform();
        *home = t->localPosition();
        t->SetLocalPosition(*home + Engine::Vec3{sign * kTemplateOffset, 0, 0});
        SetActive(templ, false);
        if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    }
}

void DialoguePanel::OnPanelOpen(const std::vector<std::any>& args) {
    changeDirFlag.clear();
    curLeftRole.clear();
    curRightRole.clear();
    haveTip = false;
    SetActive(itemChoiceMaskGo, false);
    // Paused before the first row: a conversation that ends at once closes the panel and resumes the game.
    DialogueStage::SetPaused(true);
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
        // argument ends in the log line below. The argument must hold exactly this shared_ptr
        // type.
        const auto* data = std::any_cast<std::shared_ptr<ProcessedDialogueData>>(&args[0]);
        if (data && *data) {
            processedData = *data;
            // Cleared before the first row is shown, so that a callback left from an earlier
            // conversation cannot run if this one ends at once.
            endCallback = nullptr;
            m_Playing = true;
            tdIndex = 0;
            SetNextInteractable(true);
            SetDialogueData();
        } else {
            Vantrel::Log::E("DialoguePanel: opened without a conversation");
        }
    }
    SetActive(skipBtn, false);
    ClickSound();
    transform()->SetAsLastSibling();
}

void DialoguePanel::SetEndCallback(std::function<void()> action) {
    endCallback = std::move(action);
}

// Looks the row up by its key in the map, not by its place in the list. Null without a
// conversation and for an index the map lacks, such as the -1 that skipping sets.
std::shared_ptr<TDDialogueData> DialoguePanel::curDialogueData() const {
    if (!processedData) return nullptr;
    auto found = processedData->dialogueDataMap.find(tdIndex);
    return found == processedData->dialogueDataMap.end() ? nullptr : found->second;
}

std::string DialoguePanel::Suit(const std::optional<std::string>& text) const {
    const auto table = LanguageTable::S();
    return table ? table->SuitDialogueName(Cell(text)) : Cell(text);
}

// With three rows, indexes 0 to 2 are shown, while 3 (stepping past the end) and -1 (skipping) end
// the conversation quietly. An index in range that the map lacks ends it too, but is logged.
void DialoguePanel::SetDialogueData() {
    const int count = processedData ? static_cast<int>(processedData->dialogueDataList.size()) : 0;
    std::shared_ptr<TDDialogueData> row = tdIndex < 0 || tdIndex >= count ? nullptr : curDialogueData();
    if (!row && tdIndex >= 0 && tdIndex < count)
        Vantrel::Log::E("DialoguePanel: conversation {0} has no row {1}; it ends",
                        processedData ? processedData->Group : std::string(), tdIndex);
    if (!row) {
        m_Playing = false;
        CloseSelfPanel();
        if (endCallback) {
            // The callback is moved out before it runs because it may turn the object to a state
            // that opens this panel again and sets a new callback. Called in place, it would be
            // replaced while still running.
            const auto callback = std::move(endCallback);
            endCallback = nullptr;
            callback();
        }
        return;
    }
    // One row with a tip is enough: the flag stays set until the next opening, and OnPanelClose
    // sends the tip event from it.
    if (!Cell(row->Tip).empty()) haveTip = true;
    // Narration bypasses SetRole, so the portraits and changeDirFlag keep the last speaker's
    // state. Left, Middle, Left therefore counts as the same side still speaking, and the portrait
    // does not bounce again. Narration is also not sent to the history.
    if (Cell(row->Direction) == "Middle") {
        if (introText) {
            SetActive(introText, true);
            introText->SetText(Cell(row->Content));
        }
        SetActive(bottomGo, false);
    } else {
        SetActive(introText, false);
        // Must come before the history line below, which uses the curName set here.
        SetRole();
        // A proof row's content becomes the prompt of the inventory, so the spoken text is cleared
        // and nothing goes to the history.
        if (!Cell(row->Proof).empty()) {
            if (contentTxt) contentTxt->SetText("");
            OpenProofChoice(*row);
        } else if (Cell(row->Content).empty()) {
            if (contentTxt) contentTxt->SetText("");
        } else {
            if (contentTxt) contentTxt->SetText(Cell(row->Content));
            Vantrel::EventSystem::S().Send(
                Vantrel::GEID::AddDialogueData,
                {std::string("<color=black>" + curName + "</color>：" + Suit(row->Content)), Suit(row->Tip)});
        }
    }
    SetBackground();
    SetDialogueOption();
    // Zero means the row sets no record, and the earlier value stays. OnClickReview goes back to
    // this index.
    if (row->Record != 0) recordIndex = row->Record;
    // Runs after SetBackground, so a background move starts from the position this same row has
    // just given it.
    RunCommand(*row);
}

void DialoguePanel::RunCommand(const TDDialogueData& row) {
    const std::string& command = Cell(row.Command);
    if (command.empty()) return;
    if (command == "ShakeScreen") {
        Engine::ShakeSettings shake;
        shake.strength = {10, 10, 0};
        shake.vibrato = 10;
        shake.randomness = 90;
        shake.fadeOut = true;
        Engine::Transform* self = transform();
        Engine::Ref<Engine::Transform> ref(self);
        // Shakes x and y by a strength of 10 for half a second, then puts the panel back at local
        // zero, which must therefore be its resting place. The reference covers a panel that is
        // gone before the shake completes.
        Engine::Tweens::ShakePosition(self, kShakeTime, shake)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([ref] {
                if (Engine::Transform* t = ref.get()) t->SetLocalPosition({0, 0, 0});
            });
        return;
    }
    // A loose test that merely sorts out other commands; ParseMove decides whether the text really
    // is a move.
    if (command.find("Move") == std::string::npos) {
        Vantrel::Log::W("DialoguePanel: row {0} has the unknown command \"{1}\"; skipped", row.Id, command);
        return;
    }
    const auto move = DialogueCells::ParseMove(command);
    if (!move) {
        Vantrel::Log::W("DialoguePanel: row {0} has the malformed command \"{1}\"; skipped", row.Id, command);
        return;
    }
    if (!backgroundImage) return;
    Engine::Transform* background = backgroundImage->transform();
    if (move->reset) {
        background->SetLocalPosition({0, 0, 0});
        return;
    }
    Engine::Tweens::LocalMove(background, move->to, move->duration).SetEase(Engine::Ease::Linear);
}

// Brings the speaker's portrait forward and dims the listener. A new sprite of the same character
// is swapped in place, another character slides in while the old one slides out, and an unchanged
// sprite bounces when the turn has changed sides. These cases compare against speaker.curRole and
// changeDirFlag, which still describe the earlier row here.
void DialoguePanel::ShowSpeaker(Side& speaker, Side& other, Engine::Image* symbolImage,
                                const TDDialogueData& row, const Engine::SpriteAtlasPtr& atlas) {
    const std::string& name = Cell(row.Name);
    const std::string& roleSprite = Cell(row.RoleSprite);
    const std::string& direction = Cell(row.Direction);
    if (speaker.nameTxt) {
        speaker.nameTxt->SetText(curName);
        SetPlate(speaker.nameTxt, true);
    }
    Engine::Image* previous = Portrait(speaker.roles, speaker.curRole);
    Engine::SpritePtr sprite = atlas && !roleSprite.empty() ? atlas->GetSprite(roleSprite) : nullptr;
    if (sprite && speaker.templ) {
        Engine::Image* portrait = Portrait(speaker.roles, roleSprite);
        // One portrait is cloned per sprite name and side, then reused until the panel closes. The
        // clone starts at the template's parked position, out of place, which gives the first
        // entrance its slide.
        if (!portrait) {
            Engine::Transform* parent = speaker.templ->transform()->parent();
            portrait = Engine::Instantiate(*speaker.templ, parent);
            portrait->gameObject()->SetName(speaker.templ->gameObject()->name() + "_" + roleSprite);
            portrait->transform()->SetLocalScale(Engine::Vec3::one());
            portrait->transform()->SetLocalPosition(speaker.templ->transform()->localPosition());
            speaker.roles[roleSprite] = portrait;
        }
        // Set on reuse too: the atlas depends on the speaker's name, so the same sprite name can
        // stand for a different picture.
        portrait->SetSprite(sprite);
        Engine::Image* dimming = DimmingOf(portrait);
        if (dimming) dimming->SetSprite(sprite);
        portrait->gameObject()->SetActive(true);
        if (dimming) dimming->gameObject()->SetActive(false);
        portrait->SetNativeSize();
        if (Engine::Transform* parent = portrait->transform()->parent()) parent->SetAsLastSibling();
        Engine::Transform* t = portrait->transform();
        // The old sprite name containing the speaker's name marks the same character with another
        // picture: with name Ann, going from Ann_1 to Ann_2 swaps at home and grows from 0.9 to 1.
        // SetRole rules out an empty name, so an empty curRole does not match and the first
        // portrait slides in instead.
        if (roleSprite != speaker.curRole && speaker.curRole.find(name) != std::string::npos) {
            Engine::Tweens::Kill(t);
            t->SetLocalPosition(speaker.home);
            t->SetLocalScale({kDimScale, kDimScale, kDimScale});
            Engine::Tweens::Scale(t, Engine::Vec3::one(), kBounce);
            if (previous && previous != portrait) previous->gameObject()->SetActive(false);
        } else if (roleSprite != speaker.curRole) {
            // A different character slides to home within changeRoleInterval. The scale is reset
            // because a reused portrait may still have the 0.9 it got as a listener.
            Engine::Tweens::Kill(t);
            t->SetLocalScale(Engine::Vec3::one());
            Engine::Tweens::LocalMoveX(t, speaker.home.x, changeRoleInterval);
            // The old portrait leaves by 750 on its own side: from home -300 to -1050 on the left,
            // from 300 to 1050 on the right. It stays active and in the map, so it slides back
            // from there if its character returns.
            if (previous && previous != portrait)
                Engine::Tweens::LocalMoveX(previous->transform(), speaker.home.x + speaker.sign * kSlideOut,
                                           changeRoleInterval);
        } else if (changeDirFlag != direction) {
            // Same picture, but the other side spoke last: the bounce alone marks the new turn.
            // When neither sprite nor side has changed, no case applies and the portrait stays
            // still.
            Engine::Tweens::Kill(t);
            t->SetLocalScale({kDimScale, kDimScale, kDimScale});
            Engine::Tweens::Scale(t, Engine::Vec3::one(), kBounce);
        }
    } else if (previous) {
        // Without a usable sprite the side is emptied, and the speaker is shown by name plate and
        // text alone.
        Engine::Tweens::LocalMoveX(previous->transform(), speaker.home.x + speaker.sign * kSlideOut,
                                   changeRoleInterval);
    }
    // The listener is dimmed only when the turn changes, so several rows from one side do not
    // restart its tween.
    if (changeDirFlag != direction) {
        if (Engine::Image* listener = Portrait(other.roles, other.curRole)) {
            Engine::Tweens::Scale(listener->transform(), kDimScale, kBounce);
            if (Engine::Image* dimming = DimmingOf(listener)) dimming->gameObject()->SetActive(true);
        }
    }
    const std::string& symbol = Cell(row.Symbol);
    // On a row with options the symbols belong to the options, where SetDialogueOption places
    // them, so none is shown beside the speaker.
    if (!symbol.empty() && Cell(row.Option).empty() && symbolImage) {
        Engine::SpritePtr symbolSprite = emotionAtlas ? emotionAtlas->GetSprite(symbol) : nullptr;
        if (symbolSprite) {
            symbolImage->SetSprite(symbolSprite);
            symbolImage->gameObject()->SetActive(true);
        } else {
            Vantrel::Log::W("DialoguePanel: no emotion symbol \"{0}\"", symbol);
        }
    }
    // Written last, since the comparisons above need the earlier sprite. It goes through the
    // reference into curLeftRole or curRightRole and so lasts to the next row.
    speaker.curRole = roleSprite;
}

// Hides both symbols and both name plates first; ShowSpeaker turns on again what this row needs. A
// direction other than Left or Right shows no portrait or plate, but the text area stays and
// curName is still set for the history.
void DialoguePanel::SetRole() {
    const auto row = curDialogueData();
    if (!row) return;
    SetActive(leftSymbolImage, false);
    SetActive(rightSymbolImage, false);
    SetPlate(leftNameTxt, false);
    SetPlate(rightNameTxt, false);
    const std::string& name = Cell(row->Name);
    const std::string& direction = Cell(row->Direction);
    if (name.empty()) {
        SetActive(bottomGo, false);
        changeDirFlag = direction;
        return;
    }
    // The atlas is chosen by the raw Name cell, not the translated one: Ann loads AnnAtlas, and
    // RoleCommonAtlas serves characters without their own.
    Engine::SpriteAtlasPtr atlas = LoadAtlas(name + "Atlas");
    if (!atlas) atlas = LoadAtlas("RoleCommonAtlas");
    const auto table = LanguageTable::S();
    const std::string shown = table ? table->GetValueByKey(name) : std::string();
    curName = shown.empty() ? name : shown;
    Side left{leftRoleImage, leftNameTxt, leftRoleMap, leftRoleInitPos, curLeftRole, -1.0f};
    Side right{rightRoleImage, rightNameTxt, rightRoleMap, rightRoleInitPos, curRightRole, 1.0f};
    // The symbol image handed over is the one on the side opposite the speaker.
    if (direction == "Left")
        ShowSpeaker(left, right, rightSymbolImage, *row, atlas);
    else if (direction == "Right")
        ShowSpeaker(right, left, leftSymbolImage, *row, atlas);
    SetActive(bottomGo, true);
    // Must follow ShowSpeaker, which compares the row's direction with the earlier one to detect a
    // change of turn.
    changeDirFlag = direction;
}

void DialoguePanel::SetBackground() {
    const auto row = curDialogueData();
    if (!row || !backgroundImage) return;
    const std::string& cell = Cell(row->Background);
    if (cell.empty()) {
        // An empty cell hides the background by zero scale and leaves it active, so the success
        // path below has to restore the scale. A malformed cell or an unknown sprite leaves the
        // earlier background as it was.
        backgroundImage->transform()->SetLocalScale({0, 0, 0});
        return;
    }
    const auto background = DialogueCells::ParseBackground(cell);
    if (!background) {
        Vantrel::Log::W("DialoguePanel: row {0} has the malformed Background \"{1}\"; skipped", row->Id,
                        cell);
        return;
    }
    Engine::SpritePtr sprite =
        StageSprites::CurSA ? StageSprites::CurSA->GetSprite(background->sprite) : nullptr;
    if (!sprite) {
        Vantrel::Log::W("DialoguePanel: the stage atlas has no background \"{0}\"; skipped",
                        background->sprite);
        return;
    }
    backgroundImage->SetSprite(sprite);
    backgroundImage->SetNativeSize();
    backgroundImage->transform()->SetLocalScale(Engine::Vec3::one());
    backgroundImage->transform()->SetLocalPosition(background->position);
}

void DialoguePanel::SetDialogueOption() {
    const auto row = curDialogueData();
    if (!row || Cell(row->Option).empty()) {
        SetActive(itemChoiceMaskGo, false);
        return;
    }
    SetActive(itemChoiceMaskGo, true);
    // Items of an earlier option row go back to the pool before new ones are taken.
    ClearOption();
    if (!itemParGo || itemParGo->transform()->childCount() == 0) {
        Vantrel::Log::E("DialoguePanel: the layout has no option area");
        return;
    }
    itemParGo->SetActive(true);
    Engine::Transform* list = itemParGo->transform()->GetChild(0);
    auto* group = list->gameObject()->GetComponent<Engine::LayoutGroup>();
    // The layout group is on just long enough to place the items. It is switched off again before
    // the slides, because an active group could overwrite the x positions the tweens set.
    if (group) group->SetEnabled(true);
    for (const auto& [text, target] : row->optionMap) {
        Engine::GameObject* go = objectPool ? objectPool->Allocate() : nullptr;
        auto* item = go ? go->GetComponent<OptionItem>() : nullptr;
        if (!item) {
            Vantrel::Log::E("DialoguePanel: no option item could be made");
            // An object without an OptionItem goes back to the pool, and the options made so far
            // are still shown.
            if (go) objectPool->Recycle(go);
            break;
        }
        go->transform()->SetParent(list, false);
        go->transform()->SetLocalScale(Engine::Vec3::one());
        const auto symbol = row->symbolMap.find(text);
        Engine::SpritePtr sprite = symbol != row->symbolMap.end() && !symbol->second.empty() && emotionAtlas
                                       ? emotionAtlas->GetSprite(symbol->second)
                                       : nullptr;
        item->SetData(text, sprite, target,
                      [this](int index, const std::string& content) { OnClickOption(index, content); });
        itemMap[text] = item;
        if (auto* rect = go->rectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    if (auto* rect = list->gameObject()->rectTransform())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (group) group->SetEnabled(false);
    int i = 0;
    for (auto& [text, ref] : itemMap) {
        OptionItem* item = ref.get();
        if (!item) continue;
        Engine::Transform* t = item->transform();
        const Engine::Vec3 at = t->localPosition();
        // Items enter from alternating sides, the first from x -1000, the second from 1000, and
        // meet at x 0 after 0.2 seconds. The y comes from the layout pass above, so it has to be
        // finished by now.
        t->SetLocalPosition({i % 2 == 0 ? -kOptionOffset : kOptionOffset, at.y, 0});
        Engine::Tweens::LocalMoveX(t, 0, kOptionSlide).SetEase(Engine::Ease::Linear);
        ++i;
    }
}

void DialoguePanel::ClearOption() {
    for (auto& [text, ref] : itemMap)
        if (OptionItem* item = ref.get()) {
            // The tween is killed before recycling; otherwise it could go on moving an object the
            // pool has already handed out again.
            Engine::Tweens::Kill(item->transform());
            if (objectPool) objectPool->Recycle(item->gameObject());
        }
    itemMap.clear();
}

void DialoguePanel::OnClickOption(int index, const std::string& content) {
    // A second tap while the chosen option slides away would show the next row twice.
    if (m_Choosing) return;
    ClickSound();
    // Read before tdIndex moves, so the tip sent to the history is that of the row that offered
    // the choice.
    const auto row = curDialogueData();
    // The history lists a choice under the player who made it, not under the last speaker.
    const std::string player = LanguageText(kPlayerNameKey);
    Vantrel::EventSystem::S().Send(Vantrel::GEID::AddDialogueData,
                                   {std::string((player.empty() ? curName : player) + ":" + content),
                                    Suit(row ? row->Tip : std::nullopt)});
    // The index is the option's target row. The cursor moves now but the row is drawn after the
    // slide, so the next buttons are disabled meanwhile: a tap would act on a row not yet on
    // screen.
    tdIndex = index;
    SetNextInteractable(false);
    m_Choosing = true;
    auto chosen = [this] {
        m_Choosing = false;
        // The items are recycled here because a following row without options hides just the mask
        // and does not clear them.
        ClearOption();
        SetDialogueData();
        SetNextInteractable(true);
    };
    bool chosenSlides = false;
    for (auto& [text, ref] : itemMap) {
        OptionItem* item = ref.get();
        if (!item) continue;
        Engine::Transform* t = item->transform();
        Engine::Tweens::Kill(t);
        // Options are matched by target row, not by text. With targets 5, 5 and 8, choosing 5
        // slides the first two to 1000 and the third to -1000. Just the first match carries the
        // completion, so the next row is shown once.
        if (item->index != index) {
            Engine::Tweens::LocalMoveX(t, -kOptionOffset, kOptionSlide).SetEase(Engine::Ease::Linear);
            continue;
        }
        auto tween = Engine::Tweens::LocalMoveX(t, kOptionOffset, kOptionSlide).SetEase(Engine::Ease::Linear);
        if (!chosenSlides) tween.OnComplete(chosen);
        chosenSlides = true;
    }
    // With no live item for this target there is no slide to wait for. Going on at once keeps the
    // next buttons from staying disabled.
    if (!chosenSlides) chosen();
}

void DialoguePanel::SetNextInteractable(bool interactable) {
    for (Engine::Button* next : {nextBtn0, nextBtn1})
        if (next) next->SetInteractable(interactable);
}

// A tap is used up by the first case that applies: text still being printed, then a proof row,
// then an option row, which waits for a choice. Otherwise it moves the conversation on.
void DialoguePanel::OnClickNext() {
    if (contentTxt && !contentTxt->bEnd) {
        contentTxt->SetPlayGoOn();
        return;
    }
    if (introText && !introText->bEnd) {
        introText->SetPlayGoOn();
        return;
    }
    const auto row = curDialogueData();
    if (row && !Cell(row->Proof).empty()) {
        // The inventory was left without presenting anything: offer it again rather than leave the player
        // stuck on the row.
        auto* package = Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::PackagePanel);
        // An inventory already on screen is left alone, so repeated taps do not open it again.
        if (!package || !package->gameObject()->activeSelf()) OpenProofChoice(*row);
        return;
    }
    if (row && !Cell(row->Option).empty()) return;
    ClickSound();
    Turn2Next();
}

void DialoguePanel::OpenProofChoice(const TDDialogueData& row) {
    Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::PackagePanel, {true, Suit(row.Content)});
}

void DialoguePanel::Turn2Next() {
    const auto row = curDialogueData();
    // The two branches combine into a temporary copy whose life the reference extends. A missing
    // row gives an empty jump, so the branch that logs row->Id runs with a row present.
    const std::string& jump = row ? Cell(row->Jump) : std::string();
    if (jump.empty()) {
        // Stepping past the last row is how a conversation normally ends: with three rows, 2
        // becomes 3 and SetDialogueData closes the panel.
        ++tdIndex;
    } else if (const auto target = DialogueCells::ParseRow(jump)) {
        tdIndex = *target;
    } else {
        Vantrel::Log::W("DialoguePanel: row {0} has the malformed Jump \"{1}\"; the following row is shown",
                        row->Id, jump);
        ++tdIndex;
    }
    SetDialogueData();
}

// Takes the row from tdIndex at the moment the text completes. Without player data nothing is
// added to the inventory, but the panel listing the exhibits still opens.
void DialoguePanel::ShowedCallback() {
    const auto row = curDialogueData();
    if (!row || row->exhibitList.empty()) return;
    if (PlayerData::S)
        for (const std::string& name : row->exhibitList)
            PlayerData::S->PackageData.AddData(name);
    else
        Vantrel::Log::E("DialoguePanel: no player data; exhibits of row {0} not granted", row->Id);
    Vantrel::UIMgr::S().OpenPanel(Vantrel::UIID::ObtainPackagePanel, {row->exhibitList});
}

void DialoguePanel::OnPostProof(int, const Vantrel::EventParams& param) {
    // The handler stays registered while the panel is closed, so events outside a conversation or
    // on a row that asks for no proof have to be dropped here.
    if (!m_Playing) return;
    const auto row = curDialogueData();
    if (!row || Cell(row->Proof).empty()) return;
    const auto* presented = param.empty() ? nullptr : std::any_cast<PackageTable::RowPtr>(&param[0]);
    if (!presented || !*presented) {
        Vantrel::Log::W("DialoguePanel: PostProof without an inventory row ignored");
        return;
    }
    auto* package =
        dynamic_cast<PackagePanel*>(Vantrel::UIMgr::S().GetPanelLoaded(Vantrel::UIID::PackagePanel));
    // The item is matched by its Sprite cell against the row's Proof cell. A mismatch changes
    // neither the row nor the inventory, so the player can try another item.
    if (Cell(row->Proof) != Cell((*presented)->Sprite)) {
        if (package) package->ClickErrorShake();
        // The wrong item is answered out loud too: a buzz and a line saying it proves nothing.
        Vantrel::AudioMgr::S().PlaySoundShot(std::string(AudioDefine::ClickFalse));
        Vantrel::UIMgr::S().OpenPanelTop(Vantrel::UIID::FloatMessagePanel,
                                         {std::any(LanguageText(kWrongProofKey))});
        return;
    }
    // An empty ExhibitConsume uses the item up; any text in that cell lets the player keep it.
    if (Cell(row->ExhibitConsume).empty() && PlayerData::S)
        PlayerData::S->PackageData.RemoveData(Cell(row->Proof));
    // Closed before moving on, because the next row may ask for proof as well and open the
    // inventory itself.
    Vantrel::UIMgr::S().ClosePanel(Vantrel::UIID::PackagePanel);
    Turn2Next();
}

void DialoguePanel::OnClickSkip() {
    ClickSound();
    const auto stage = DialogueStage::Current();
    // Without a current stage both numbers are 0, giving SkipDialogue_0_0; stage 2, 3 gives
    // SkipDialogue_2_3.
    StageAnalytics::Send(
        Vantrel::Format("{0}_{1}_{2}", "SkipDialogue", stage ? stage->first : 0, stage ? stage->second : 0),
        "id", "");
    // An index of -1 takes the ordinary ending in SetDialogueData, so the end callback runs after
    // a skip too.
    tdIndex = -1;
    SetDialogueData();
}

void DialoguePanel::OnClickAuto() {
    ClickSound();
}

void DialoguePanel::OnClickReview() {
    tdIndex = recordIndex;
    SetDialogueData();
}

void DialoguePanel::OnGameStart(int, const Vantrel::EventParams&) {
    if (!m_Playing) return;
    Engine::Ref<DialoguePanel> self(this);
    // The condition turns false once the conversation ends or the panel is gone, so the hold does
    // not depend on this panel staying alive.
    DialogueStage::HoldPauseThroughStart([self] { return self && self->playing(); });
}

// The maps hold clones, not the two templates, so the templates remain for the next opening.
// Tweens are killed first so that none keeps working on a destroyed portrait.
void DialoguePanel::DestroyRoles(Vantrel::OrderedMap<std::string, Engine::Ref<Engine::Image>>& roles) {
    for (auto& [sprite, portrait] : roles)
        if (Engine::Image* image = portrait.get()) {
            Engine::Tweens::Kill(image->transform());
            Engine::Destroy(image->gameObject());
        }
    roles.clear();
}

void DialoguePanel::OnPanelClose() {
    // Both flags are reset here because the panel can be closed in the middle of a conversation or
    // an option slide. A leftover m_Choosing would make OnClickOption ignore each tap in the next
    // one.
    m_Playing = false;
    m_Choosing = false;
    ClearOption();
    if (contentTxt) contentTxt->SetText("");
    if (introText) introText->SetText("");
    DialogueStage::SetPaused(false);
    if (haveTip) Vantrel::EventSystem::S().Send(Vantrel::GEID::ShowStroyPenTip);
    DestroyRoles(leftRoleMap);
    DestroyRoles(rightRoleMap);
}

void DialoguePanel::OnDestroy() {
    // The event bus was given this panel's address, so it has to be unregistered before the panel
    // goes away.
    Register(false);
    if (resLoader) resLoader->Recycle2Cache();
    resLoader.reset();
}
