#pragma once

namespace widget {

/// The base of objects that stand between a stock widget and its look.
class WidgetMediator {
public:
    virtual ~WidgetMediator() = default;
};

} // namespace widget
