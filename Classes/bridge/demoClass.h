// Everything that the game asks of the Java part, and the squeeze that makes room for its banner.
#pragma once

/// The share of the screen's height that the game may use, in percent, as the host reports it plus one.
inline float ScalePixels = 100;

/// The setting that says at which edge the banner sits.
inline constexpr const char* AdGravityBottomKey = "Ad_Gravity_Bottom";

class demoClass {
public:
    static void QELPromotion_ShowHomeScreenPopup(bool isMainMenuShowing);
    static void QELPromotion_HideMoreButton();
    /// Hands the back key to the Java part.
    static void getInstance();
    static void ShowFullScreenAd();

    static constexpr const char* SharedPicture = "Image_Save.png";
    static void Open_Share_Sheet();

    /// Shrinks the running scene to `ScalePixels`, and has every later scene open that way.
    static void ScaleMyView_Global();
    /// The vertical scale that the squeeze gives for that value of `ScalePixels`, with the banner where it is now.
    static float squeezeFor(float scalePixels);
};
