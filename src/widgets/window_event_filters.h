#pragma once
// What a widget may ask of the window it lives in without knowing the window's class: to run an
// event through the window's own event filters (drag events a separate overlay window receives in
// the place of its block, which sent to the block would come back to the overlay).

class QEvent;

namespace tesselo {

class WindowEventFilters
{
public:
    virtual ~WindowEventFilters() = default;
    // True when a filter consumed the event.
    virtual bool filter_event(QEvent *event) = 0;
};

} // namespace tesselo
