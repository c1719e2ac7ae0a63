#pragma once

#include <string>

#include "ui/UIView.h"

class Page;

/// The owner of a page, which carries out the actions that it names.
class PageDelegate {
public:
    virtual void actionFromPage(const std::string& action, Page* page) = 0;

protected:
    ~PageDelegate() = default;
};

/// What a pager shows. It hears the keys; a page that wants touches calls `listen` and minds the two flags.
class Page : public UIView {
public:
    Page() { listen(engine::Input::Keys); }

    void setDelegate(PageDelegate* newDelegate) { delegate = newDelegate; }
    void setActive(bool on) { active = on; }
    bool isActive() const { return active; }
    void setTouchLocked(bool locked) { touchLocked = locked; }

    /// Called by a pager just before the page becomes its current one.
    virtual void willBecomeVisible() {}

protected:
    PageDelegate* delegate = nullptr;
    /// Only the page in view reacts to touches.
    bool active = false;
    /// The touch is dragging the pager, and so is no tap. The pager clears this when the next touch begins.
    bool touchLocked = false;
};
