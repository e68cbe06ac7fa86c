// Level selection: a roadside board with the eleven levels on two pages. A button's tag is its level's number.
#pragma once

#include <vector>

#include "shell/Buttons.h"
#include "shell/Navigation.h"

// The page's state lives in the arrows and the button scales, not in a field, so changes to the
// page should go through turnTo.
class Level_Screen : public Layer, public Screen<Level_Screen> {
public:
    using Screen::create;

    // The arrows' tags follow the last level number, so one click handler serves them all: with
    // eleven levels they are 12 and 13.
    enum Tag { NextTag = LevelCount + 1, PreviousTag };

    Level_Screen();

    // Kept in the layer's own coordinates, because pickLevel places its burst there as a child of
    // this layer.
    void touchesBegan(const Touches& touches) override { touchPoint_ = toLocal(touches.front().location); }
    void touchesMoved(const Touches& touches) override { touchesBegan(touches); }
    void touchesEnded(const Touches& touches) override;
    void keyBackClicked() override;

private:
    enum Page { FirstPage, SecondPage };

    static Page pageOf(int level);

    void addCar();
    void addBoard();

    void level_Clicked(MenuItem& item);
    void back_Clicked();
    void pickLevel(const Button& button);
    void navigate_To_Level();

    Page shownPage() const;
    void setArrowsFor(Page page);
    void turnTo(Page page);

    void level_Random_Effect();
    void Load_Full_Ad();
    void Set_Keypad_On() { setKeypadEnabled(true); }
    void setTouchOn() { enableButtons(true); }
    void setTouchOff() { enableButtons(false); }
    void enableButtons(bool enabled);

    Point touchPoint_;
    // Holds the tag of the last click, arrows included; 0 until then.
    int selectedTag_ = 0;
    std::vector<Button> levels_;
    Button next_;
    Button previous_;
    Button back_;
    Ref<SkeletonAnimation> car_;
};
