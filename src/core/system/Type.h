// The program's classes as the registry sees them: full and short name, abstract flag, marker attributes,
// the base classes an instance can be handed out as, and a parameterless factory.
//
// Each subsystem lists its classes in order in one Register...Types(TypeList&) function:
//     list.Add<ResComponent>();
//     list.Add<ShopPanel>().With(UIPanelAttribute{...}).As<AbstractPanel>();
// A class may also describe itself, and so every class derived from it, with a static member template
//     template <class Self> static void Describe(TypeBuilder<Self>& type) { type.template
//     With<AchieveAttribute>(); }
// which Add<T>() calls when T has one (a class that declares its own Describe hides its bases' one and calls
// them itself when it wants their markers).
#pragma once

#include "core/system/BaseAttribute.h"
#include "core/system/TypeName.h"

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vantrel {

template <class T> class TypeBuilder;

class Type {
    struct Key {};

public:
    Type(Key, std::type_index id, std::string fullName, std::string name, bool isAbstract)
        : id_(id), fullName_(std::move(fullName)), name_(std::move(name)), abstract_(isAbstract) {}
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    std::type_index Id() const { return id_; }
    const std::string& FullName() const { return fullName_; }
    const std::string& Name() const { return name_; }
    bool IsAbstract() const { return abstract_; }
    // True for a class derived from BaseAttribute: a marker other classes can carry.
    bool IsAttribute() const { return isInstance_ != nullptr; }

    const std::vector<std::shared_ptr<const BaseAttribute>>& Attributes() const { return attributes_; }

    // The first attribute of class A (or derived from it), or null.
    template <class A> const A* GetAttribute() const {
        for (const auto& attribute : attributes_)
            if (const auto* typed = dynamic_cast<const A*>(attribute.get())) return typed;
        return nullptr;
    }

    // True when one of this class's attributes is an instance of the marker class `marker`.
    bool IsMarkedWith(const Type& marker) const {
        if (!marker.isInstance_) return false;
        for (const auto& attribute : attributes_)
            if (marker.isInstance_(*attribute)) return true;
        return false;
    }

    // True when an instance can be handed out as a Base (declared with As<Base>(), or Base is the class
    // itself).
    template <class Base> bool Is() const { return upcasts_.contains(std::type_index(typeid(Base))); }

    // True when the class is concrete and has an accessible parameterless constructor.
    bool CanCreate() const { return construct_ != nullptr; }

    // A new instance seen as a Base; null, without constructing anything, when the class cannot be made or
    // is not a Base.
    template <class Base> std::unique_ptr<Base> Create() const {
        static_assert(std::has_virtual_destructor_v<Base>, "instances are owned through their base");
        const auto cast = upcasts_.find(std::type_index(typeid(Base)));
        if (cast == upcasts_.end() || construct_ == nullptr) return nullptr;
        return std::unique_ptr<Base>(static_cast<Base*>(cast->second(construct_())));
    }

private:
    template <class T> friend class TypeBuilder;
    friend class TypeList;

    std::type_index id_;
    std::string fullName_;
    std::string name_;
    bool abstract_;
    void* (*construct_)() = nullptr;
    bool (*isInstance_)(const BaseAttribute&) = nullptr;
    std::unordered_map<std::type_index, void* (*)(void*)> upcasts_;
    std::vector<std::shared_ptr<const BaseAttribute>> attributes_;
};

// Describes one listed class T.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type_(type) {}

    // Instances of T may be handed out as a Base.
    template <class Base> TypeBuilder& As() {
        static_assert(std::is_base_of_v<Base, T>, "T does not derive from Base");
        type_.upcasts_[std::type_index(typeid(Base))] = [](void* object) -> void* {
            return static_cast<Base*>(static_cast<T*>(object));
        };
        return *this;
    }

    // T carries the attribute.
    template <class A> TypeBuilder& With(A attribute) {
        static_assert(std::is_base_of_v<BaseAttribute, A>, "attributes derive from BaseAttribute");
        type_.attributes_.push_back(std::make_shared<const A>(std::move(attribute)));
        return *this;
    }
    template <class A> TypeBuilder& With() { return With(A{}); }

    const Type& type() const { return type_; }

private:
    Type& type_;
};

// One code module's classes in listing order, under the module's name.
class TypeList {
public:
    explicit TypeList(std::string name = "Quorvane") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::shared_ptr<Type>>& Types() const { return types_; }

    template <class T> TypeBuilder<T> Add() {
        auto type = std::make_shared<Type>(Type::Key{}, std::type_index(typeid(T)), FullTypeName<T>(),
                                           ShortTypeName<T>(), std::is_abstract_v<T>);
        if constexpr (!std::is_abstract_v<T> && requires { new T(); })
            type->construct_ = []() -> void* { return new T(); };
        if constexpr (std::is_base_of_v<BaseAttribute, T>)
            type->isInstance_ = [](const BaseAttribute& a) { return dynamic_cast<const T*>(&a) != nullptr; };
        types_.push_back(type);
        TypeBuilder<T> builder(*type);
        builder.template As<T>();
        if constexpr (requires { T::template Describe<T>(builder); }) T::template Describe<T>(builder);
        return builder;
    }

private:
    std::string name_;
    std::vector<std::shared_ptr<Type>> types_;
};

} // namespace Vantrel
