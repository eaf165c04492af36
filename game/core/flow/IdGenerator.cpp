/*
 * Hands out ids by incrementing one process-wide counter before returning it.
 */
#include "game/core/flow/IdGenerator.h"

namespace Game::Core {
namespace {
int g_id = 0;
} // namespace

int IdGenerator::GetNewId() {
    return ++g_id;
}

} // namespace Game::Core
