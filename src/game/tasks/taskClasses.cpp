/*
 * Makes the game's task classes known to the runtime under the names that data uses in a task's
 * `class`. One function does it all in a fixed order: first the task system and what tasks lean
 * on, then the classes, each with its C++ type, its name and the name of its base. Bases come
 * before the classes built on them. An engine class the game adds to is extended under its
 * existing name, while a new one is defined.
 */
#include "game/tasks/taskClasses.hpp"


#include "core/Registry.hpp"
#include "game/tasks/actorSetting.hpp"
#include "game/tasks/AttentionBarTask.hpp"
#include "game/tasks/CallTask.hpp"
#include "game/tasks/CameraTask.hpp"
#include "game/tasks/CloneValueTask.hpp"
#include "game/tasks/CreditsDialogTask.hpp"
#include "game/tasks/CustomizeFirstDressTask.hpp"
#include "game/tasks/DialogTask.hpp"
#include "game/tasks/EndStoryTask.hpp"
#include "game/tasks/EventStepTask.hpp"
#include "game/tasks/FadeScreenTask.hpp"
#include "game/tasks/InterpolateTask.hpp"
#include "game/tasks/LevelDoneDialogTask.hpp"
#include "game/tasks/LocationLabelTask.hpp"
#include "game/tasks/LoopSoundTask.hpp"
#include "game/tasks/MessageTask.hpp"
#include "game/tasks/Minigame_ImmediateTask.hpp"
#include "game/tasks/ParticleTask.hpp"
#include "game/tasks/PlayDefaultAnimationTask.hpp"
#include "game/tasks/PlayMovieTask.hpp"
#include "game/tasks/PlayMusicTask.hpp"
#include "game/tasks/PlaySoundTask.hpp"
#include "game/tasks/PositionTask.hpp"
#include "game/tasks/ProductTask.hpp"
#include "game/tasks/RemoveAppearanceTask.hpp"
#include "game/tasks/RemoveConscienceTask.hpp"
#include "game/tasks/RemoveFocusTask.hpp"
#include "game/tasks/ResetAnimationWalkSpeedTask.hpp"
#include "game/tasks/SetAnimationWalkSpeedTask.hpp"
#include "game/tasks/SetAppearanceTask.hpp"
#include "game/tasks/SetFocusTask.hpp"
#include "game/tasks/SetSceneTransitionTask.hpp"
#include "game/tasks/SetTask.hpp"
#include "game/tasks/SpawnConscienceTask.hpp"
#include "game/tasks/StartStoryTask.hpp"
#include "game/tasks/StopLoopSoundTask.hpp"
#include "game/tasks/StoryBannerTask.hpp"
#include "game/tasks/taskNames.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/VisibleTask.hpp"
#include "host/content/Content.hpp"
#include "host/tasks/taskClasses.hpp"

