#include "AutoGainAdapter.h"

namespace {

AutoGainAdapter::Factory& installedFactory()
{
    static AutoGainAdapter::Factory factory;
    return factory;
}

} // namespace

void AutoGainAdapter::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

std::unique_ptr<AutoGainAdapter> AutoGainAdapter::create()
{
    const Factory& factory = installedFactory();
    return factory ? factory() : nullptr;
}
