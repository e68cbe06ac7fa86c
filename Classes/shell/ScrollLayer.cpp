/*
 * Lays pages in a row inside one layer and moves the whole layer sideways to show one of them.
 * placeOf turns a page number into the layer's position, and slideTo animates towards it, setting
 * currentPage_ before the slide has ended. A drag shifts the layer from that page's place, and the
 * release picks a neighbour or the same page again.
 */
#include "shell/ScrollLayer.h"

#include "kit/Design.h"
#include "kit/ScriptedActions.h"

ScrollLayer::ScrollLayer(const std::vector<Ref<Node>>& pages, int offset, Rect touchArea)
    : touchArea_(touchArea), pageWidth_(static_cast<int>(contentSize().width) - offset) {
    s = contentSize();
    for (const Ref<Node>& page : pages) {
        page->setAnchor({0, 0});
        page->setPosition({static_cast<float>(pageCount_++ * pageWidth_), 0});
        addChild(page);
    }

    SetTouchOff();
    // The opening slide takes 3 seconds, so touches wait 3.5; later pagers wait 0.5. FirstOpen has
    // to be read here, before the lines below set it.
    scheduleOnce(&ScrollLayer::Set_Scroll_On, FirstOpen ? 0.5f : 3.5f);
    if (!FirstOpen) {
        FirstOpen = true;
        setPosition({placeOf(10).x, 0});
        slideTo(1, 3);
    }
    schedule(&ScrollLayer::Page_CHeck);
}

// Later pages lie further right, so the layer goes left: with a page width of 1000, page 3 puts x
// at -2000.
Point ScrollLayer::placeOf(int page) const { return Point{static_cast<float>((1 - page) * pageWidth_), 0} + by(0, 80); }

void ScrollLayer::slideTo(int page, float seconds) {
    stopAllActions();
    run(moveTo(seconds, placeOf(page)));
    currentPage_ = page;
}

void ScrollLayer::moveToPage(int page) { slideTo(page, 0.3f); }

void ScrollLayer::GoToPage(int page) {
    slideTo(page, 2);
    scheduleOnce(&ScrollLayer::Set_Scroll_On, 2.5f);
}

void ScrollLayer::GoToPage_zelmo(int page) {
    setPosition(placeOf(page) + Point{0, static_cast<float>(I5_Height)});
    currentPage_ = page;
}

void ScrollLayer::flipTo(int page) {
    playSound("window flip.mp3");
    moveToPage(page);
}

void ScrollLayer::Set_Scroll_On() {
    setTouchEnabled(true);
    TouchOffCheck = true;
}

void ScrollLayer::SetTouchOff() {
    setTouchEnabled(false);
    TouchOffCheck = false;
}

bool ScrollLayer::touchBegan(const Touch& touch) {
    // Measured in the parent's space, which stays put while this layer follows the finger.
    if (TouchOffCheck) swipeStartX_ = static_cast<int>(parent()->toLocal(touch.location).x);
    return true;
}

void ScrollLayer::touchMoved(const Touch& touch) {
    const Point finger = parent()->toLocal(touch.location);
    const bool isInDragBand = finger.x > 210 * DesignScaleX() && finger.x < 620 * DesignScaleY();
    if (!TouchOffCheck || !isInDragBand || !touchArea_.contains(finger)) return;
    log("dont touch");
    setPosition(placeOf(currentPage_) + Point{finger.x - static_cast<float>(swipeStartX_), 0});
}

void ScrollLayer::touchEnded(const Touch& touch) {
    if (!TouchOffCheck) return;
    const Point finger = parent()->toLocal(touch.location);
    // Lifting outside the area counts as no swipe and snaps back. With a page width of 1000 the
    // threshold is 142, so -143 turns the page and -142 does not.
    const int swipe = touchArea_.contains(finger) ? static_cast<int>(finger.x) - swipeStartX_ : 0;
    const int threshold = pageWidth_ / 7;
    if (swipe < -threshold && currentPage_ < pageCount_) {
        moveToNextPage();
    } else if (swipe > threshold && currentPage_ > 1) {
        moveToPreviousPage();
    } else {
        moveToPage(currentPage_);
    }
}

void ScrollLayer::Page_CHeck() {
    log("Which_Page X ----- %d", Which_Page);
    if (isIphone5) setY(placeOf(1).y);
    const float step = s.width == 320 ? 320 : 1024;
    for (int page = 1; page <= 10; ++page) {
        // Between two places nothing matches and Which_Page keeps its last value. With a step of
        // 1024, page 3 is in place from -2068 to -2028.
        if (std::abs(x() + static_cast<float>(page - 1) * step) <= 20) Which_Page = page;
    }
}
