// The table of first scenes.
#include "shell/Navigation.h"

Ref<Scene> firstSceneOf(int) { return nullptr; }
