/*
 * Turns one pointer sample per frame into down, up, click and drag calls on UI objects. Process
 * runs Press, Move and Release in that order, and they share data and pointerDown. Press fixes the
 * press and drag targets for the gesture by climbing from the topmost hit to the nearest ancestor
 * with a matching handler. Enabled systems register in a per-context list, which current() reads.
 */
#include "engine/UI/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Core/Context.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/UiPointer.h"

namespace engine::UI {

namespace {

template <class H>
bool HasHandler(const SceneObject& o) {
    auto& as = ComponentCast<H>::Table();
    for (auto& c : o.AllComponents())
        if (c->isActiveAndEnabled() && as(c.get(), ComponentType::Of(*c))) return true;
    return false;
}

// The hit object or its nearest ancestor that handles H.
template <class H>
SceneObject* HandlerObject(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every live handler of H on the target; a handler may destroy things meanwhile.
template <class H, class F>
void Send(const Ref<SceneObject>& target, F&& call) {
    SceneObject* o = target.get();
    if (!o) return;
    // The handlers are gathered before any is called, because a call may add or remove components
    // while the object's list is being walked. Each one is checked again just before its turn.
    std::vector<Ref<Component>> handlers;
    auto& as = ComponentCast<H>::Table();
    for (auto& c : o->AllComponents())
        if (c->isActiveAndEnabled() && as(c.get(), ComponentType::Of(*c))) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) call(*as(c, ComponentType::Of(*c)));
    }
}

// The live event systems, so finding the scene's one needs no walk of the scene.
struct EventSystems {
    // Raw pointers: OnEnable adds and OnDisable erases, so an entry must not outlive its enabled
    // state.
    std::vector<EventSystem*> live;
};
std::vector<EventSystem*>& Live() { return Context::Current().Get<EventSystems>().live; }

}  // namespace

EventSystem* EventSystem::current() {
    const auto& live = Live();
    if (live.size() == 1) return live.front();
    if (live.empty()) return nullptr;
    for (EventSystem* e : World::FindObjectsOfType<EventSystem>())  // several: the first in the hierarchy
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

bool EventSystem::IsPointerOverUI() {
    EventSystem* system = current();
    return system && !system->RaycastAll(UiPointer::Sample().position).empty();
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<UiRaycastHit> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        canvas->ForEachGraphic([&](Graphic& g) {
            if (g.Raycast(screenPoint)) hits.push_back({&g, &g.sceneObject(), canvas->sortingOrder});
        });
    // Drawn last is on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* EventSystem::TopmostAt(glm::vec2 position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::Update() { Process(UiPointer::Sample()); }

void EventSystem::OnEnable() { Live().push_back(this); }

void EventSystem::OnDisable() {
    // Ends a gesture in progress, so the pressed object still gets its pointer up and a dragged
    // one its end of drag.
    if (pointerDown) Release();
    std::erase(Live(), this);
}

void EventSystem::Process(const PointerSample& pointer) {
    // Must come before the position is overwritten, as it needs last frame's value.
    data.delta = pointer.position - data.position;
    data.position = pointer.position;
    // Only a press, a move or a release reads what is under the pointer.
    if (pointer.pressed || pointerDown) data.pointerEnter = TopmostAt(pointer.position);
    // The three steps are separate ifs, so a sample with pressed and released both set goes
    // through all of them and a tap within one frame can still click.
    if (pointer.pressed && !pointerDown) Press(pointer.position);
    if (pointerDown && (pointer.held || pointer.released)) Move(pointer.position);
    // A sample that is no longer held ends the gesture even without the released flag, so
    // pointerDown cannot stay set after a missed release.
    if (pointerDown && (pointer.released || !pointer.held)) Release();
}

void EventSystem::Press(glm::vec2 position) {
    pointerDown = true;
    data.pressPosition = position;
    // The jump from the last position to the press point is not a drag movement.
    data.delta = {0.0f, 0.0f};
    data.eligibleForClick = true;
    data.dragging = false;
    SceneObject* hit = data.pointerEnter.get();
    SceneObject* press = HandlerObject<IPointerDownHandler>(hit);
    // With no down handler above the hit, the click handler's object is remembered instead, so
    // that Release has something to compare with.
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.pointerDrag = HandlerObject<IDragHandler>(hit);
    Send<IPointerDownHandler>(data.pointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(glm::vec2 position) {
    if (!data.pointerDrag) return;
    // Measured from the press point, not per frame: with a threshold of 10, moves of 6 and then 5
    // pixels the same way start the drag at 11.
    if (!data.dragging && glm::distance(position, data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        Send<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Dragging something else than what was pressed cancels that press.
        if (data.pointerPress != data.pointerDrag) {
            // Pointer up is sent here, and the reset below keeps Release from sending it a second
            // time.
            Send<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
        }
    }
    if (data.dragging && data.delta != glm::vec2(0.0f))
        Send<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release() {
    // Cleared before any handler runs, so a handler that disables this system does not enter
    // Release again through OnDisable.
    pointerDown = false;
    Ref<SceneObject> press = data.pointerPress;
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The release must resolve to the very object that took the press. If a child took it with a
    // down handler and only its parent handles clicks, the two differ and no click is sent.
    SceneObject* clickHandler = HandlerObject<IPointerClickHandler>(data.pointerEnter.get());
    if (data.eligibleForClick && press && press.get() == clickHandler)
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging) Send<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.eligibleForClick = false;
    data.dragging = false;
}

}  // namespace engine::UI
