#include "vcl/Classes.h"

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        // Taken out first, so that a destructor looking at its owner sees a
        // consistent list.
        std::unique_ptr<TComponent> last = std::move(components_.back());
        components_.pop_back();
    }
}
