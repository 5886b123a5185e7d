// The root classes: objects, and components that own other components.
#pragma once

#include <functional>
#include <memory>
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

    // Takes ownership of a component made with this one as its owner.
    template <class T>
    T& InsertComponent(std::unique_ptr<T> Component) {
        T* inserted = Component.get();
        components_.push_back(std::move(Component));
        return *inserted;
    }
    void DestroyComponents();

private:
    TComponent* owner_;
    String name_;
    std::vector<std::unique_ptr<TComponent>> components_;
};
