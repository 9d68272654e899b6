#pragma once

#include <functional>

/// Ends the running handler without a message.
[[noreturn]] void Abort();

/// Runs \a handler and returns whether it came to its end. An error is shown in a message box.
/// Exceptions must not cross Qt's event loop, so everything that Qt calls goes through here.
bool dispatch(const std::function<void()> &handler);

/// \a handler, called with \a arguments through dispatch(), as a slot for QObject::connect().
template <typename Handler, typename... Arguments>
auto guarded(Handler handler, Arguments... arguments)
{
    return [=] { dispatch(std::bind_front(handler, arguments...)); };
}
