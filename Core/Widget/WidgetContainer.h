#pragma once

#include "Core/Base/Result.h"
#include "Core/Base/WalkList.h"
#include "Core/Layer/Recursion.h"

namespace widget {

class Widget;

using layer::Recursion;

/// What becomes of a widget or frame that is taken out.
enum class Disposal { Keep, Delete };

/// An ordered list of borrowed child widgets.
class WidgetContainer {
public:
    virtual ~WidgetContainer() = default;

    virtual LFResultEnum AddChild(Widget& child) = 0;

    /// Fails when the widget is no child. A child leaves even if one of the notices that it gets fails.
    virtual LFResultEnum RemoveChild(Widget& child) = 0;

    /// Removes every child. Disposal::Delete is for children that were made with `new` and have no other owner.
    virtual void Clear(Disposal disposal, Recursion recursion);

    /// Loop over `GetChildren().Forward()`; the loop may remove and delete children.
    const base::WalkList<Widget>& GetChildren() const { return mChildren; }

protected:
    base::WalkList<Widget> mChildren;
};

} // namespace widget
