#pragma once

#include "ui/SNode.h"

/// A node that the pagers tell when it comes into view and when it leaves.
class UIView : public SNode {
public:
    virtual void willEnter(bool /*animated*/) { setVisible(true); }
    virtual void willExit(bool /*animated*/) {}
    virtual void didEnter() {}
    virtual void didExit() { setVisible(false); }
};
