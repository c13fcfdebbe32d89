/*
 * Empties a container by taking each child out through the virtual RemoveChild, then clears the
 * child's own subtree and deletes it if asked, descendants first.
 */
#include "Core/Widget/WidgetContainer.h"

#include "Core/Widget/Widget.h"

namespace widget {

void WidgetContainer::Clear(Disposal disposal, Recursion recursion) {
    for (const base::WatchPtr<Widget> child : mChildren.Forward()) {
        IgnoreResult(RemoveChild(*child));
        if (child && recursion == Recursion::Subtree) {
            child->Clear(disposal, recursion);
        }
        if (disposal == Disposal::Delete) {
            delete child.Get();
        }
    }
}

} // namespace widget
