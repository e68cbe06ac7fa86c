// A horizontal pager: its pages lie side by side, follow the finger, and snap to a page when it is lifted.
#pragma once

#include <vector>

#include "kit/Engine.h"

class ScrollLayer : public SingleTouchLayer {
public:
    /// A page is `offset` narrower than the window. Swipes count inside `touchArea`, which is in the parent's space.
    ScrollLayer(const std::vector<Ref<Node>>& pages, int offset, Rect touchArea);

    static Ref<ScrollLayer> create(const std::vector<Ref<Node>>& pages, int offset, Rect touchArea) {
        return std::make_shared<ScrollLayer>(pages, offset, touchArea);
    }

    /// Pages count from 1.
    int currentPage() const { return currentPage_; }

    void moveToPage(int page);
    /// Slowly, and then allows paging.
    void GoToPage(int page);
    /// At once.
    void GoToPage_zelmo(int page);
    void moveToNextPage() { flipTo(currentPage_ + 1); }
    void moveToPreviousPage() { flipTo(currentPage_ - 1); }

    void Set_Scroll_On();
    void SetTouchOff();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    // Shared by all pagers.
    static inline bool FirstOpen = false;      ///< one has been made, and has played the opening move
    static inline bool TouchOffCheck = false;  ///< dragging and paging are allowed
    static inline Size s;                      ///< the window's size when the last one was made
    static inline int Which_Page = 1;          ///< the page last seen to be in place

private:
    Point placeOf(int page) const;
    void slideTo(int page, float seconds);
    void flipTo(int page);
    void Page_CHeck();

    Rect touchArea_;
    int pageWidth_;
    int pageCount_ = 0;
    int currentPage_ = 1;
    int swipeStartX_ = 0;
};
