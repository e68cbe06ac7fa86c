/*
 * The constructor clears isMainScreen, places one picture and sets a one-second timer; RunMyScene
 * then goes straight to the Director instead of through changeScene.
 */
#include "shell/SplashScreen.h"

#include "bridge/demoClass.h"
#include "engine/scene/Director.h"
#include "shell/HelloWorld.h"

SplashScreen::SplashScreen() {
    isMainScreen = false;
    demoClass::QELPromotion_HideMoreButton();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    addSprite(this, "splash_orbelle.png", at(512, 384));
    scheduleOnce(&SplashScreen::RunMyScene, 1);
}

// The one change of scene that has no fade.
void SplashScreen::RunMyScene() { Director::shared().replaceScene(HelloWorld::scene()); }
