/*
 * Sets up the contacts below a titled header and hands them the touches. Two events, heard from
 * the constructor on, hide the header and bring it back.
 */
#include "menu/PageUpgrades.h"

#include "menu/ContactsThumbs.h"
#include "services/EventNames.h"
#include "services/Localization.h"
#include "ui/LabelHeader.h"

using namespace engine;

PageUpgrades::PageUpgrades() : TitledPage(Localization::get("Contacts")) {
    onEvent(event::kLockContactPage, [this] { lockPage(); });
    onEvent(event::kUnlockContactPage, [this] { unlockPage(); });

    const Size view = visibleSize();
    // A view of 1000 by 1600 gives a column of 640 by 880, one of 600 by 1200 a column of 450 by
    // 648.
    column->setContentSize(view.width > 800 ? Size{0.4f * view.height, 0.55f * view.height}
                                            : Size{0.75f * view.width, 0.54f * view.height});
    centreColumn();

    contactsThumbs = add(make<ContactsThumbs>());
    contactsThumbs->setContentSize({column->contentSize().width, view.height});
    contactsThumbs->setPosition({view.width / 2, 0});
}

void PageUpgrades::lockPage() { header->setVisible(false); }

void PageUpgrades::unlockPage() { header->setVisible(true); }

void PageUpgrades::onTap(Touch& touch) { contactsThumbs->onTouchesEnded(touch); }
