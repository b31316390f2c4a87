#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the level-object work protocol, the characters and the stations read and bind.
namespace atelier::game::objectNames {
using namespace game::keys;
using core::Name;
inline const Name Station{"Station"};
inline const Name Chair{"Chair"};
inline const Name Character{"Character"};
inline const Name MirtCharacter{"MirtCharacter"};
inline const Name StationaryCharacter{"StationaryCharacter"};
inline const Name HelperCharacter{"HelperCharacter"};
inline const Name EntranceStation{"EntranceStation"};
inline const Name ExitStation{"ExitStation"};
inline const Name WorkTask{"WorkTask"};
inline const Name triggeredBy{"triggeredBy"};
inline const Name workObject{"workObject"};
inline const Name blockWork{"blockWork"};
inline const Name isWorkActive{"isWorkActive"};
inline const Name CurrentHelper{"CurrentHelper"};
inline const Name finished{"finished"};
inline const Name calcValue{"calcValue"};
inline const Name actorWorkDurationMultiplier{"actorWorkDurationMultiplier"};
inline const Name playSample{"playSample"};
inline const Name loopSample{"loopSample"};
inline const Name createOverhead{"createOverhead"};
inline const Name removeOverhead{"removeOverhead"};
inline const Name parent{"parent"};
inline const Name exclamation{"exclamation"};
inline const Name down{"down"};
inline const Name up{"up"};
inline const Name auto_{"auto"};
inline const Name worldFloor{"worldFloor"};
inline const Name worldY{"worldY"};
inline const Name screenY{"screenY"};
inline const Name onCharacterWorkAssigned{"onCharacterWorkAssigned"};
inline const Name getDirectionBetween{"getDirectionBetween"};
inline const Name soundProductClicked{"sound/gameplay/hero/product_clicked"};
inline const Name wrong{"wrong"};

// Operations called through the object.
inline const Name init{"init"};
inline const Name onProductsInitialized{"onProductsInitialized"};
inline const Name onLevelStart{"onLevelStart"};
inline const Name onLevelEnd{"onLevelEnd"};
inline const Name getWorkPos{"getWorkPos"};
inline const Name setWorkAvailable{"setWorkAvailable"};
inline const Name getWorkDurationWith{"getWorkDurationWith"};
inline const Name playAnimationWithKeyword{"playAnimationWithKeyword"};
inline const Name hasWorkAvailableFor{"hasWorkAvailableFor"};
inline const Name allowWorkOnBy{"allowWorkOnBy"};
inline const Name canOrStartWorkOnBy{"canOrStartWorkOnBy"};
inline const Name endWorkOnBy{"endWorkOnBy"};
inline const Name cpp_onClick{"cpp_onClick"};
inline const Name onClickAddWorkTask{"onClickAddWorkTask"};
inline const Name addWorkTaskFor{"addWorkTaskFor"};
inline const Name getWorkTarget{"getWorkTarget"};
inline const Name onActorWorkStart{"onActorWorkStart"};
inline const Name onActorWorkFinish{"onActorWorkFinish"};
inline const Name onActorWorkCancel{"onActorWorkCancel"};
inline const Name onWorkCancel{"onWorkCancel"};
inline const Name doWrongAnimationOnCharacter{"doWrongAnimationOnCharacter"};
inline const Name defaultOnWorkFinish{"defaultOnWorkFinish"};
inline const Name characterOnWorkFinish{"characterOnWorkFinish"};
inline const Name createMiniGameIngredient{"createMiniGameIngredient"};
inline const Name hasActiveWorkMiniGame{"hasActiveWorkMiniGame"};
inline const Name hasActiveIngredientMiniGame{"hasActiveIngredientMiniGame"};

// Object fields.
inline const Name workPosRelative{"workPosRelative"};
inline const Name workSoundId{"workSoundId"};
inline const Name workSoundLooping{"workSoundLooping"};
inline const Name workCycles{"workCycles"};
inline const Name workParticleId{"workParticleId"};
inline const Name workParticle{"workParticle"};
inline const Name addWorkTasksAtFront{"addWorkTasksAtFront"};
inline const Name showWorkExclamationMark{"showWorkExclamationMark"};
inline const Name forceConstantWorkDuration{"forceConstantWorkDuration"};
inline const Name wrongDuration{"wrongDuration"};
inline const Name wrongAnimation{"wrongAnimation"};
inline const Name wrongCycles{"wrongCycles"};
inline const Name wrongWhenFinished{"wrongWhenFinished"};
inline const Name wrongFrameTime{"wrongFrameTime"};
inline const Name wrongIsBlocking{"wrongIsBlocking"};
inline const Name wrongDirection{"wrongDirection"};
inline const Name wrongSoundId{"wrongSoundId"};
inline const Name hasWorkAvailable{"hasWorkAvailable"};
inline const Name startWithWorkAvailable{"startWithWorkAvailable"};
inline const Name workMiniGameID{"workMiniGameID"};
inline const Name workMiniGameLocation{"workMiniGameLocation"};
inline const Name idleAnimations{"idleAnimations"};
inline const Name isDoingWrongAnimation{"isDoingWrongAnimation"};
inline const Name a{"a"};
inline const Name f{"f"};
inline const Name c{"c"};

// Characters.
inline const Name waitPosition{"waitPosition"};
inline const Name stationaryActive{"stationaryActive"};
inline const Name originalPosition{"originalPosition"};
inline const Name wp{"wp"};
inline const Name walkBackToStationaryPositionTask{"walkBackToStationaryPositionTask"};
inline const Name arriveAtWaitPos{"arriveAtWaitPos"};
inline const Name evaluateAtStationaryPosition{"evaluateAtStationaryPosition"};
inline const Name backToWaitPosition{"backToWaitPosition"};
inline const Name stationary{"stationary"};
inline const Name resetStationaryTimer{"resetStationaryTimer"};
inline const Name workPlaceIds{"workPlaceIds"};
inline const Name superInit{"superInit"};

// Stations.
inline const Name soundOnOccupy{"soundOnOccupy"};
inline const Name isStation{"isStation"};
inline const Name spawnDelay{"spawnDelay"};
inline const Name spawnPositions{"spawnPositions"};
inline const Name spawnIndex{"spawnIndex"};
inline const Name objectToBeInvisible{"objectToBeInvisible"};
inline const Name objectToBeVisible{"objectToBeVisible"};
inline const Name angryLeavePosition{"angryLeavePosition"};
inline const Name defaultEntrancePosition{"defaultEntrancePosition"};
inline const Name customerIndex{"customerIndex"};
inline const Name moodDropEnabled{"moodDropEnabled"};
inline const Name getMood{"getMood"};
inline const Name getEntranceOverride{"getEntranceOverride"};
inline const Name behaviourLeaveTasks{"behaviourLeaveTasks"};
}  // namespace atelier::game::objectNames