namespace atelier::game {

namespace n = taskNames;

namespace {

// The module is run for its effects and nothing is taken from it here; where the content lacks it,
// the step is passed over.
void loadMovieLengths(host::Engine& engine) {
    static constexpr std::string_view kModule = "script/Movies";
    host::ModuleLoader& modules = engine.content().modules();
    modules.runIfPresent(kModule);
}

}  // namespace

void registerTaskClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    // The class is extended before the system is installed, so that the system is the game's own
    // kind. `startEventAnimation` and `taskContentError` cast the runtime's system to that type;
    // with a plain engine system the first would start nothing and the second would lose the
    // module and entry from its message.
    reg.extendClass<TaskSystem>(n::TaskSystem);
    host::installTaskSystem(rt);
    // This requires the engine's base task class to be in the registry already, and puts
    // `evaluateActorSetting` on it, for the tasks built on it to use.
    installActorSetting(rt);
    LocationLabelTask::registerDialogs(rt);
    loadMovieLengths(engine);
    // The second name is the base. `StoryModeTask` stands first because the start and end tasks
    // below name it as theirs; `LuaTask` is not defined here and has to be there beforehand.
    reg.defineGameClass<StoryModeTask>(n::StoryModeTask, n::LuaTask);
    reg.defineGameClass<StartStoryTask>(n::StartStoryTask, n::StoryModeTask);
    reg.defineGameClass<EndStoryTask>(n::EndStoryTask, n::StoryModeTask);
    reg.defineGameClass<SetSceneTransitionTask>(n::SetSceneTransitionTask, n::LuaTask);
    reg.defineGameClass<DialogTask>(n::DialogTask, n::LuaTask);
    reg.defineGameClass<StoryBannerTask>(n::StoryBannerTask, n::LuaTask);
    reg.defineGameClass<LocationLabelTask>(n::LocationLabelTask, n::LuaTask);
    reg.defineGameClass<PlayMovieTask>(n::PlayMovieTask, n::LuaTask);
    // This class and the next two build on `DialogTask`, so they must stay below its line.
    reg.defineGameClass<CreditsDialogTask>(n::CreditsDialogTask, n::DialogTask);
    reg.defineGameClass<LevelDoneDialogTask>(n::LevelDoneDialogTask, n::DialogTask);
    reg.defineGameClass<CustomizeFirstDressTask>(n::CustomizeFirstDressTask, n::DialogTask);
    // From here on no class names another one of this list as its base, so their order among
    // themselves does not matter.
    reg.defineGameClass<FadeScreenTask>(n::FadeScreenTask, n::LuaTask);
    reg.defineGameClass<MessageTask>(n::MessageTask, n::LuaTask);
    reg.defineGameClass<SpawnConscienceTask>(n::SpawnConscienceTask, n::LuaTask);
    reg.defineGameClass<RemoveConscienceTask>(n::RemoveConscienceTask, n::LuaTask);
    reg.defineGameClass<SetFocusTask>(n::SetFocusTask, n::LuaTask);
    reg.defineGameClass<RemoveFocusTask>(n::RemoveFocusTask, n::LuaTask);
    // Extended and not defined, so the name `CallTask` keeps standing for one class.
    // `startEventAnimation` chains a task of this name to run its C++ function at an animation's
    // end.
    reg.extendClass<CallTask>(n::CallTask);
    reg.defineGameClass<PlaySoundTask>(n::PlaySoundTask, n::LuaTask);
    reg.defineGameClass<LoopSoundTask>(n::LoopSoundTask, n::LuaTask);
    reg.defineGameClass<StopLoopSoundTask>(n::StopLoopSoundTask, n::LuaTask);
    reg.defineGameClass<PlayMusicTask>(n::PlayMusicTask, n::LuaTask);
    reg.defineGameClass<ParticleTask>(n::ParticleTask, n::LuaTask);
    reg.defineGameClass<SetTask>(n::SetTask, n::LuaTask);
    reg.defineGameClass<CloneValueTask>(n::CloneValueTask, n::LuaTask);
    reg.defineGameClass<VisibleTask>(n::VisibleTask, n::LuaTask);
    reg.defineGameClass<SetAppearanceTask>(n::SetAppearanceTask, n::LuaTask);
    reg.defineGameClass<RemoveAppearanceTask>(n::RemoveAppearanceTask, n::LuaTask);
    reg.defineGameClass<SetAnimationWalkSpeedTask>(n::SetAnimationWalkSpeedTask, n::LuaTask);
    reg.defineGameClass<ResetAnimationWalkSpeedTask>(n::ResetAnimationWalkSpeedTask, n::LuaTask);
    reg.defineGameClass<PlayDefaultAnimationTask>(n::PlayDefaultAnimationTask, n::LuaTask);
    reg.defineGameClass<PositionTask>(n::PositionTask, n::LuaTask);
    reg.defineGameClass<InterpolateTask>(n::InterpolateTask, n::LuaTask);
    reg.defineGameClass<CameraTask>(n::CameraTask, n::LuaTask);
    reg.defineGameClass<AttentionBarTask>(n::AttentionBarTask, n::LuaTask);
    reg.defineGameClass<ProductTask>(n::ProductTask, n::LuaTask);
    reg.defineGameClass<EventPassStep>(n::EventPassStep, n::LuaTask);
    reg.defineGameClass<EventFailStep>(n::EventFailStep, n::LuaTask);
    // A further task class is added in the same way, with its type, its name from `taskNames` and
    // its base, on a line below that base.
    reg.defineGameClass<Minigame_ImmediateTask>(n::Minigame_ImmediateTask, n::LuaTask);
}

}  // namespace atelier::game
