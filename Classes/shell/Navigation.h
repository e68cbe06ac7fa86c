// Every change of scene. The first change wins: while one is under way another does nothing, and its scene is not even
// built. So whatever belongs to a change, such as setting a flag, is done in the function that makes the scene.
#pragma once

#include "kit/Engine.h"

using SceneMaker = std::function<Ref<Scene>()>;

inline constexpr int LevelCount = 11;
inline constexpr float FadeSeconds = 1.5f;

/// Fades to the scene. Returns whether it does.
bool changeScene(const SceneMaker& makeScene, float seconds = FadeSeconds);

/// The same for a child who leaves a level: its effects stop, and so does all that runs in it, while it fades out.
bool leaveLevel(const SceneMaker& makeScene);

/// The back key of every level.
void backToLevelSelection();

/// Builds the scene with which level 1 to `LevelCount` begins; nothing for another number.
/// This is the shell's one way up to the levels, which define it.
Ref<Scene> firstSceneOf(int level);
