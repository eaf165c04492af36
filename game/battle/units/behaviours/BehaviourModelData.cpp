/*
 * Ties the behaviour structs to the reflection system: each Describe gives its struct a type name
 * and lists the members with the JSON key each one goes by. The keys are plain strings, so
 * renaming a member doesn't change its key, and a changed key no longer matches model files
 * written with the old one. A new member needs its own line here.
 */
#include "game/battle/units/behaviours/BehaviourModelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {


// Pieces and Containers decide whether AddShipReactions builds a deck at all. HasCargoOnDeck is
// only passed on along with that deck, so setting it to true with both lists empty builds nothing.
void DeckCargoModelData::Describe(kit::TypeBuilder<DeckCargoModelData>& type) {
    type.Name("Game.Units.DeckCargoModelData");
    type.Field("HasCargoOnDeck", &DeckCargoModelData::HasCargoOnDeck).Json("HasCargoOnDeck");
    type.Field("ImpactPower", &DeckCargoModelData::ImpactPower).Json("ImpactPower");
    type.Field("ImpactRange", &DeckCargoModelData::ImpactRange).Json("ImpactRange");
    type.Field("MassMin", &DeckCargoModelData::MassMin).Json("MassMin");
    type.Field("MassMax", &DeckCargoModelData::MassMax).Json("MassMax");
    type.Field("Pieces", &DeckCargoModelData::Pieces).Json("Pieces");
    type.Field("PieceSize", &DeckCargoModelData::PieceSize).Json("PieceSize");
    type.Field("UseSequentialAnims", &DeckCargoModelData::UseSequentialAnims).Json("UseSequentialAnims");
    type.Field("Containers", &DeckCargoModelData::Containers).Json("Containers");
    type.Field("ContainerSize", &DeckCargoModelData::ContainerSize).Json("ContainerSize");
    type.Field("WaterLevelYPos", &DeckCargoModelData::WaterLevelYPos).Json("WaterLevelYPos");
    type.Field("SampleRate", &DeckCargoModelData::SampleRate).Json("SampleRate");
    type.Field("TerminationDelay", &DeckCargoModelData::TerminationDelay).Json("TerminationDelay");
}

// Count gates the rest: at its default of 0 AddCrew isn't called and the other values go unused.
// Position is local to the ship's fire object, because the spawner is made as its child.
void CrewModelData::Describe(kit::TypeBuilder<CrewModelData>& type) {
    type.Name("Game.Units.CrewModelData");
    type.Field("Count", &CrewModelData::Count).Json("Count");
    type.Field("Position", &CrewModelData::Position).Json("Position");
    type.Field("SpawnChance", &CrewModelData::SpawnChance).Json("SpawnChance");
    type.Field("SpawnBounds", &CrewModelData::SpawnBounds).Json("SpawnBounds");
    type.Field("ExplosionForce", &CrewModelData::ExplosionForce).Json("ExplosionForce");
    type.Field("ExplosionSize", &CrewModelData::ExplosionSize).Json("ExplosionSize");
    type.Field("ExplosionPosition", &CrewModelData::ExplosionPosition).Json("ExplosionPosition");
    type.Field("Bleeding", &CrewModelData::Bleeding).Json("Bleeding");
}

// The first three values travel together in ParatrooperReleaseParams; the last two go to the
// controller in a separate call.
void ParatrooperReleaseModelData::Describe(kit::TypeBuilder<ParatrooperReleaseModelData>& type) {
    type.Name("Game.Units.ParatrooperReleaseModelData");
    type.Field("TroopCountPerSweep", &ParatrooperReleaseModelData::TroopCountPerSweep).Json("TroopCountPerSweep");
    type.Field("DropInterval", &ParatrooperReleaseModelData::DropInterval).Json("DropInterval");
    type.Field("DeploymentInterval", &ParatrooperReleaseModelData::DeploymentInterval).Json("DeploymentInterval");
    type.Field("DeployOnStartWithDelay", &ParatrooperReleaseModelData::DeployOnStartWithDelay)
        .Json("DeployOnStartWithDelay");
    type.Field("InitDelay", &ParatrooperReleaseModelData::InitDelay).Json("InitDelay");
}

// Listed in the order in which BuildParatrooper fills an engine keyframe.
void CurveKeyData::Describe(kit::TypeBuilder<CurveKeyData>& type) {
    type.Name("Game.Units.CurveKeyData");
    type.Field("Time", &CurveKeyData::Time).Json("Time");
    type.Field("Value", &CurveKeyData::Value).Json("Value");
    type.Field("InTangent", &CurveKeyData::InTangent).Json("InTangent");
    type.Field("OutTangent", &CurveKeyData::OutTangent).Json("OutTangent");
}

// FallCurve holds CurveKeyData entries, which are described by their own type above.
// WaterLandingStay is used twice, as the length of the landing clip and as the time of its removal
// event.
void ParatrooperModelData::Describe(kit::TypeBuilder<ParatrooperModelData>& type) {
    type.Name("Game.Units.ParatrooperModelData");
    type.Field("FallSpeed", &ParatrooperModelData::FallSpeed).Json("FallSpeed");
    type.Field("FallCurve", &ParatrooperModelData::FallCurve).Json("FallCurve");
    type.Field("ApplyCurveUntil", &ParatrooperModelData::ApplyCurveUntil).Json("ApplyCurveUntil");
    type.Field("BodyCenter", &ParatrooperModelData::BodyCenter).Json("BodyCenter");
    type.Field("BodySize", &ParatrooperModelData::BodySize).Json("BodySize");
    type.Field("ParachuteCenter", &ParatrooperModelData::ParachuteCenter).Json("ParachuteCenter");
    type.Field("ParachuteSize", &ParatrooperModelData::ParachuteSize).Json("ParachuteSize");
    type.Field("WaterLandingStay", &ParatrooperModelData::WaterLandingStay).Json("WaterLandingStay");
}

} // namespace Game::Units
