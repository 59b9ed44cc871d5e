// The field lists of the engine's UI components in prefab layouts.
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/prefab/PrefabTypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/CutOut.h"
#include "engine/ui/CutOutRaycastFilter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

namespace {

// A field read and written through a component's accessor pair.
template <class T, class C, class Get, class Set>
void Accessors(PrefabFields& f, std::string_view key, C& c, Get get, Set set) {
    // The component is captured by reference and the member pointers by value, so the callbacks
    // may outlive this call but not the component. Callers name T, while C, Get and Set are
    // deduced; an overloaded accessor cannot be deduced and needs its own f.Property call. The
    // getter lambda returns by value even when the accessor returns a reference.
    f.Property<T>(
        key, [&c, get] { return (c.*get)(); }, [&c, set](const T& v) { (c.*set)(v); });
}

// A reference to another object of the prefab through a component's accessor pair.
template <class T, class C, class Get, class Set>
void Link(PrefabFields& f, std::string_view key, C& c, Get get, Set set) {
    // T is the type pointed to, not the pointer: Link<Text> hands the setter a Text*. The object a
    // layout names may be built later than the component naming it, so c has to stay alive until
    // references are settled.
    f.Reference<T>(
        key, [&c, get] { return (c.*get)(); }, [&c, set](T* v) { (c.*set)(v); });
}

// Takes the base class so that Image and Text share the same two keys; both call it before listing
// their own fields.
void GraphicFields(Graphic& c, PrefabFields& f) {
    Accessors<Color>(f, "color", c, &Graphic::color, &Graphic::SetColor);
    Accessors<bool>(f, "raycastTarget", c, &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

// Shared by Button, Toggle, Slider, Dropdown and InputField, so a key added here becomes part of
// all five.
void SelectableFields(Selectable& c, PrefabFields& f) {
    Accessors<bool>(f, "interactable", c, &Selectable::interactable, &Selectable::SetInteractable);
    Link<Graphic>(f, "targetGraphic", c, &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}

// Packs the edges as left, right, top, bottom into x, y, z, w. The setter in LayoutGroupFields
// unpacks by the same positions, so the two orders must change together: left 8, right 6, top 4,
// bottom 2 gives (8, 6, 4, 2).
Vec4 PaddingOf(const LayoutGroup& g) {
    const RectOffset& p = g.padding();
    return {float(p.left), float(p.right), float(p.top), float(p.bottom)};
}

void LayoutGroupFields(LayoutGroup& c, PrefabFields& f) {
    // The component keeps its padding as a RectOffset while the layout holds four numbers, so this
    // field converts by hand in both directions instead of going through Accessors.
    f.Property<Vec4>(
        "padding", [&c] { return PaddingOf(c); },
        [&c](const Vec4& v) {
            // The casts drop the fraction toward zero: 4.9 becomes 4 and -1.5 becomes -1.
            c.SetPadding({int(v.x), int(v.y), int(v.z), int(v.w)});
        });
    Accessors<TextAnchor>(f, "childAlignment", c, &LayoutGroup::childAlignment,
                          &LayoutGroup::SetChildAlignment);
}

// Common to the horizontal and vertical groups, whose field lists are identical. The grid calls
// LayoutGroupFields directly instead, since its spacing has two axes.
void RowColumnFields(HorizontalOrVerticalLayoutGroup& c, PrefabFields& f) {
    LayoutGroupFields(c, f);
    Accessors<float>(f, "spacing", c, &HorizontalOrVerticalLayoutGroup::spacing,
                     &HorizontalOrVerticalLayoutGroup::SetSpacing);
    Accessors<bool>(f, "childControlWidth", c, &HorizontalOrVerticalLayoutGroup::childControlWidth,
                    &HorizontalOrVerticalLayoutGroup::SetChildControlWidth);
    Accessors<bool>(f, "childControlHeight", c, &HorizontalOrVerticalLayoutGroup::childControlHeight,
                    &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    Accessors<bool>(f, "childForceExpandWidth", c, &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
                    &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth);
    Accessors<bool>(f, "childForceExpandHeight", c, &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
                    &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

} // namespace

// Lies outside the unnamed namespace, unlike the helpers above, so it has external linkage and
// other source files that declare it can call it. RegisterEngineUiTypes passes it in as the whole
// field list of Image.
void ImageFields(Image& c, PrefabFields& f) {
    GraphicFields(c, f);
    // A layout holds a sprite's name, not the sprite, so this takes a property kind of its own.
    // The handle arrives by value and is moved on, which spares another copy.
    f.SpriteProperty(
        "sprite", [&c] { return c.sprite(); }, [&c](SpritePtr s) { c.SetSprite(std::move(s)); });
    // The key cannot be plain "type", which in a component entry already holds the registered
    // name, here "Image".
    Accessors<Image::Type>(f, "imageType", c, &Image::type, &Image::SetType);
    Accessors<Image::FillMethod>(f, "fillMethod", c, &Image::fillMethod, &Image::SetFillMethod);
    Accessors<float>(f, "fillAmount", c, &Image::fillAmount, &Image::SetFillAmount);
    Accessors<int>(f, "fillOrigin", c, &Image::fillOrigin, &Image::SetFillOrigin);
    Accessors<bool>(f, "fillClockwise", c, &Image::fillClockwise, &Image::SetFillClockwise);
    Accessors<bool>(f, "preserveAspect", c, &Image::preserveAspect, &Image::SetPreserveAspect);
}

// Each Register call ties a name, matched against "type" in a layout, to a C++ class and, where
// given, a function listing its fields. These names and keys are the file format: after renaming
// one, existing layouts would meet an unknown type or a field nobody reads. The prefab builder
// runs the field function anew for each component it adds.
void RegisterEngineUiTypes(PrefabTypeRegistry& types) {
    types.Register<Canvas>("Canvas", [](Canvas& c, PrefabFields& f) {
        Accessors<int>(f, "sortingOrder", c, &Canvas::sortingOrder, &Canvas::SetSortingOrder);
        Accessors<bool>(f, "overrideSorting", c, &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    });
    types.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, PrefabFields& f) {
        Accessors<float>(f, "alpha", c, &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
        Accessors<bool>(f, "interactable", c, &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
        Accessors<bool>(f, "blocksRaycasts", c, &CanvasGroup::blocksRaycasts,
                        &CanvasGroup::SetBlocksRaycasts);
        Accessors<bool>(f, "ignoreParentGroups", c, &CanvasGroup::ignoreParentGroups,
                        &CanvasGroup::SetIgnoreParentGroups);
    });
    // Only the orthographic size is carried; whatever else the camera holds keeps the value it was
    // created with.
    types.Register<Camera>("Camera", [](Camera& c, PrefabFields& f) {
        Accessors<float>(f, "orthographicSize", c, &Camera::orthographicSize, &Camera::SetOrthographicSize);
    });
    types.Register<Image>("Image", ImageFields);
    types.Register<Text>("Text", [](Text& c, PrefabFields& f) {
        GraphicFields(c, f);
        Accessors<std::string>(f, "text", c, &Text::text, &Text::SetText);
        // Like sprites, fonts are named in the layout and found through the environment's lookup.
        f.FontProperty(
            "font", [&c] { return c.font(); }, [&c](FontPtr font) { c.SetFont(std::move(font)); });
        Accessors<int>(f, "fontSize", c, &Text::fontSize, &Text::SetFontSize);
        Accessors<FontStyle>(f, "fontStyle", c, &Text::fontStyle, &Text::SetFontStyle);
        Accessors<TextAnchor>(f, "alignment", c, &Text::alignment, &Text::SetAlignment);
        Accessors<HorizontalWrapMode>(f, "horizontalOverflow", c, &Text::horizontalOverflow,
                                      &Text::SetHorizontalOverflow);
        Accessors<VerticalWrapMode>(f, "verticalOverflow", c, &Text::verticalOverflow,
                                    &Text::SetVerticalOverflow);
        Accessors<float>(f, "lineSpacing", c, &Text::lineSpacing, &Text::SetLineSpacing);
        // The key is shorter than the accessors behind it, so a change to supportRichText must
        // leave this string alone.
        Accessors<bool>(f, "richText", c, &Text::supportRichText, &Text::SetSupportRichText);
    });
    // A button has no keys beyond the shared selectable ones.
    types.Register<Button>("Button", [](Button& c, PrefabFields& f) { SelectableFields(c, f); });
    types.Register<Toggle>("Toggle", [](Toggle& c, PrefabFields& f) {
        SelectableFields(c, f);
        // Uses the setter without notification, so that filling in a layout does not count as a
        // change to report. The value of Slider and Dropdown and the text of InputField follow the
        // same rule.
        Accessors<bool>(f, "isOn", c, &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
        // Separate from the targetGraphic listed by SelectableFields; the two references may name
        // different objects.
        Link<Graphic>(f, "graphic", c, &Toggle::graphic, &Toggle::SetGraphic);
    });
    types.Register<Slider>("Slider", [](Slider& c, PrefabFields& f) {
        SelectableFields(c, f);
        Accessors<Slider::Direction>(f, "direction", c, &Slider::direction, &Slider::SetDirection);
        // The limits and wholeNumbers are listed ahead of value, so a setter that clamps or rounds
        // works with the layout's own range. For a range of 0 to 100 and a value of 40, listing
        // value first would hand 40 to a slider still on its initial limits.
        Accessors<float>(f, "minValue", c, &Slider::minValue, &Slider::SetMinValue);
        Accessors<float>(f, "maxValue", c, &Slider::maxValue, &Slider::SetMaxValue);
        Accessors<bool>(f, "wholeNumbers", c, &Slider::wholeNumbers, &Slider::SetWholeNumbers);
        Accessors<float>(f, "value", c, &Slider::value, &Slider::SetValueWithoutNotify);
        // Both references want a RectTransform, so the nodes they name need a "rect" of their own.
        Link<RectTransform>(f, "fillRect", c, &Slider::fillRect, &Slider::SetFillRect);
        Link<RectTransform>(f, "handleRect", c, &Slider::handleRect, &Slider::SetHandleRect);
    });
    types.Register<Dropdown>("Dropdown", [](Dropdown& c, PrefabFields& f) {
        SelectableFields(c, f);
        // The layout sees the options as a plain list of strings. Only the text of an option is
        // carried, so anything else set on it from code is not part of the layout.
        f.Property<std::vector<std::string>>(
            "options",
            [&c] {
                std::vector<std::string> texts;
                for (const auto& option : c.options())
                    texts.push_back(option.text);
                return texts;
            },
            [&c](const std::vector<std::string>& texts) {
                // Clearing first makes the list replace the old options rather than extend it:
                // applying two texts to a dropdown that has three leaves two.
                c.ClearOptions();
                c.AddOptions(texts);
            });
        // Listed after options, so that an index such as 2 is set once the entries it points into
        // are there.
        Accessors<int>(f, "value", c, &Dropdown::value, &Dropdown::SetValueWithoutNotify);
        Link<Text>(f, "captionText", c, &Dropdown::captionText, &Dropdown::SetCaptionText);
        Link<Image>(f, "captionImage", c, &Dropdown::captionImage, &Dropdown::SetCaptionImage);
        // The key is a reserved word in C++, so no getter can bear it; templateRect reads the same
        // link that SetTemplate sets.
        Link<RectTransform>(f, "template", c, &Dropdown::templateRect, &Dropdown::SetTemplate);
        Link<Text>(f, "itemText", c, &Dropdown::itemText, &Dropdown::SetItemText);
    });
    types.Register<InputField>("InputField", [](InputField& c, PrefabFields& f) {
        SelectableFields(c, f);
        // Content type, line type and character limit are listed before text, so the text setter
        // runs with any rules they impose already in place.
        Accessors<InputField::ContentType>(f, "contentType", c, &InputField::contentType,
                                           &InputField::SetContentType);
        Accessors<InputField::LineType>(f, "lineType", c, &InputField::lineType, &InputField::SetLineType);
        Accessors<int>(f, "characterLimit", c, &InputField::characterLimit, &InputField::SetCharacterLimit);
        Accessors<std::string>(f, "text", c, &InputField::text, &InputField::SetTextWithoutNotify);
        Link<Text>(f, "textComponent", c, &InputField::textComponent, &InputField::SetTextComponent);
        Link<Graphic>(f, "placeholder", c, &InputField::placeholder, &InputField::SetPlaceholder);
    });
    types.Register<ScrollRect>("ScrollRect", [](ScrollRect& c, PrefabFields& f) {
        // A scroll rect does not use SelectableFields, so it has no "interactable" or
        // "targetGraphic" key.
        Link<RectTransform>(f, "content", c, &ScrollRect::content, &ScrollRect::SetContent);
        Link<RectTransform>(f, "viewport", c, &ScrollRect::viewport, &ScrollRect::SetViewport);
        Accessors<bool>(f, "horizontal", c, &ScrollRect::horizontal, &ScrollRect::SetHorizontal);
        Accessors<bool>(f, "vertical", c, &ScrollRect::vertical, &ScrollRect::SetVertical);
        Accessors<ScrollRect::MovementType>(f, "movementType", c, &ScrollRect::movementType,
                                            &ScrollRect::SetMovementType);
        Accessors<float>(f, "scrollSensitivity", c, &ScrollRect::scrollSensitivity,
                         &ScrollRect::SetScrollSensitivity);
    });
    types.Register<Mask>("Mask", [](Mask& c, PrefabFields& f) {
        Accessors<bool>(f, "showMaskGraphic", c, &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
    });
    // Registered without a field list, so a layout can add it by name but has no keys of its own
    // to set. The common "enabled" key is handled by the prefab builder, not here.
    types.Register<RectMask>("RectMask");
    types.Register<CutOut>("CutOut", [](CutOut& c, PrefabFields& f) {
        Accessors<bool>(f, "fitOnLateUpdate", c, &CutOut::fitOnLateUpdate, &CutOut::SetFitOnLateUpdate);
        Accessors<bool>(f, "onlyForChildren", c, &CutOut::onlyForChildren, &CutOut::SetOnlyForChildren);
        Accessors<bool>(f, "showUnmaskGraphic", c, &CutOut::showUnmaskGraphic, &CutOut::SetShowUnmaskGraphic);
        Link<RectTransform>(f, "fitTarget", c, &CutOut::fitTarget, &CutOut::SetFitTarget);
    });
    types.Register<CutOutRaycastFilter>("CutOutRaycastFilter", [](CutOutRaycastFilter& c, PrefabFields& f) {
        // The reference is to the CutOut component itself, not to a transform, so the node named
        // has to carry one.
        Link<CutOut>(f, "target", c, &CutOutRaycastFilter::target, &CutOutRaycastFilter::SetTarget);
    });
    // The lambda only passes the derived class on as its base; the vertical group below does the
    // same.
    types.Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [](HorizontalLayoutGroup& c, PrefabFields& f) { RowColumnFields(c, f); });
    types.Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [](VerticalLayoutGroup& c, PrefabFields& f) { RowColumnFields(c, f); });
    types.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& c, PrefabFields& f) {
        LayoutGroupFields(c, f);
        Accessors<Vec2>(f, "cellSize", c, &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize);
        // Shares its key with the row and column groups but not its form: here it is a pair such
        // as [4, 6], there a single number such as 4.
        Accessors<Vec2>(f, "spacing", c, &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing);
        Accessors<GridLayoutGroup::Corner>(f, "startCorner", c, &GridLayoutGroup::startCorner,
                                           &GridLayoutGroup::SetStartCorner);
        Accessors<GridLayoutGroup::Axis>(f, "startAxis", c, &GridLayoutGroup::startAxis,
                                         &GridLayoutGroup::SetStartAxis);
        Accessors<GridLayoutGroup::Constraint>(f, "constraint", c, &GridLayoutGroup::constraint,
                                               &GridLayoutGroup::SetConstraint);
        Accessors<int>(f, "constraintCount", c, &GridLayoutGroup::constraintCount,
                       &GridLayoutGroup::SetConstraintCount);
    });
    types.Register<VideoPlayer>("VideoPlayer", [](VideoPlayer& c, PrefabFields& f) {
        // The environment's asset lookup returns a general AssetPtr, so the template argument
        // states which concrete type this field accepts.
        f.AssetProperty<VideoClip>(
            "clip", [&c] { return c.clip(); }, [&c](VideoClipPtr clip) { c.SetClip(std::move(clip)); });
        Link<Image>(f, "targetImage", c, &VideoPlayer::targetImage, &VideoPlayer::SetTargetImage);
    });
    types.Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& c, PrefabFields& f) {
        // The axes have separate keys but share one FitMode, so the same values are valid for
        // both.
        Accessors<ContentSizeFitter::FitMode>(f, "horizontalFit", c, &ContentSizeFitter::horizontalFit,
                                              &ContentSizeFitter::SetHorizontalFit);
        Accessors<ContentSizeFitter::FitMode>(f, "verticalFit", c, &ContentSizeFitter::verticalFit,
                                              &ContentSizeFitter::SetVerticalFit);
    });
}

} // namespace Engine
