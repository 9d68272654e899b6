#include "platform/ui/dispatch.h"

#include "platform/ui/dialogs.h"

namespace {

struct EAbort
{
};

} // namespace

void Abort()
{
    throw EAbort();
}

bool dispatch(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const EAbort &) {
        return false;
    } catch (const std::exception &error) {
        ShowError(QString::fromUtf8(error.what()));
        return false;
    }
}
