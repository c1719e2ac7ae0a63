#pragma once

#include "ui/PageController.h"

/// A vertical pager: a row of pages in the middle, one page below it and perhaps one above.
class CrossController : public SNode {
public:
    enum class Position { Lower = -1, Middle = 0, Upper = 1 };

    CrossController();

    PageController* getPageController() const { return pageController; }
    void setLowerPage(Page* page);
    void setUpperPage(Page* page);

    /// Slides there. The position changes at once, the pages' activity when the slide has ended.
    void setVerticalPage(Position target, bool bounce);
    Position getVerticalPage() const { return verticalPage; }
    void updateActives();

private:
    /// Null where there is no page.
    UIView* viewAt(Position position) const;
    void replacePage(Page*& slot, Page* page, Position position);

    Position verticalPage = Position::Middle;
    PageController* pageController = nullptr;
    Page* upperPage = nullptr;
    Page* lowerPage = nullptr;
};
