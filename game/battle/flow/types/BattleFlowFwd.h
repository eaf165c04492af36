/*
 * Introduces the types by name alone, so a header that holds them by pointer or reference need not
 * include their definitions. Code that reaches into a class or struct must still include its own
 * header.
 */
#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/battle/flow/types, for headers that only name its types.

namespace Game {

struct ActiveCameraChangedSignal;
// An enum can be declared ahead this way only with a type that matches its definition, here
// int32_t in both places.
enum class CharacterType : int32_t;
struct ChunkTransitionRequestSignal;
class CoreSignals;
class IDeathRecordHandler;
class ILevelPauseStateChangeRequestSignal;
class IVirtualCamera;
class LevelConfig;
class LevelConfigExtensions;
enum class LevelEnvironmentType : int32_t;
struct LevelIdentifier;
class LevelInGameData;
struct LevelLoadFailedSignal;
struct LevelLoadRequestSignal;
struct LevelPauseStateChangeRequestSignal;
struct LevelPauseStateChangedSignal;
struct LevelResumeSignal;
class LevelRuntimeConfig;
struct LevelSelectorAttribute;
class LevelSignals;
struct LevelStartedSignal;
enum class LevelType : int32_t;
class LevelUnitConfig;
struct LevelUnloadRequestSignal;
enum class LevelWeatherType : int32_t;
enum class LoseType : int32_t;
class MissionChunkData;
class MissionConfig;
struct MissionEndedSignal;
struct MissionLoadRequestSignal;
class MissionResultData;
struct MissionRewardValues;
struct MissionStartedSignal;
enum class MissionState : uint8_t;
class MissionVehicleData;
enum class UnitType : int32_t;
class UnitTypeExtensions;

} // namespace Game

namespace Game::LevelSystem {

// Kept in the nested namespace, because the same name declared in Game would be a different type.
struct TransformData;

} // namespace Game::LevelSystem
