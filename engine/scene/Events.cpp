/*
 * Named events go first to the process-wide handlers and then to the director's nodes; the agenda
 * that holds the former is created on first use and never destroyed.
 */
#include "engine/scene/Events.h"

#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Agenda& processAgenda() {
    static auto* agenda = new Agenda;
    return *agenda;
}

} // namespace

void sendEvent(std::string_view name) {
    processAgenda().handle(name);
    Director::shared().sendToNodes(name);
}

void onEvent(std::string_view name, std::function<void()> handler) {
    processAgenda().addHandler(name, std::move(handler));
}

} // namespace engine
