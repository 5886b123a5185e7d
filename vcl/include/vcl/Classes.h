// The root classes: objects, and components that own other components.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "SysUtils.h"

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// A handler on a form, told which object sent the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component belongs to its owner, which destroys it, last created first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner) : owner_(AOwner) {}
    ~TComponent() override { DestroyComponents(); }

    TComponent* Owner() const { return owner_; }
    const String& Name() const { return name_; }
    virtual void SetName(const String& Name) { name_ = Name; }

    // Makes a component with this one as its owner, which keeps it: made and
    // adopted in one step, so that no component has one owner and sits in
    // another's list.
    template <class T, class... Arguments>
    T& MakeComponent(Arguments&&... arguments) {
        auto component = std::make_unique<T>(this, std::forward<Arguments>(arguments)...);
        T& made = *component;
        components_.push_back(std::move(component));
        return made;
    }
    void DestroyComponents();

private:
    TComponent* owner_;
    String name_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
