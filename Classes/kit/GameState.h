// The flags through which the menus, the panel and the levels talk to each other. None outlives the process.
#pragma once

#include "engine/scene/Geometry.h"

// The screen, set at launch.

inline velkit::Size My_ScreenSize;
inline bool isIphone = false;   ///< a small phone
inline bool isIphone5 = false;  ///< a wide phone
inline int I5_Width = 0;        ///< how far things at the side edges shift on a wide phone
inline int I5_Height = 0;       ///< the same for a wide phone held upright

inline bool isPhone() { return isIphone || isIphone5; }
void setScreenClass(velkit::Size frame);

// The shell.

inline int Running_View = 0;         ///< the level in play or last played; 0 until one is chosen
inline bool isReplaceScene = false;  ///< the panel is changing the scene
inline bool isSharing = false;       ///< the Java part has not yet reported the share finished
inline bool isMainScreen = false;
inline int sound_flag = 1;
inline int music = 1;

// Which pass it is, for the drives that are played more than once.

inline bool isCarDamage = true;  ///< level 2
inline bool isComplete = false;  ///< level 3
inline int isPhase10Next = 0;    ///< level 10
inline int isNextLevel = 0;      ///< level 11

/// Gives every flag the value that it has when the process starts.
void resetGameState();
