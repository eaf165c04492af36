/*
 * Makes kit's callback list available under the Game::Core name, unchanged.
 */
#pragma once

#include "kit/core/CallbackList.h"

namespace Game::Core {

template <class... Args> using CallbackList = kit::CallbackList<Args...>;

} // namespace Game::Core
